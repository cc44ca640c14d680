# Sourced, also by scripts under set -e. A Wayland desktop of our own: weston with its X11
# backend, nested in an Xvfb of our own, so that xdotool drives weston's seat through the X
# server. Parallel runs never collide: Xvfb numbers its display itself, and weston's socket
# lives in a runtime folder of this run's own.
# start_weston_session LOG_DIR exports DISPLAY, XDG_RUNTIME_DIR and WAYLAND_DISPLAY and returns
# once weston's shell is up; stop_weston_session ends both (call it from the caller's EXIT trap).
source "$(dirname "${BASH_SOURCE[0]}")/XSession.sh"

weston_session_pids=()
weston_runtime_dir=""

stop_weston_session() {
  local pid
  for pid in "${weston_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${weston_session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  weston_session_pids=()
  stop_x_session
  [ -n "$weston_runtime_dir" ] && rm -rf "$weston_runtime_dir"
  weston_runtime_dir=""
}

scene_graph() { timeout 5 weston-debug scene-graph 2>/dev/null; }
shell_ready() { scene_graph | grep -q 'background for output' && echo yes; }

start_weston_session() {
  local logs=$1
  start_xvfb "$logs" || return 1
  weston_runtime_dir=$(mktemp -d /tmp/tarnix-weston.XXXXXX)
  chmod 700 "$weston_runtime_dir"
  export XDG_RUNTIME_DIR=$weston_runtime_dir WAYLAND_DISPLAY=tarnix-e2e
  weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug \
    --width=1000 --height=700 >"$logs/weston.log" 2>&1 &
  weston_session_pids+=($!)
  poll_until 30 yes shell_ready || { echo "weston did not start" >&2; tail -n 20 "$logs/weston.log" >&2; return 1; }
  # Weston's output is an X window; the pointer's places below are in its coordinates.
  weston_x_window=$(xdotool search --classname '^weston' | head -n 1)
  [ -n "$weston_x_window" ] || { echo "weston's output window is not on $DISPLAY" >&2; return 1; }
  read -r weston_x weston_y < <(xwininfo -id "$weston_x_window" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
}

# toplevel_box APP_ID: where weston shows that client's window, "X1 Y1 X2 Y2", or nothing.
toplevel_box() {
  scene_graph | awk -v id="of $1," '
    index($0, "role xdg_toplevel") && index($0, id) { found = 1; next }
    found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }'
}

# pointer_to X Y: the pointer to a place of weston's output. Weston follows the X pointer from
# where it entered its window, so the pointer first goes to the output's corner.
pointer_to() {
  xdotool mousemove --sync "$weston_x" "$weston_y"
  xdotool mousemove --sync $((weston_x + $1)) $((weston_y + $2))
}
