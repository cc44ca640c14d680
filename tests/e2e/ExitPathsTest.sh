#!/usr/bin/env bash
# Every way the real program ends, in a real X server under openbox: each must return its exit
# code, never die of a signal (a crash at shutdown included) or hang.
# Usage: ExitPathsTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/XSession.sh"
source "$here/Windows.sh"
tarnix=$1
artifacts=$2

pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_x_session; }
trap cleanup EXIT
start_x_session "$artifacts" || { echo "FAIL: no X session"; exit 1; }
main_title='^Tarnix  v1\.3'

# The close box: exit code 0.
TARNIX_CODEPAGE=1251 "$tarnix" >"$artifacts/close-box.log" 2>&1 &
pid=$!
expect "close box: the window appears" yes window_shown "$main_title"
click_close_box "$(shown_window "$main_title")" 435
wait_for_exit "$pid" 10
check "close box: how the program ended" "exit 0" "$ended"

# A setting that names no code page: an error box captioned with the program's name, no main
# window, and exit code 1 once the user has answered the box.
TARNIX_CODEPAGE=klingon "$tarnix" >"$artifacts/bad-setting.log" 2>&1 &
pid=$!
if expect "bad setting: the error box appears" yes window_shown '^tarnix$'; then
  box=$(shown_window '^tarnix$')
  check "bad setting: no main window beside the box" "no" "$(window_shown "$main_title")"
  xdotool windowactivate --sync "$box" 2>/dev/null
  expect "bad setting: the box has the focus" "$box" xdotool getactivewindow
  xdotool key Return
fi
wait_for_exit "$pid" 10
check "bad setting: how the program ended" "exit 1" "$ended"

# No display at all: one line on standard error, exit code 1. The sanitizers' settings stay, as
# they say nothing about displays.
sanitizer_settings=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && sanitizer_settings+=("$name=${!name}")
done
timeout -s KILL 10 env -i "${sanitizer_settings[@]}" "$tarnix" >"$artifacts/no-display.out" 2>"$artifacts/no-display.err"
check "no display: how the program ended" "exit 1" "$(describe_status $?)"
check "no display: lines on standard error" "1" "$(wc -l <"$artifacts/no-display.err")"
check "no display: nothing on standard output" "0" "$(wc -c <"$artifacts/no-display.out")"

finish
