#!/usr/bin/env bash
# Tarnix as a user meets it: the installed program in a real X server (Xvfb) under a small
# window manager (openbox), typed into with xdotool, its clipboard read with xclip.
# Usage: EndToEndTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/XSession.sh"
source "$here/Windows.sh"
tarnix=$1
artifacts=$2
icon_png=$(cd "$here/../.." && pwd)/window/tarnix.png

tarnix_pid=""
cleanup() { [ -n "$tarnix_pid" ] && kill "$tarnix_pid" 2>/dev/null; stop_x_session; }
trap cleanup EXIT
start_x_session "$artifacts" || { echo "FAIL: no X session"; exit 1; }

export TARNIX_CODEPAGE=1251
"$tarnix" >"$artifacts/tarnix.log" 2>&1 &
tarnix_pid=$!
title='^Tarnix  v1\.3'
poll_until 20 yes window_shown "$title" || { echo "FAIL: the window did not appear"; xwininfo -root -tree | grep -i tarnix; exit 1; }
window=$(shown_window "$title")
xdotool windowactivate --sync "$window" 2>/dev/null
expect "the window is active" "$window" xdotool getactivewindow

read -r cx cy < <(client_origin "$window")
click_at() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; wm_round_trip; }
clipboard_hex() { timeout 5 xclip -selection clipboard -o -t "$1" | od -An -tx1 | tr -d ' \n'; }
clipboard_text() { timeout 5 xclip -selection clipboard -o; }
ansi='text/plain;charset=windows-1251'

# Forward: typing into the ANSI field puts the UTF-8 bytes on the clipboard, in both formats.
xdotool type --delay 50 'abc'
expect "ascii, 8-bit clipboard" "616263" clipboard_hex "$ansi"
expect "ascii, Unicode clipboard" "616263" clipboard_hex UTF8_STRING

# Cyrillic from the Russian layout, as its users type it: keys the keyboard map already has, so
# xdotool never rebinds a spare key while the program may still read the old binding. On this
# layout the G key (keycode 42) is п and Shift with the B key (56) is И.
setxkbmap -layout ru
wm_round_trip
xdotool key --delay 50 42 shift+56
expect "cyrillic, 8-bit clipboard" "616263d0bfd098" clipboard_hex "$ansi"
# Each byte shown as the 1251 character with its code: D0 is Р, BF is ї, 98 is the C1 control U+0098.
expect "cyrillic, Unicode clipboard" "616263d0a0d197d0a0c298" clipboard_hex UTF8_STRING
# Back to Latin keys for the shortcuts, only once the program has taken the Cyrillic ones: it
# fetches a changed map when it comes to the change, and would find the Latin one if it came late.
setxkbmap -layout us
wm_round_trip

# The HEX field is read-only, but selects and copies.
click_at 200 50
xdotool key ctrl+a ctrl+c
expect "hex field" "616263D0BFD098" clipboard_text

# Reverse: mojibake pasted into the UTF-8 field comes back as the text.
printf 'Рї' | xclip -selection clipboard -i >/dev/null 2>&1  # it stays to serve the paste
expect "the mojibake to paste is on the clipboard" "Рї" clipboard_text
click_at 260 82
xdotool key ctrl+v
click_at 50 82
xdotool key ctrl+a ctrl+c
expect "reverse, Unicode clipboard" "d0bf" clipboard_hex UTF8_STRING
expect "reverse, 8-bit clipboard" "ef" clipboard_hex "$ansi"

# A screenshot of the window with its frame, kept as an artifact.
read -r fl fr ft fb < <(frame_extents "$window")
import -window root "$artifacts/screen.png"
convert "$artifacts/screen.png" -crop $((435 + fl + fr))x$((103 + ft + fb))+$((cx - fl))+$((cy - ft)) +repage "$artifacts/tarnix-window.png"

# The window carries the program's icon: the PNG itself, not an empty or stand-in property. The
# property holds width, height and ARGB pixels for each icon; the first one is compared.
icon=$(window_icon "$window")
check "the window has an icon" "yes" "$([ -n "$icon" ] && echo yes || echo "no: $(xprop -id "$window" _NET_WM_ICON)")"
read -r icon_width icon_height < <(head -n 2 <<<"$icon" | paste -sd ' ')
check "icon size is the PNG's" "$(identify -format '%w %h' "$icon_png")" "${icon_width:-} ${icon_height:-}"
mismatches=$(icon_pixels_differing "$icon" "$icon_png")
check "icon pixels that differ from the PNG" "0" "$mismatches"

# The window is fixed in size: the window manager gets equal minimum and maximum sizes, and no
# maximize or minimize button through the Motif hints.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
check "minimum size" "1" "$(grep -c 'minimum size: 435 by 103' <<<"$hints")"
check "maximum size" "1" "$(grep -c 'maximum size: 435 by 103' <<<"$hints")"
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //')
functions=$(cut -d, -f2 <<<"$motif")
check "no minimize or maximize function" "0" "$(( functions & 0x18 ))"

# A drag that starts on the window's surface moves the window. The move starts when the window
# manager has taken the pointer, which the program asks for on the press: keep the pointer
# moving about the target until the window follows it there.
xdotool mousemove --sync $((cx + 140)) $((cy + 60)) mousedown 1
moved_far_enough() {
  local wiggle=0
  [ "$(xdotool getmouselocation --shell | sed -n 's/^X=//p')" -eq $((cx + 200)) ] && wiggle=1
  xdotool mousemove --sync $((cx + 200 + wiggle)) $((cy + 90 + wiggle))
  read -r nx ny < <(client_origin "$window")
  [ $((nx - cx)) -ge 40 ] && [ $((ny - cy)) -ge 20 ] && echo yes || echo "no: by $((nx - cx)),$((ny - cy))"
}
expect "drag moved the window right and down" "yes" moved_far_enough
xdotool mouseup 1

# The close box, found where the drag left the window, ends the program with exit code 0.
click_close_box "$window" 435
wait_for_exit "$tarnix_pid" 10
check "the close box ends the program" "exit 0" "$ended"
tarnix_pid=""

finish
