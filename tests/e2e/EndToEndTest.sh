#!/usr/bin/env bash
# Tarnix as a user meets it: the installed program in a real X server (Xvfb) under a small
# window manager (openbox), typed into with xdotool, its clipboard read with xclip.
# Usage: EndToEndTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
tarnix=$1
artifacts=$2
mkdir -p "$artifacts"

failures=0
passes=0
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAIL: $1: expected [$2], got [$3]"
  fi
}

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

# A display of our own, numbered by Xvfb itself, so parallel runs never collide.
rm -f "$artifacts/display"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$artifacts/display" 2>"$artifacts/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$artifacts/display" ] && break; sleep 0.1; done
[ -s "$artifacts/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$artifacts/display")"
openbox >"$artifacts/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 0.5  # openbox names itself before it is ready to manage windows

export TARNIX_CODEPAGE=1251
"$tarnix" >"$artifacts/tarnix.log" 2>&1 &
tarnix_pid=$!
pids+=("$tarnix_pid")
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tarnix  v1.3' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the window did not appear"; xwininfo -root -tree | grep -i tarnix; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 0.3

client_origin() { xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }
read -r cx cy < <(client_origin)
click_at() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; sleep 0.2; }
clipboard_hex() { xclip -selection clipboard -o -t "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n'; }
ansi='text/plain;charset=windows-1251'

# Forward: typing into the ANSI field puts the UTF-8 bytes on the clipboard, in both formats.
xdotool type --delay 120 'abc'
sleep 0.3
check "ascii, 8-bit clipboard" "616263" "$(clipboard_hex "$ansi")"
check "ascii, Unicode clipboard" "616263" "$(clipboard_hex UTF8_STRING)"
for letter in п И; do xdotool type --delay 150 "$letter"; sleep 0.3; done
check "cyrillic, 8-bit clipboard" "616263d0bfd098" "$(clipboard_hex "$ansi")"
# Each byte shown as the 1251 character with its code: D0 is Р, BF is ї, 98 is the C1 control U+0098.
check "cyrillic, Unicode clipboard" "616263d0a0d197d0a0c298" "$(clipboard_hex UTF8_STRING)"

# The HEX field is read-only, but selects and copies.
click_at 200 50
xdotool key ctrl+a ctrl+c
sleep 0.3
check "hex field" "616263D0BFD098" "$(xclip -selection clipboard -o 2>/dev/null)"

# Reverse: mojibake pasted into the UTF-8 field comes back as the text.
printf 'Рї' | xclip -selection clipboard -i
sleep 0.2
click_at 260 82
xdotool key ctrl+v
sleep 0.3
click_at 50 82
xdotool key ctrl+a ctrl+c
sleep 0.3
check "reverse, Unicode clipboard" "d0bf" "$(clipboard_hex UTF8_STRING)"
check "reverse, 8-bit clipboard" "ef" "$(clipboard_hex "$ansi")"

# A screenshot of the window with its frame, kept as an artifact.
read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
import -window root "$artifacts/screen.png"
convert "$artifacts/screen.png" -crop $((435 + fl + fr))x$((103 + ft + fb))+$((cx - fl))+$((cy - ft)) +repage "$artifacts/tarnix-window.png"

# The window is fixed in size: the window manager gets equal minimum and maximum sizes, and no
# maximize or minimize button through the Motif hints.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
check "minimum size" "1" "$(grep -c 'minimum size: 435 by 103' <<<"$hints")"
check "maximum size" "1" "$(grep -c 'maximum size: 435 by 103' <<<"$hints")"
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //')
functions=$(cut -d, -f2 <<<"$motif")
check "no minimize or maximize function" "0" "$(( functions & 0x18 ))"

# A drag that starts on the window's surface moves the window.
xdotool mousemove --sync $((cx + 140)) $((cy + 60)) mousedown 1
for step in 1 2 3 4 5 6; do xdotool mousemove_relative --sync 10 5; sleep 0.05; done
xdotool mouseup 1
sleep 0.3
read -r nx ny < <(client_origin)
# The window manager may take the first step to start the move.
check "drag moved the window right and down" "yes" "$([ $((nx - cx)) -ge 40 ] && [ $((ny - cy)) -ge 20 ] && echo yes || echo "no: by $((nx - cx)),$((ny - cy))")"
cx=$nx
cy=$ny

# The close box ends the program with exit code 0. Openbox puts it at the right end of the title bar.
xdotool mousemove --sync $((cx + 435 + fr - 11)) $((cy - ft + 9)) click 1
for _ in $(seq 50); do kill -0 "$tarnix_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$tarnix_pid" 2>/dev/null; then
  check "the close box ended the program" "exited" "still running"
else
  wait "$tarnix_pid"
  check "exit code after the close box" "0" "$?"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
