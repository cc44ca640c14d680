#!/usr/bin/env bash
# The fields as X11 users use them beyond typing: a selection becomes the primary selection, a
# middle click pastes it, and selected text is dragged from one field into another.
# Usage: FieldSelectionTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/XSession.sh"
source "$here/Windows.sh"
tarnix=$1
artifacts=$2

tarnix_pid=""
cleanup() { [ -n "$tarnix_pid" ] && kill "$tarnix_pid" 2>/dev/null; stop_x_session; }
trap cleanup EXIT
start_x_session "$artifacts" || { echo "FAIL: no X session"; exit 1; }

export TARNIX_CODEPAGE=1251
"$tarnix" >"$artifacts/tarnix.log" 2>&1 &
tarnix_pid=$!
title='^Tarnix  v1\.3'
poll_until 20 yes window_shown "$title" || { echo "FAIL: the window did not appear"; exit 1; }
window=$(shown_window "$title")
xdotool windowactivate --sync "$window" 2>/dev/null
expect "the window is active" "$window" xdotool getactivewindow
read -r cx cy < <(client_origin "$window")
click_at() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click "${3:-1}"; wm_round_trip; }
selection_text() { timeout 5 xclip -selection "$1" -o 2>/dev/null; }
selection_hex() { timeout 5 xclip -selection "$1" -o -t 'text/plain;charset=windows-1251' 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
# Edit3's text, read by copying it.
edit3_text() { click_at 50 82; xdotool key ctrl+a ctrl+c; selection_text clipboard; }

click_at 50 34
xdotool type --delay 50 'abc def'
expect "typed" "abc def" bash -c "timeout 5 xclip -selection clipboard -o"

# A double click takes the word under it, and the word becomes the primary selection, in both
# formats.
xdotool mousemove --sync $((cx + 96)) $((cy + 34)) click --repeat 2 --delay 80 1
expect "double click, primary selection" "def" selection_text primary
expect "primary selection, 8-bit" "646566" selection_hex primary

# A middle click in Edit4 pastes it there; the reverse command shows it in Edit3.
click_at 300 82 2
expect "middle click pasted into Edit4" "def" edit3_text

# All of Edit1 dragged to the end of Edit4 moves it there.
click_at 50 34
xdotool key ctrl+a
wm_round_trip
xdotool mousemove --sync $((cx + 40)) $((cy + 34)) mousedown 1
for step in 1 2 3 4 5 6 7 8; do xdotool mousemove --sync $((cx + 40 + step * 40)) $((cy + 34 + step * 6)); done
xdotool mousemove --sync $((cx + 380)) $((cy + 82))
xdotool mouseup 1
wm_round_trip
expect "dragged to the end of Edit4" "defabc def" edit3_text
# Moved, not copied: Edit1 is empty, so what is typed there next is all it holds.
click_at 50 34
xdotool key End
xdotool type --delay 50 'x'
expect "the drag moved the text out of Edit1" "x" selection_text clipboard

click_close_box "$window" 435
wait_for_exit "$tarnix_pid" 10
check "the close box ends the program" "exit 0" "$ended"
tarnix_pid=""

finish
