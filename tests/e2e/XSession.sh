# Sourced, also by scripts under set -e. A display of our own with a window manager on it: Xvfb
# numbers the display itself, so parallel runs never collide, and openbox manages the windows as
# on a desktop.
# start_x_session LOG_DIR exports DISPLAY and returns once openbox manages windows;
# stop_x_session ends both (call it from the caller's EXIT trap). kill_x_server takes the server
# away under its clients; after it, stop_x_session and start_x_session give a fresh session.
source "$(dirname "${BASH_SOURCE[0]}")/PollUntil.sh"

x_session_pids=()
x_server_pid=""

stop_x_session() {
  local pid
  for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${x_session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  x_session_pids=()
  x_server_pid=""
}

# kill_x_server: ends the X server and returns once it is gone; each client finds its connection
# closed, as when the server crashes. TERM rather than KILL, so that it removes its lock and
# socket files, which a crash would leave behind.
kill_x_server() {
  kill "$x_server_pid" 2>/dev/null || true
  wait "$x_server_pid" 2>/dev/null || true
}

managed_clients() { xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# *//p'; }
nudged_clients() { xprop -root -f _E2E_NUDGE 8s -set _E2E_NUDGE 1 && managed_clients; }

# start_xvfb LOG_DIR: the X server alone, with DISPLAY exported; stop_x_session ends it.
start_xvfb() {
  local logs=$1 display_file=$1/display
  mkdir -p "$logs"
  rm -f "$display_file"
  # -noreset: by default the server resets when its last client leaves, as setxkbmap does here
  # before openbox comes, and drops a connection that is still being set up meanwhile.
  Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -noreset 4>"$display_file" 2>"$logs/xvfb.log" &
  x_server_pid=$!
  x_session_pids+=($!)
  poll_until 30 yes bash -c "[ -s '$display_file' ] && echo yes" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$display_file")"
}

start_x_session() {
  local logs=$1 probe probe_window
  start_xvfb "$logs" || return 1
  setxkbmap -layout us || { echo "setxkbmap failed on $DISPLAY" >&2; return 1; }

  openbox >"$logs/openbox.log" 2>&1 &
  x_session_pids+=($!)
  # Openbox names itself before it manages windows: only a window it has taken into its list of
  # clients shows that it does. A window mapped while it starts may wait unmanaged until some
  # other event reaches openbox, so each look at the list comes after a change of a property of
  # the root window, which it watches. The probe leaves again before the caller's windows come.
  poll_until 30 yes bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && echo yes' ||
    { echo "openbox did not start" >&2; return 1; }
  xmessage -name wm-probe -timeout 60 probe 2>"$logs/probe.log" &
  probe=$!
  poll_until 30 yes bash -c 'xdotool search --classname "^wm-probe$" >/dev/null && echo yes' ||
    { echo "the probe window did not come" >&2; kill $probe; return 1; }
  probe_window=$(printf '0x%x' "$(xdotool search --classname '^wm-probe$' | head -n 1)")
  poll_until 30 "$probe_window" nudged_clients || { echo "openbox manages no windows" >&2; kill $probe; return 1; }
  xprop -root -remove _E2E_NUDGE
  kill $probe
  wait $probe 2>/dev/null || true
  poll_until 30 "" managed_clients || { echo "openbox kept the probe window" >&2; return 1; }
}
