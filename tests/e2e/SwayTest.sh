#!/usr/bin/env bash
# Tarnix as a Wayland client: the real program under a headless sway, typed into with wtype, its
# clipboard read with wl-paste, closed by the compositor as by a close box; then its error box
# for a bad setting, and the compositor killed under its window.
# Usage: SwayTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/SwaySession.sh"
source "$here/WaylandLeaks.sh"
tarnix=$1
artifacts=$2

tarnix_pid=""
cleanup() {
  if [ -n "$tarnix_pid" ]; then
    kill -KILL "$tarnix_pid" 2>/dev/null
    wait "$tarnix_pid" 2>/dev/null
  fi
  stop_sway_session
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
mkdir -p "$artifacts"
start_sway_session "$artifacts" || { echo "FAIL: no sway session"; exit 1; }
tarnix=$(session_copy "$tarnix") || { echo "FAIL: $1 cannot be copied into the session"; exit 1; }
as_user test -x "$tarnix" || { echo "FAIL: $tarnix cannot be run by uid $(as_user id -u)"; exit 1; }
# The program on Wayland may take up to its teardown deadline to end, and more on a busy machine.
exit_within=20
# How the program ended, said in the log whether or not it was as expected.
check_exit() {  # check_exit NAME EXPECTED, after wait_for_exit
  echo "$1: $ended"
  check "$1" "$2" "$ended"
}

"${user_prefix[@]}" QT_QPA_PLATFORM=wayland TARNIX_CODEPAGE=1251 "$tarnix" >"$artifacts/tarnix.log" 2>&1 &
tarnix_pid=$!

app_id=org.tarnix.Tarnix
# window FIELDS: a jq expression over the program's window in sway's tree, or nothing without one.
window() {
  as_user swaymsg -t get_tree -r |
    jq -c --arg app_id "$app_id" "[.. | objects | select(.app_id? == \$app_id)] | first // empty | $1"
}
# Typing goes to the focused window, and the program's first field has the focus from the start.
expect "the window is shown and focused" '[true,true]' window '[.visible, .focused]'
as_user swaymsg -t get_tree -r >"$artifacts/tree.json"

# The window has the fixed size of its form, so sway floats it rather than stretching it into a
# tile, and draws its title bar itself: the surface is the form alone, with no frame of Qt's.
check "floating, as a fixed-size window" '"floating_con"' "$(window .type)"
check "the surface is the form, 435 by 103" '[435,103]' "$(window '[.geometry.width, .geometry.height]')"
check "sway draws the title bar" '"normal"' "$(window .border)"

ansi='text/plain;charset=windows-1251'
unicode='text/plain;charset=utf-8'
clipboard_hex() { as_user timeout 5 wl-paste -n -t "$1" | od -An -tx1 | tr -d ' \n'; }
clipboard_types() { as_user timeout 5 wl-paste -l | sort | paste -sd ' '; }

# Each wtype brings a keyboard of its own, with a keymap made for its text. No key is lost to the
# program's late wl_keyboard, as the session holds a keyboard from the start; the pause before the
# keys lets sway take in the new keyboard and its keymap first.
as_user wtype -s 300 abc
expect "ascii, 8-bit clipboard" "616263" clipboard_hex "$ansi"
expect "ascii, Unicode clipboard" "616263" clipboard_hex "$unicode"
check "clipboard formats" "text/plain text/plain;charset=utf-8 $ansi" "$(clipboard_types)"

# One Cyrillic letter: the field now holds "abcп", whose UTF-8 bytes end in D0 BF; the Unicode
# format shows each byte as the 1251 character with its code, D0 as Р and BF as ї.
as_user wtype -s 300 п
expect "cyrillic, 8-bit clipboard" "616263d0bf" clipboard_hex "$ansi"
expect "cyrillic, Unicode clipboard" "616263d0a0d197" clipboard_hex "$unicode"

# Closed by the compositor, as by the close box: exit code 0. On Wayland, Qt 6.4 can hang in its
# teardown, which the program cuts short at its deadline, so the wait is longer than that.
as_user swaymsg "[app_id=\"$app_id\"] kill" >/dev/null
wait_for_exit "$tarnix_pid" "$exit_within"
check_exit "closing the window ends the program" "exit 0"
tarnix_pid=""
expect "the window is gone" "" window .app_id

# The error box of a bad setting, in a title bar of sway's like the form's, taking the keys;
# Return answers it, and the failed start ends with exit 1.
"${user_prefix[@]}" QT_QPA_PLATFORM=wayland TARNIX_CODEPAGE=klingon "$tarnix" >"$artifacts/tarnix-klingon.log" 2>&1 &
tarnix_pid=$!
expect "bad setting: the box is shown and focused" '["tarnix",true,true]' window '[.name, .visible, .focused]'
check "bad setting: sway draws the box's title bar" '"normal"' "$(window .border)"
as_user wtype -s 300 -k Return
wait_for_exit "$tarnix_pid" "$exit_within"
check_exit "bad setting: Return in the box ends the program" "exit 1"
tarnix_pid=""
expect "bad setting: the box is gone" "" window .app_id

# The compositor killed under the window: the program loses its display and ends with exit 1,
# never by a signal.
"${user_prefix[@]}" QT_QPA_PLATFORM=wayland TARNIX_CODEPAGE=1251 "$tarnix" >"$artifacts/tarnix-compositor-killed.log" 2>&1 &
tarnix_pid=$!
expect "the window is up before sway is killed" '[true]' window '[.visible]'
kill -KILL "$sway_pid"
wait "$sway_pid" 2>/dev/null
sway_pid=""
wait_for_exit "$tarnix_pid" "$exit_within"
check_exit "killing sway ends the program" "exit 1"
tarnix_pid=""

finish
