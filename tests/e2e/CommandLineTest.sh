#!/usr/bin/env bash
# The page the command line chooses, seen where the program shows it: the 8-bit format it offers
# on the clipboard, text/plain;charset=windows-NNNN, in a real X server under openbox. Also a bad
# page's error box, and Qt's own -display reaching Qt.
# Usage: CommandLineTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/XSession.sh"
source "$here/Windows.sh"
tarnix=$1
artifacts=$2
mkdir -p "$artifacts"

pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_x_session
}
trap cleanup EXIT
start_x_session "$artifacts" || { echo "FAIL: no X session"; exit 1; }
main_title='^Tarnix  v1\.3'

offered_page() {
  timeout 5 xclip -selection clipboard -o -t TARGETS 2>/dev/null | sed -n 's|^text/plain;charset=windows-||p'
}

# ENVIRONMENT|ARGUMENTS|PAGE: the page the program is to offer its text in. The locale would
# give 1252, so each page here comes from the setting or the command line.
rows=(
  "TARNIX_CODEPAGE=1255||1255"
  "|--codepage=1253|1253"
  "|--codepage 1257|1257"
  "|--codepage=windows-874|874"
  "TARNIX_CODEPAGE=1251|--codepage=cp1250|1250"
  "TARNIX_CODEPAGE=koi8-r|--codepage=1254|1254"
  # The display given to Qt on its own command line, with none in the environment.
  "-u DISPLAY|-display $DISPLAY --codepage=1256|1256"
)
for row in "${rows[@]}"; do
  IFS='|' read -r environment arguments page <<<"$row"
  name="${environment:+$environment }tarnix $arguments"
  log=$artifacts/run-${page}.log
  # shellcheck disable=SC2086  # the row's words are the words to pass
  env $environment LC_ALL=C.UTF-8 "$tarnix" $arguments >"$log" 2>&1 &
  pid=$!
  window=""
  expect "$name: the window appears" yes window_shown "$main_title" && window=$(shown_window "$main_title")
  if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool type --delay 50 'Tarnix'
    expect "$name: the page of the clipboard's 8-bit format" "$page" offered_page
    click_close_box "$window" 435
  fi
  wait_for_exit "$pid" 10
  pid=""
  check "$name: how the program ended" "exit 0" "$ended"
done

# A bad page on the command line: the error box of a bad setting, no main window, exit code 1
# once the user has answered the box.
name="tarnix --codepage=bogus"
"$tarnix" --codepage=bogus >"$artifacts/bad-page.log" 2>&1 &
pid=$!
answer_error_box "$name" "$main_title"
wait_for_exit "$pid" 10
pid=""
check "$name: how the program ended" "exit 1" "$ended"

finish
