#!/usr/bin/env bash
# The installed program, not the build's, started in an X server of its own under openbox: its
# window comes up with the class the desktop entry names and with the installed icon, and the
# close box ends it cleanly.
# Usage: InstalledWindowTest.sh STAGING_ROOT ARTIFACT_DIR
set -uo pipefail
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
source "$e2e/Checks.sh"
source "$e2e/XSession.sh"
source "$e2e/Windows.sh"
root=$1
artifacts=$2
tarnix=$root/usr/bin/tarnix
desktop=$root/usr/share/applications/org.tarnix.Tarnix.desktop

tarnix_pid=""
cleanup() { [ -n "$tarnix_pid" ] && kill "$tarnix_pid" 2>/dev/null; stop_x_session; }
trap cleanup EXIT
start_x_session "$artifacts" || { echo "FAIL: no X session"; exit 1; }

TARNIX_CODEPAGE=1251 QT_QPA_PLATFORM=xcb "$tarnix" >"$artifacts/tarnix.log" 2>&1 &
tarnix_pid=$!
title='^Tarnix  v1\.3'
if ! poll_until 20 yes window_shown "$title"; then
  echo "FAIL: the installed program shows no window titled $title"
  cat "$artifacts/tarnix.log"
  exit 1
fi
window=$(shown_window "$title")

# The dock and the task switcher match the window to the desktop entry by its class.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
check "WM_CLASS" "\"tarnix\", \"$startup_class\"" "$wm_class"

# The window's icon is the installed theme icon of the size the program carries: the property
# holds width, height and ARGB pixels for each icon, and the first one is compared.
icon=$(window_icon "$window")
check "the window has an icon" "yes" "$([ -n "$icon" ] && echo yes || echo "no: $(xprop -id "$window" _NET_WM_ICON)")"
read -r icon_width icon_height < <(head -n 2 <<<"$icon" | paste -sd ' ')
icon_png=$root/usr/share/icons/hicolor/${icon_width:-0}x${icon_height:-0}/apps/org.tarnix.Tarnix.png
check "an installed icon of the window icon's size ${icon_width:-?}x${icon_height:-?}" "yes" \
  "$([ -f "$icon_png" ] && echo yes || echo "no: $(cd "$root/usr/share/icons/hicolor" && echo */)")"
if [ -f "$icon_png" ]; then
  mismatches=$(icon_pixels_differing "$icon" "$icon_png")
  check "window icon pixels that differ from ${icon_png#"$root"}" "0" "$mismatches"
fi

client_width=$(xwininfo -id "$window" | awk '/^ *Width:/{print $2}')
click_close_box "$window" "$client_width"
wait_for_exit "$tarnix_pid" 10
check "the close box ends the installed program" "exit 0" "$ended"
tarnix_pid=""

finish
