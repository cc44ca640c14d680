#!/usr/bin/env bash
# Tarnix on Wayland as a user meets it: the program under weston, which draws no title bars,
# typed into with xdotool through weston's X11 seat, text put in by pasting from wl-copy, its
# clipboard read with wl-paste; then its error box for a bad setting, and weston killed under its
# window.
# Usage: WestonTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/WestonSession.sh"
source "$here/WaylandLeaks.sh"
tarnix=$1
artifacts=$2
app_id=org.tarnix.Tarnix

# The program on Wayland may take up to its teardown deadline to end, and more on a busy machine.
exit_within=20
# How the program ended, said in the log whether or not it was as expected.
check_exit() {  # check_exit NAME EXPECTED, after wait_for_exit
  echo "$1: $ended"
  check "$1" "$2" "$ended"
}

tarnix_pid=""
copy_pid=""
stop_copy() { [ -n "$copy_pid" ] && kill "$copy_pid" 2>/dev/null; [ -n "$copy_pid" ] && wait "$copy_pid" 2>/dev/null; copy_pid=""; }
cleanup() { [ -n "$tarnix_pid" ] && kill "$tarnix_pid" 2>/dev/null; stop_copy; stop_weston_session; }
trap cleanup EXIT
start_weston_session "$artifacts" || { echo "FAIL: no weston session"; exit 1; }

export TARNIX_CODEPAGE=1251 QT_QPA_PLATFORM=wayland
"$tarnix" >"$artifacts/tarnix.log" 2>&1 &
tarnix_pid=$!
window_shown() { [ -n "$(toplevel_box "$app_id")" ] && echo yes || echo no; }
poll_until 20 yes window_shown || { echo "FAIL: the window did not appear"; scene_graph; exit 1; }

# The form draws its own title bar here, above a client area of the form's size; a frame of
# Qt's around it would make the surface wider.
read -r x1 y1 x2 y2 < <(toplevel_box "$app_id")
bar=$((y2 - y1 - 103))
check "surface width is the client area's" "435" "$((x2 - x1))"
check "a title bar of the form's own" "yes" "$([ "$bar" -ge 16 ] && [ "$bar" -le 40 ] && echo yes || echo "no: $bar px")"

