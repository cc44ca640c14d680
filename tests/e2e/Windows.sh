# Sourced. Finding the program's windows and using openbox's frame around them.

# shown_window TITLE_PATTERN: the first mapped window whose title matches, or nothing.
shown_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(shown_window "$1")" ] && echo yes || echo no; }

# client_origin WINDOW: the screen position of the window's client area, "X Y".
client_origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }

# frame_extents WINDOW: the frame's left, right, top and bottom widths, "L R T B".
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','; }

# pointer_to X Y: moves the pointer there and returns once it is there. xdotool's --sync waits
# for a motion, which a move to where the pointer already is never makes (it gives up after 15 s).
pointer_to() {
  [ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd ' ')" == "$1 $2" ] && return
  xdotool mousemove --sync "$1" "$2"
}

# click_close_box WINDOW CLIENT_WIDTH: openbox puts the close box at the right end of the title bar.
click_close_box() {
  local x y l r t b
  read -r x y < <(client_origin "$1")
  read -r l r t b < <(frame_extents "$1")
  pointer_to $((x + $2 + r - 11)) $((y - t + 9))
  xdotool click 1
}

# wm_round_trip: returns once openbox has handled all that reached it before. Until then a click
# may still be held under openbox's own button grab (it focuses and raises the window first, then
# lets the click through), and a change of the keyboard map may still have it regrabbing its
# keys; keys sent meanwhile overtake the click or are lost. Openbox answers a change of the
# number of desktops, so that is the round trip.
wm_round_trip() {
  local desktops=$(($(xdotool get_num_desktops) == 4 ? 5 : 4))
  xdotool set_num_desktops "$desktops"
  poll_until 10 "$desktops" xdotool get_num_desktops || echo "openbox did not answer within 10 s" >&2
}

# window_icon WINDOW: the window's _NET_WM_ICON, one value a line: width, height, then ARGB
# pixels, for each icon it carries; nothing when it has none.
window_icon() { xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n'; }

# icon_pixels_differing ICON PNG: how many pixels of the first icon in ICON (as window_icon
# gives it) differ from the PNG. Qt takes the pixels through premultiplied alpha, so the colours
# of nearly transparent pixels may differ a little.
icon_pixels_differing() {
  local width height
  read -r width height < <(head -n 2 <<<"$1" | paste -sd ' ')
  paste <(tail -n +3 <<<"$1" | head -n $((${width:-0} * ${height:-0}))) \
        <(convert "$2" -depth 8 rgba:- | od -An -v -tu1 -w4) | awk '
    function off(x, y) { return x > y ? x - y : y - x }
    NF != 5 { bad++; next }
    { a = int($1 / 16777216); r = int($1 / 65536) % 256; g = int($1 / 256) % 256; b = $1 % 256
      if (off(a, $5) > 2 || ($5 >= 64 && (off(r, $2) > 4 || off(g, $3) > 4 || off(b, $4) > 4))) bad++ }
    END { print bad + 0 }'
}

# answer_error_box NAME MAIN_TITLE: the program's error box, captioned with its name, appears with
# no main window beside it, takes the focus, and is answered with Return, as a user answers it.
answer_error_box() {
  local name=$1 main_title=$2 box
  if expect "$name: the error box appears" yes window_shown '^tarnix$'; then
    box=$(shown_window '^tarnix$')
    check "$name: no main window beside the box" "no" "$(window_shown "$main_title")"
    xdotool windowactivate --sync "$box" 2>/dev/null
    expect "$name: the box has the focus" "$box" xdotool getactivewindow
    xdotool key Return
  fi
}
