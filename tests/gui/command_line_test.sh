#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# command_line_test.sh: the program's --help and --version answer without a display, and an
# unknown option is refused.
# Usage: command_line_test.sh PROGRAM VERSION WORD_LIST
set -u
program=$1
version=$2
lexicon=$3
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

# No display at all: neither option may need the window system.
for option in --version -v; do
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" 2>&1) || fail "$option exits with $?"
    [ "$got" = "Worvane $version" ] || fail "$option prints '$got'"
done
for option in --help -h; do
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" 2>&1) || fail "$option exits with $?"
    printf '%s\n' "$got" | grep -q '^Usage: .*worvane \[options\]$' || fail "$option has no usage line: $got"
    printf '%s\n' "$got" | grep -qxF "Word list: $lexicon" || fail "$option names another list: $got"
    printf '%s\n' "$got" | grep -q -- '--version' || fail "$option does not list --version: $got"
done

# Qt's own options are the window's, not unknown ones.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform offscreen --version 2>&1) ||
    fail "-platform offscreen --version exits with $?"
[ "$got" = "Worvane $version" ] || fail "-platform offscreen --version prints '$got'"

# An unknown option is refused once the window's options are taken out.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
status=0
got=$(XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen timeout 10 "$program" --frobnicate 2>&1) ||
    status=$?
[ "$status" -eq 1 ] || fail "--frobnicate exits with $status"
printf '%s\n' "$got" | grep -qF "Unknown option 'frobnicate'." || fail "--frobnicate prints '$got'"
exit $failed