# Places in the client area, from where the window is now.
click_at() {
  read -r x1 y1 x2 y2 < <(toplevel_box "$app_id")
  pointer_to $((x1 + $1)) $((y1 + bar + $2))
  xdotool click 1
}
clipboard_hex() { timeout 5 wl-paste -n -t "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
clipboard_text() { timeout 5 wl-paste -n 2>/dev/null; }
ansi='text/plain;charset=windows-1251'
unicode='text/plain;charset=utf-8'
# wl-copy serves the text until another client takes the clipboard.
offer() {
  stop_copy
  wl-copy --foreground -- "$1" 2>>"$artifacts/wl-copy.log" &
  copy_pid=$!
  expect "the text to paste is on the clipboard" "$1" clipboard_text
}

# Forward: typing into the ANSI field puts the UTF-8 bytes on the clipboard, in both formats.
click_at 50 34
xdotool type --delay 50 'abc'
expect "typed, 8-bit clipboard" "616263" clipboard_hex "$ansi"
expect "typed, Unicode clipboard" "616263" clipboard_hex "$unicode"

# Cyrillic pasted after it: its UTF-8 bytes, and those bytes shown as 1251 characters.
offer 'п'
click_at 50 34
xdotool key End ctrl+v
expect "pasted, 8-bit clipboard" "616263d0bf" clipboard_hex "$ansi"
expect "pasted, Unicode clipboard" "616263d0a0d197" clipboard_hex "$unicode"

# The HEX field is read-only, but selects and copies.
click_at 270 50
xdotool key ctrl+a ctrl+c
expect "hex field" "616263D0BF" clipboard_text

# Reverse: mojibake pasted into the UTF-8 field comes back as the text.
offer 'Рї'
click_at 270 82
xdotool key ctrl+v
click_at 50 82
xdotool key ctrl+a ctrl+c
expect "reverse, Unicode clipboard" "d0bf" clipboard_hex "$unicode"
expect "reverse, 8-bit clipboard" "ef" clipboard_hex "$ansi"
stop_copy

# A screenshot of the window, kept as an artifact.
read -r x1 y1 x2 y2 < <(toplevel_box "$app_id")
import -window root "$artifacts/screen.png"
convert "$artifacts/screen.png" -crop $((x2 - x1))x$((y2 - y1))+$((weston_x + x1))+$((weston_y + y1)) +repage \
  "$artifacts/tarnix-window-weston.png"

# drag_moves X Y DX DY: a press at a place of the window (title bar rows are negative) and a
# drag by DX, DY in steps; weston moves the window while it holds the pointer.
drag_moves() {
  local sx sy ex ey
  read -r sx sy ex ey < <(toplevel_box "$app_id")
  pointer_to $((sx + $1)) $((sy + bar + $2))
  xdotool mousedown 1
  followed() {
    local nx ny rest
    xdotool mousemove_relative -- $(($3 / 10)) $(($4 / 10))
    read -r nx ny rest < <(toplevel_box "$app_id")
    [ $(((nx - sx) * $3)) -ge $(($3 * $3 / 2)) ] && [ $(((ny - sy) * $4)) -ge $(($4 * $4 / 2)) ] && echo yes ||
      echo "no: by $((nx - sx)),$((ny - sy))"
  }
  poll_until 10 yes followed "$@"
  local result=$polled
  xdotool mouseup 1
  echo "$result"
}
check "drag on the surface moved the window" "yes" "$(drag_moves 140 60 80 60)"
check "drag on the title bar moved the window" "yes" "$(drag_moves 150 $((-bar / 2)) -80 -60)"

# The close box, at the right end of the title bar, ends the program with exit code 0.
click_at 423 $((-bar / 2))
wait_for_exit "$tarnix_pid" "$exit_within"
check_exit "the close box ends the program" "exit 0"
tarnix_pid=""

# Qt's other Wayland clients are Wayland too: the form draws its title bar there as well.
QT_QPA_PLATFORM=wayland-egl "$tarnix" >"$artifacts/tarnix-wayland-egl.log" 2>&1 &
tarnix_pid=$!
if poll_until 20 yes window_shown; then
  read -r x1 y1 x2 y2 < <(toplevel_box "$app_id")
  check "wayland-egl: surface width is the client area's" "435" "$((x2 - x1))"
  check "wayland-egl: a title bar of the form's own" "yes" \
    "$([ $((y2 - y1 - 103)) -eq "$bar" ] && echo yes || echo "no: $((y2 - y1 - 103)) px")"
  click_at 423 $((-bar / 2))
  wait_for_exit "$tarnix_pid" "$exit_within"
  check_exit "wayland-egl: the close box ends the program" "exit 0"
else
  check "wayland-egl: the window appears" "yes" "no"
fi
tarnix_pid=""

# The error box of a bad setting. Its contents are measured where nothing frames them: the
# same box on the bare X server under weston.
x_box() { xdotool search --onlyvisible --name '^tarnix$' | head -n 1; }
x_box_shown() { [ -n "$(x_box)" ] && echo yes; }
box_size_on_x() {
  local pid size=""
  TARNIX_CODEPAGE=klingon QT_QPA_PLATFORM=xcb "$tarnix" >"$artifacts/tarnix-klingon-x11.log" 2>&1 &
  pid=$!
  poll_until 20 yes x_box_shown &&
    size=$(xwininfo -id "$(x_box)" | awk '/^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print w, h}')
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "$size"
}
read -r content_width content_height < <(box_size_on_x)
check "the box's contents measured on X11" "yes" "$([ -n "${content_height:-}" ] && echo yes || echo no)"
content_width=${content_width:-0}
content_height=${content_height:-0}

# start_bad_setting NAME: the program with a setting it rejects, and its box up; false without.
start_bad_setting() {
  TARNIX_CODEPAGE=klingon "$tarnix" >"$artifacts/tarnix-klingon-$1.log" 2>&1 &
  tarnix_pid=$!
  poll_until 20 yes window_shown || { check "$1: the error box appears" "yes" "no"; return 1; }
  read -r x1 y1 x2 y2 < <(toplevel_box "$app_id")
  bar=$((y2 - y1 - content_height))
  box_width=$((x2 - x1))
}

# The box has a title bar of its own, as the form does: a frame of Qt's would make the surface
# wider, and its maximize button, taken, would have weston drop the program at the box's next
# repaint, as its size cannot follow.
if start_bad_setting close-button; then
  check "the box's surface is as wide as its contents" "$content_width" "$box_width"
  check "a title bar of the box's own" "yes" "$([ "$bar" -ge 16 ] && [ "$bar" -le 40 ] && echo yes || echo "no: $bar px")"
  import -window root "$artifacts/screen-box.png"
  convert "$artifacts/screen-box.png" -crop "${box_width}x$((y2 - y1))+$((weston_x + x1))+$((weston_y + y1))" +repage \
    "$artifacts/tarnix-box-weston.png"
  # Where Qt's maximize button would be: 35 px from the surface's right edge, 15 px down. Then
  # over the OK button and off it again, which repaints the box.
  pointer_to $((x2 - 35)) $((y1 + 15))
  xdotool click 1
  pointer_to $((x2 - 50)) $((y2 - 20))
  pointer_to $((x1 + 60)) $((y2 - 50))
  # The box still answers: it follows a drag of its bar.
  check "after a click where Qt's maximize button would be, the box follows a drag" "yes" \
    "$(drag_moves 100 $((-bar / 2)) 60 40)"
  check "the box keeps its size" "$box_width $((content_height + bar))" \
    "$(toplevel_box "$app_id" | awk '{print $3 - $1, $4 - $2}')"
  # The bar's close button answers the box as OK does, and the failed start ends with exit 1.
  click_at $((box_width - 12)) $((-bar / 2))
  wait_for_exit "$tarnix_pid" "$exit_within"
  check_exit "the box's close button ends the program" "exit 1"
fi
tarnix_pid=""

if start_bad_setting return; then
  click_at 60 $((content_height / 2))
  xdotool key Return
  wait_for_exit "$tarnix_pid" "$exit_within"
  check_exit "Return in the box ends the program" "exit 1"
fi
tarnix_pid=""

# The compositor killed under the window: the program loses its display and ends with exit 1,
# never by a signal.
"$tarnix" >"$artifacts/tarnix-compositor-killed.log" 2>&1 &
tarnix_pid=$!
if poll_until 20 yes window_shown; then
  kill -KILL "${weston_session_pids[0]}"
  wait "${weston_session_pids[0]}" 2>/dev/null
  wait_for_exit "$tarnix_pid" "$exit_within"
  check_exit "killing weston ends the program" "exit 1"
else
  check "the window appears before weston is killed" "yes" "no"
fi
tarnix_pid=""

finish
