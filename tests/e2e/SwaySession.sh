# Sourced. A headless sway of our own: its own runtime directory, so its Wayland and IPC sockets
# never meet those of a parallel run. Sway will not run as root, so under root it and every
# Wayland client run as nobody; otherwise as the caller. Whatever of the checkout they need is
# copied into the runtime directory first: the checkout may be closed to nobody (a clone under a
# private folder), and the test should not depend on where it lives.
# start_sway_session ARTIFACT_DIR returns once sway has an output; session_copy FILE copies a
# file into the session for its user and prints where; as_user runs a command as that user in
# the session; stop_sway_session ends sway and removes the runtime directory (call it from the
# caller's EXIT trap).
source "$(dirname "${BASH_SOURCE[0]}")/PollUntil.sh"

sway_pid=""
keyboard_pid=""
sway_runtime=""
sway_user_ids=()
[ "$(id -u)" -eq 0 ] && sway_user_ids=(65534 65534)

# as_user [VAR=VALUE...] COMMAND [ARG...]: a clean environment, so that nothing of the caller's
# (DISPLAY above all) lets a client reach some other display. The sanitizers' settings pass.
# For a command in the background, "${user_prefix[@]}" COMMAND & makes $! the command itself
# (setpriv and env exec it), where a function would leave the pid of a subshell.
user_prefix=()
set_user_prefix() {
  local name
  user_prefix=()
  [ ${#sway_user_ids[@]} -gt 0 ] &&
    user_prefix=(setpriv --reuid="${sway_user_ids[0]}" --regid="${sway_user_ids[1]}" --clear-groups)
  user_prefix+=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$sway_runtime/home" XDG_RUNTIME_DIR="$sway_runtime"
    SWAYSOCK="$sway_runtime/sway.sock")
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && user_prefix+=("$name=${!name}")
  done
  [ -n "${sway_display:-}" ] && user_prefix+=(WAYLAND_DISPLAY="$sway_display")
  return 0
}
as_user() { "${user_prefix[@]}" "$@"; }

sway_state() { kill -0 "$sway_pid" 2>/dev/null && echo running || echo gone; }
stop_sway_session() {
  if [ -n "$keyboard_pid" ]; then
    kill "$keyboard_pid" 2>/dev/null
    wait "$keyboard_pid" 2>/dev/null
    keyboard_pid=""
  fi
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null
    poll_until 10 gone sway_state ||
      kill -KILL "$sway_pid" 2>/dev/null
    wait "$sway_pid" 2>/dev/null
    sway_pid=""
  fi
  # Clients that outlived sway would keep files open in the directory; they have lost their
  # display and end on their own, the removal does not wait for them.
  [ -n "$sway_runtime" ] && rm -rf "$sway_runtime"
  sway_runtime=""
}

sway_outputs() { as_user swaymsg -t get_outputs -r | jq -r '[.[] | select(.active)] | length'; }
keyboards() { as_user swaymsg -t get_inputs -r | jq '[.[] | select(.type == "keyboard")] | length'; }
wayland_socket() { find "$sway_runtime" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1; }

# session_copy FILE: a copy of FILE in the session's own folder, owned by the session's user
# and with FILE's modes; prints the copy's path.
session_copy() {
  local copy
  copy="$sway_runtime/files/$(basename "$1")"
  mkdir -p "$sway_runtime/files" && cp --preserve=mode "$1" "$copy" || return 1
  if [ ${#sway_user_ids[@]} -gt 0 ]; then
    chown "${sway_user_ids[0]}:${sway_user_ids[1]}" "$sway_runtime/files" "$copy" || return 1
  fi
  echo "$copy"
}

start_sway_session() {
  local artifacts=$1 config
  mkdir -p "$artifacts"
  sway_runtime=$(mktemp -d "${TMPDIR:-/tmp}/tarnix-sway.XXXXXX") || return 1
  mkdir "$sway_runtime/home"
  if [ ${#sway_user_ids[@]} -gt 0 ]; then
    chown -R "${sway_user_ids[0]}:${sway_user_ids[1]}" "$sway_runtime"
  fi
  chmod 0700 "$sway_runtime"
  sway_display=""
  set_user_prefix
  # A TMPDIR of the caller's own may be closed to that user as well.
  as_user test -w "$sway_runtime" ||
    { echo "$sway_runtime cannot be reached by uid ${sway_user_ids[0]:-$(id -u)}" >&2; return 1; }
  # Nothing but the compositor: no bar, no Xwayland, no key bindings that typing could hit.
  printf '%s\n' 'xwayland disable' 'output * resolution 1024x768' >"$artifacts/sway.config"
  config=$(session_copy "$artifacts/sway.config") || return 1
  as_user test -r "$config" || { echo "$config cannot be read by uid ${sway_user_ids[0]:-$(id -u)}" >&2; return 1; }

  "${user_prefix[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$config" >"$artifacts/sway.log" 2>&1 &
  sway_pid=$!
  # The IPC socket comes after the Wayland one, and the output after both.
  poll_until 30 1 sway_outputs || { echo "sway did not start: $polled" >&2; tail -n 20 "$artifacts/sway.log" >&2; return 1; }
  sway_display=$(wayland_socket)
  [ -n "$sway_display" ] || { echo "sway made no Wayland socket in $sway_runtime" >&2; return 1; }
  set_user_prefix

  # A keyboard on the seat for the whole session, as a desktop has. Without one the seat has
  # none until wtype adds its own: only then does a client ask for a wl_keyboard, and the first
  # key, sent meanwhile, reaches nobody (the client sees it only as held down on entry). A wtype
  # that types nothing holds its keyboard for as long as it sleeps.
  "${user_prefix[@]}" wtype -s 600000 >"$artifacts/keyboard.log" 2>&1 &
  keyboard_pid=$!
  poll_until 30 1 keyboards || { echo "no keyboard on the seat: $polled" >&2; return 1; }
}
