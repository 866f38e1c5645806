#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
# command_line_test.sh: without a display the program answers its options, refuses what is not
# one of them and says in one line that it has no graphical session, or none that answers, each
# with the status the manual page gives; with a platform named it leaves the window to Qt.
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

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"

# Runs the program with no display at all and neither a platform named, with a runtime folder of
# its own; sets status and got (standard output and error).
run() {
    status=0
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 10 "$program" "$@" 2>&1) || status=$?
}

# Expects the status and a line of the output matching the pattern (grep -E).
expect() {
    want=$1
    pattern=$2
    shift 2
    run "$@"
    [ "$status" -eq "$want" ] || fail "'$*' exits with $status, not $want: $got"
    printf '%s\n' "$got" | grep -qE -- "$pattern" || fail "'$*' prints no '$pattern': $got"
    # Qt's own abort never shows: the program answers before it would load a platform.
    case $got in *"Could not load the Qt platform plugin"* | *Reinstalling*) fail "'$*' reaches Qt's platform: $got" ;; esac
}

# Each answered without a display, with its status and a line it prints. A "~" stands for a
# blank, in the pattern and between the options.
while read -r want pattern options; do
    pattern=$(printf '%s' "$pattern" | tr '~' ' ')
    # shellcheck disable=SC2046 # the options are meant to split into words
    expect "$want" "$pattern" $(printf '%s' "$options" | tr '~' ' ')
done <<TABLE
0 ^Worvane~$version\$ --version
0 ^Worvane~$version\$ -v
0 ^Worvane~$version\$ -platform~offscreen~--version
0 ^Usage:~.*worvane~\[options\]\$ --help
0 ^Usage:~.*worvane~\[options\]\$ -h
0 ^~*--word-list~<file>~*Plays~with~the~word~list~in~<file> --help
0 ^~*--platform~<name --help-all
0 ^~*--word-list~<file> --help-all
1 ^worvane:~Unknown~option~'frobnicate'\.\$ --frobnicate
1 ^worvane:~Unknown~option~'frobnicate'\.\$ --word-list~words.txt~--frobnicate
1 ^worvane:~unexpected~argument~'mylist.txt' mylist.txt
1 ^worvane:~unexpected~argument~'mylist.txt' -platform~offscreen~mylist.txt
1 ^worvane:~Missing~value~after~'--word-list'\.\$ --word-list
1 ^worvane:~no~graphical~session.*neither~DISPLAY.*nor~WAYLAND_DISPLAY
1 ^worvane:~no~graphical~session --word-list~words.txt
TABLE

# The help names the bundled list, and leaves Qt's options to --help-all.
run --help
printf '%s\n' "$got" | grep -qxF "Word list: $lexicon, unless --word-list names another." ||
    fail "--help names another list: $got"
case $got in *platform*) fail "--help lists Qt's options: $got" ;; esac

# The refusals are one line and the way to the help, on standard error alone.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --frobnicate 2>/dev/null) || status=$?
if [ "$status" -ne 1 ] || [ -n "$out" ]; then
    fail "--frobnicate ends with $status and writes '$out' to standard output"
fi
run
[ "$(printf '%s\n' "$got" | wc -l)" -eq 1 ] || fail "no display is told in more than a line: $got"

# A session named that no server answers at: one line that says why, not Qt's abort. The Wayland
# socket would be in the scratch runtime folder, and no X server has a socket for that display.
display=:5999
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((${display#:} - 1)); done
for session in "WAYLAND_DISPLAY=nothing-here" "DISPLAY=$display"; do
    status=0
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
        "$session" timeout 10 "$program" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "with $session alone the program exits with $status, not 1: $got"
    [ "$(printf '%s\n' "$got" | wc -l)" -eq 1 ] || fail "with $session alone it says more than a line: $got"
    printf '%s\n' "$got" | grep -qE '^worvane: cannot open the window: .+' ||
        fail "with $session alone it does not say it cannot open the window: $got"
done

# A platform named is Qt's to open: the game starts on it and runs until it is stopped.
status=0
got=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$program" 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "on the offscreen platform the game ends with $status: $got"
case $got in *"graphical session"*) fail "QT_QPA_PLATFORM=offscreen is refused: $got" ;; esac
# An unknown option is refused there too.
status=0
got=$(XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen timeout 10 "$program" --frobnicate 2>&1) ||
    status=$?
[ "$status" -eq 1 ] || fail "--frobnicate exits with $status"
printf '%s\n' "$got" | grep -qF "Unknown option 'frobnicate'." || fail "--frobnicate prints '$got'"
exit $failed
