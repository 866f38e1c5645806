#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# make_lexicon_test.sh: data/make-lexicon.sh makes the bundled list from a source holding it, the
# screened words and what is no six-letter word, and leaves the old list whole when its source
# is missing or unfit.
# Usage: make_lexicon_test.sh SOURCE_FOLDER
set -u
data=$1/data
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
screened=$scratch/screened
grep -v -e '^#' -e '^$' "$data/Lexicon.screen" >"$screened"
echo "The notice" >"$scratch/notice"

# The bundled list, every screened word and what the script must drop, shuffled.
{
    cat "$data/Lexicon.txt" "$screened"
    printf '%s\n' Abacus "abacus's" cat aardvark abacus 'naïve' 'abc12x' ' abacus'
} | shuf >"$scratch/source"

make() {
    out=$1
    shift
    env "$@" sh "$data/make-lexicon.sh" "$out" >"$scratch/stdout" 2>"$scratch/stderr"
}

mkdir "$scratch/whole"
if make "$scratch/whole" LEXICON_SOURCE="$scratch/source" LEXICON_NOTICE="$scratch/notice"; then
    cmp -s "$scratch/whole/Lexicon.txt" "$data/Lexicon.txt" ||
        fail "the list made from the bundled one and the screened words is not the bundled one:" \
            "$(diff "$scratch/whole/Lexicon.txt" "$data/Lexicon.txt" | head -5)"
    cmp -s "$scratch/whole/Lexicon.COPYRIGHT" "$scratch/notice" || fail "the notice is not copied"
    [ ! -s "$scratch/stderr" ] || fail "a whole source gives notes: $(cat "$scratch/stderr")"
    grep -q "^$(wc -l <"$data/Lexicon.txt") words written to .*, $(wc -l <"$screened") left out" \
        "$scratch/stdout" || fail "the summary reads: $(cat "$scratch/stdout")"
else
    fail "the script refuses a whole source: $(cat "$scratch/stderr")"
fi

# A screened word that the source lacks is named, as a likely slip in the screening list.
first=$(head -1 "$screened")
grep -vx "$first" "$scratch/source" >"$scratch/lacking"
make "$scratch/whole" LEXICON_SOURCE="$scratch/lacking" LEXICON_NOTICE="$scratch/notice" ||
    fail "a source without '$first' is refused"
grep -qx "make-lexicon.sh: note: screened word not in the source: $first" "$scratch/stderr" ||
    fail "the missing screened word is not named: $(cat "$scratch/stderr")"

# Each unfit source is refused with status 1 and leaves the old files as they were, with no
# half-made file beside them.
printf 'abacus\nabated\nbanana\n' >"$scratch/two-letters"
printf 'cat\nAbacus\n' >"$scratch/no-six"
: >"$scratch/empty"
while read -r name source notice; do
    old=$scratch/old-$name
    mkdir "$old"
    echo "old list" >"$old/Lexicon.txt"
    echo "old notice" >"$old/Lexicon.COPYRIGHT"
    status=0
    make "$old" LEXICON_SOURCE="$scratch/$source" LEXICON_NOTICE="$scratch/$notice" || status=$?
    [ "$status" -eq 1 ] || fail "$name: exits with $status"
    grep -q '^make-lexicon.sh: .*is left as it was$' "$scratch/stderr" ||
        fail "$name: says '$(cat "$scratch/stderr")'"
    [ "$(cat "$old/Lexicon.txt")" = "old list" ] || fail "$name: the list is changed"
    [ "$(cat "$old/Lexicon.COPYRIGHT")" = "old notice" ] || fail "$name: the notice is changed"
    [ "$(find "$old" -mindepth 1 | wc -l)" -eq 2 ] || fail "$name: leaves $(find "$old" -mindepth 1)"
done <<TABLE
no-source     missing     notice
no-notice     source      missing
empty-source  empty       notice
no-six-letter no-six      notice
two-letters   two-letters notice
TABLE
make "$scratch/whole" LEXICON_SOURCE="$scratch/missing" LEXICON_NOTICE="$scratch/notice"
grep -q 'is wamerican installed' "$scratch/stderr" ||
    fail "a missing source does not name the package: $(cat "$scratch/stderr")"
exit $failed
