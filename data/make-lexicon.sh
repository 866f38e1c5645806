#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# make-lexicon.sh: regenerates Lexicon.txt, the six-letter words of Debian's English word list
# less those in Lexicon.screen, and its notice Lexicon.COPYRIGHT.
# Needs the wamerican package (/usr/share/dict/american-english). Both files are replaced only
# once the new ones are whole; on any fault the old ones stay as they were.
# Usage: make-lexicon.sh [FOLDER]  (writes into FOLDER, by default the one holding this script;
# LEXICON_SOURCE and LEXICON_NOTICE name another word list and notice, for the script's test)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
source=${LEXICON_SOURCE:-/usr/share/dict/american-english}
notice=${LEXICON_NOTICE:-/usr/share/doc/wamerican/copyright}
screen=$here/Lexicon.screen

fail() {
    echo "make-lexicon.sh: $*; $out/Lexicon.txt is left as it was" >&2
    exit 1
}

for file in "$source" "$notice" "$screen"; do
    if [ ! -f "$file" ] || [ ! -r "$file" ]; then
        fail "cannot read $file (is wamerican installed?)"
    fi
done

# The new files are made beside the old ones, so each takes its place in one rename.
words=$(mktemp "$out/.Lexicon.txt.XXXXXX")
copy=$(mktemp "$out/.Lexicon.COPYRIGHT.XXXXXX")
all=$(mktemp)
patterns=$(mktemp)
trap 'rm -f "$words" "$copy" "$all" "$patterns"' EXIT

LC_ALL=C grep -v -e '^#' -e '^$' "$screen" | LC_ALL=C sort -u >"$patterns"
[ -s "$patterns" ] || fail "$screen lists no word"
# Words of exactly six lower-case ASCII letters: no capitals, apostrophes or accents. grep's
# status 2 is a read error; a source with none of them is as wrong.
status=0
LC_ALL=C grep -E '^[a-z]{6}$' "$source" >"$all" || status=$?
[ "$status" -eq 0 ] || fail "$source gave no six-letter word (grep status $status)"
LC_ALL=C sort -u -o "$all" "$all" || fail "cannot sort the words"
LC_ALL=C comm -23 "$all" "$patterns" >"$words" || fail "cannot screen the words"
# A screened word the source does not hold is likely a slip in the screening list.
LC_ALL=C comm -13 "$all" "$patterns" |
    sed 's/^/make-lexicon.sh: note: screened word not in the source: /' >&2

# A game draws three secret words with different first letters.
letters=$(cut -c1 "$words" | uniq | wc -l)
[ "$letters" -ge 3 ] || fail "the new list has words of only $letters first letters"
cp "$notice" "$copy" || fail "cannot copy $notice"

chmod 644 "$words" "$copy"
mv "$copy" "$out/Lexicon.COPYRIGHT"
mv "$words" "$out/Lexicon.txt"
echo "$(wc -l <"$out/Lexicon.txt") words written to $out/Lexicon.txt," \
    "$(($(wc -l <"$all") - $(wc -l <"$out/Lexicon.txt"))) left out by Lexicon.screen"
