#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# make-lexicon.sh: regenerates Lexicon.txt, the six-letter words of Debian's English word list.
# Needs the wamerican package (/usr/share/dict/american-english).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source=/usr/share/dict/american-english
# Words of exactly six lower-case ASCII letters: no capitals, apostrophes or accents.
LC_ALL=C grep -E '^[a-z]{6}$' "$source" | LC_ALL=C sort -u > "$here/Lexicon.txt"
cp /usr/share/doc/wamerican/copyright "$here/Lexicon.COPYRIGHT"
echo "$(wc -l < "$here/Lexicon.txt") words written to $here/Lexicon.txt"
