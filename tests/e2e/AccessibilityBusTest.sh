#!/usr/bin/env bash
# What a screen reader finds of Tarnix: the real program on a real AT-SPI bus, in a D-Bus session
# and an X server (Xvfb, under openbox) of the test's own, read with pyatspi as a reader reads it.
# Usage: AccessibilityBusTest.sh TARNIX_BINARY ARTIFACT_DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/XSession.sh"
source "$here/Windows.sh"
tarnix=$1
artifacts=$2
launcher=${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
# Debian's pyatspi is built for Debian's own Python, whatever python3 comes first on the PATH.
bus_tree() { /usr/bin/python3 "$here/AccessibilityBusTree.py" "$@"; }

tarnix_pid=""
launcher_pid=""
session_bus_pid=""
stop() { [ -n "$1" ] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null; }
cleanup() {
  stop "$tarnix_pid"
  # The launcher takes its accessibility bus down with it, and the registry goes with that bus.
  stop "$launcher_pid"
  stop "$session_bus_pid"
  stop_x_session
}
trap cleanup EXIT
# A signal ends the test through its exit, so that the cleanup runs then too.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
start_x_session "$artifacts" || { echo "FAIL: no X session"; exit 1; }

# A session bus of the test's own, through which the accessibility bus is found: the test never
# meets a desktop's buses, and its own end with it.
unset AT_SPI_BUS_ADDRESS
dbus-daemon --session --nofork --print-address=3 3>"$artifacts/session-bus-address" 2>"$artifacts/session-bus.log" &
session_bus_pid=$!
poll_until 20 yes bash -c "[ -s '$artifacts/session-bus-address' ] && echo yes" || { echo "FAIL: no session bus"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$artifacts/session-bus-address")
export DBUS_SESSION_BUS_ADDRESS

# Started here rather than by D-Bus activation, and waited for before anyone asks for the bus:
# an ask that comes while the launcher is still starting has D-Bus start a second one beside it.
# It publishes the bus on the session bus, where Qt looks, and on the root window, where
# libatspi looks first.
"$launcher" --launch-immediately >"$artifacts/at-spi-bus-launcher.log" 2>&1 &
launcher_pid=$!
session_call() { dbus-send --session --print-reply "$@" | sed -n '2s/^ *[a-z]* //p'; }
name_owned() { session_call --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus; }
poll_until 20 true name_owned || { echo "FAIL: the accessibility bus launcher did not start: $polled"; exit 1; }
address=$(session_call --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d '"')
check "the accessibility bus has an address" "yes" "$([[ $address == unix:* ]] && echo yes || echo "no: [$address]")"
check "the root window names the same bus" "AT_SPI_BUS(STRING) = \"$address\"" "$(xprop -root AT_SPI_BUS)"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TARNIX_CODEPAGE=1251 QT_QPA_PLATFORM=xcb "$tarnix" >"$artifacts/tarnix.log" 2>&1 &
tarnix_pid=$!
poll_until 20 yes bus_tree shown "$tarnix_pid" ||
  { echo "FAIL: the program did not appear on the bus desktop: $polled"; tail "$artifacts/tarnix.log"; exit 1; }
# The program joins the bus as Qt starts, before its window exists; the window's controls come
# whole, as the form is built before the bus is served.
window_controls() { bus_tree table "$tarnix_pid" | awk -F'\t' '$1 ~ /^0\.0\.[0-9]+$/ { n++ } END { print n + 0 }'; }
expect "the window's controls are on the bus" 10 window_controls

title='^Tarnix  v1\.3'
poll_until 20 yes window_shown "$title" || { echo "FAIL: the window did not appear"; exit 1; }
window=$(shown_window "$title")
xdotool windowactivate --sync "$window" 2>/dev/null
expect "the window is active" "$window" xdotool getactivewindow

# One look at the whole tree, once the focus has come to the first field, for the checks on what
# stays put; it is kept as a table for people.
table=$artifacts/accessibility-bus.tsv
focused() { bus_tree table "$tarnix_pid" | awk -F'\t' '$4 ~ /(^|,)focused(,|$)/ { print $3 }'; }
expect "the focus is on the ANSI field" "ANSI text" focused
bus_tree table "$tarnix_pid" >"$table"
awk -F'\t' 'BEGIN { split("id role name states relations text description", head, " ") }
  { for (c = 1; c <= NF; c++) { cell[NR, c] = $c; if (length($c) > width[c]) width[c] = length($c) } }
  END {
    for (c = 1; c <= 7; c++) if (length(head[c]) > width[c]) width[c] = length(head[c])
    for (c = 1; c <= 7; c++) printf "%-*s%s", width[c], head[c], c < 7 ? "  " : "\n"
    for (r = 1; r <= NR; r++) for (c = 1; c <= 7; c++) printf "%-*s%s", width[c], cell[r, c], c < 7 ? "  " : "\n"
  }' "$table" >"$artifacts/accessibility-bus.txt"
cat "$artifacts/accessibility-bus.txt"

# cell ID COLUMN, and the ids of the rows with a name: 1 id, 2 role, 3 name, 4 states,
# 5 relations, 6 text, 7 description.
cell() { awk -F'\t' -v id="$1" -v c="$2" '$1 "" == id "" { print $c }' "$table"; }
named() { awk -F'\t' -v name="$1" '$3 == name { print $1 }' "$table" | paste -sd ' '; }
has_state() { [[ ,$(cell "$1" 4), == *,$2,* ]] && echo yes || echo no; }
# related ID KIND: the one id the row names in that relation.
related() { cell "$1" 5 | tr ' ' '\n' | sed -n "s/^$2>//p" | tr '+' ' '; }

check "application role" "application" "$(cell 0 2)"
check "application name" "tarnix" "$(cell 0 3)"
check "window role" "frame" "$(cell 0.0 2)"
check "window name is its title" "$(xdotool getwindowname "$window")" "$(cell 0.0 3)"
check "the window is active" "yes" "$(has_state 0.0 active)"
check "roles in the window" "3 label, 5 text, 2 push button" \
  "$(awk -F'\t' '$1 ~ /^0\.0\./ { n[$2]++ } END { printf "%d label, %d text, %d push button", n["label"], n["text"], n["push button"] }' "$table")"

# role|name|read-only|label|description, as the form describes each control.
controls=(
  "text|ANSI text|no|-|Text in windows-1251; its UTF-8 bytes appear on the right as you type"
  "text|UTF-8 bytes|yes|UTF-8|The UTF-8 bytes of the text, shown as windows-1251 characters and copied to the clipboard"
  "text|Hex dump of the UTF-8 bytes|yes|HEX|The UTF-8 bytes of the windows-1251 text in hex, two digits a byte"
  "text|UTF-8 bytes to convert back|no|UTF-8|Paste UTF-8 bytes shown as windows-1251 characters here to turn them back into text"
  "text|Converted text|yes|-|The UTF-8 bytes on the right turned back into windows-1251 text; empty when they are not valid UTF-8"
  "push button|Convert to UTF-8|-|-|Converts the ANSI text to UTF-8 again and copies the bytes to the clipboard"
  "push button|Convert back|-|-|Turns the UTF-8 bytes back into ANSI text"
)
for control in "${controls[@]}"; do
  IFS='|' read -r role name read_only label description <<<"$control"
  id=$(named "$name")
  check "$name: one object of that name" "1" "$(wc -w <<<"$id")"
  [ "$(wc -w <<<"$id")" -eq 1 ] || continue
  check "$name: role" "$role" "$(cell "$id" 2)"
  check "$name: description" "$description" "$(cell "$id" 7)"
  check "$name: focusable" "yes" "$(has_state "$id" focusable)"
  if [ "$read_only" != - ]; then
    check "$name: read-only state" "$read_only" "$(has_state "$id" read-only)"
    # Qt marks every line edit editable, read-only or not; what the user may type into must be.
    [ "$read_only" == no ] && check "$name: editable state" "yes" "$(has_state "$id" editable)"
  fi
  if [ "$label" == - ]; then
    check "$name: relations" "" "$(cell "$id" 5)"
  else
    label_id=$(related "$id" labelled-by)
    check "$name: labelled by one object" "1" "$(wc -w <<<"$label_id")"
    check "$name: its label's role" "label" "$(cell "$label_id" 2)"
    check "$name: its label's text" "$label" "$(cell "$label_id" 3)"
    check "$name: its label is the label for it" "$id" "$(related "$label_id" label-for)"
  fi
done
# Every label names its field, so no label is a stray a reader would announce alone.
check "labels without a field" "" \
  "$(awk -F'\t' '$2 == "label" && $5 !~ /^label-for>0\.0\.[0-9]+$/ { print $1 }' "$table" | paste -sd ' ')"

# What the program writes reaches the reader: the fields' texts over the Text interface.
text_of() { bus_tree table "$tarnix_pid" | awk -F'\t' -v name="$1" '$3 == name { print $6 }'; }
xdotool type --delay 50 'abc'
expect "ascii: the ANSI field's text" "abc" text_of "ANSI text"
expect "ascii: the UTF-8 field's text" "abc" text_of "UTF-8 bytes"
expect "ascii: the hex field's text" "616263" text_of "Hex dump of the UTF-8 bytes"

# Cyrillic keys of the Russian layout, as in the end-to-end test: G is п, Shift with B is И. The
# UTF-8 field shows D0 BF D0 98 as the 1251 characters Р ї Р and the C1 control U+0098.
setxkbmap -layout ru
wm_round_trip
xdotool key --delay 50 42 shift+56
expect "cyrillic: the ANSI field's text" "abcпИ" text_of "ANSI text"
expect "cyrillic: the UTF-8 field's text" "abcРїР"$'\u0098' text_of "UTF-8 bytes"
expect "cyrillic: the hex field's text" "616263D0BFD098" text_of "Hex dump of the UTF-8 bytes"
setxkbmap -layout us
wm_round_trip

# The close box ends the program with exit code 0, and it leaves the bus desktop.
click_close_box "$window" 435
wait_for_exit "$tarnix_pid" 10
check "the close box ends the program" "exit 0" "$ended"
closed_pid=$tarnix_pid
tarnix_pid=""
expect "the program left the bus desktop" "no" bus_tree shown "$closed_pid"

# Under a Russian locale a reader hears the window in Russian: the fields' names and
# descriptions are the Russian catalogue's, the page's name in its place; the labels the
# window's layout fixes stay as they are.
LANG=ru_RU.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TARNIX_CODEPAGE=1251 QT_QPA_PLATFORM=xcb "$tarnix" \
  >"$artifacts/tarnix-ru.log" 2>&1 &
tarnix_pid=$!
poll_until 20 yes bus_tree shown "$tarnix_pid" || { echo "FAIL: the Russian run did not appear on the bus"; exit 1; }
expect "russian: the window's controls are on the bus" 10 window_controls
bus_tree table "$tarnix_pid" >"$artifacts/accessibility-bus-ru.tsv"
table=$artifacts/accessibility-bus-ru.tsv
# Letters outside ASCII in both, read byte by byte as any awk reads them.
cyrillic() { awk -F'\t' -v role="$1" '$2 == role && $3 ~ /[\200-\377]/ && $7 ~ /[\200-\377]/ { n++ } END { print n + 0 }' "$table"; }
check "russian: the five fields' names and descriptions are in Russian" 5 "$(cyrillic text)"
check "russian: the two buttons' names and descriptions are in Russian" 2 "$(cyrillic 'push button')"
check "russian: no English name is left" "" "$(named 'ANSI text')$(named 'Converted text')"
check "russian: the page's name in the descriptions" 5 \
  "$(awk -F'\t' '$2 == "text" && $7 ~ /windows-1251/ { n++ } END { print n + 0 }' "$table")"
check "russian: the labels stay" "UTF-8 UTF-8 HEX" \
  "$(awk -F'\t' '$2 == "label" { print $3 }' "$table" | sort -r | paste -sd ' ')"
stop "$tarnix_pid"
tarnix_pid=""

finish
