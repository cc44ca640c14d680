# Sourced. Finding the program's windows and using openbox's frame around them.

# shown_window TITLE_PATTERN: the first mapped window whose title matches, or nothing.
shown_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(shown_window "$1")" ] && echo yes || echo no; }

# client_origin WINDOW: the screen position of the window's client area, "X Y".
client_origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }

# frame_extents WINDOW: the frame's left, right, top and bottom widths, "L R T B".
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','; }

# click_close_box WINDOW CLIENT_WIDTH: openbox puts the close box at the right end of the title bar.
click_close_box() {
  local x y l r t b
  read -r x y < <(client_origin "$1")
  read -r l r t b < <(frame_extents "$1")
  xdotool mousemove --sync $((x + $2 + r - 11)) $((y - t + 9)) click 1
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
