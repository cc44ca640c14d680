#!/usr/bin/env bash
# Every way the real program ends, in a real X server under openbox: each must return its exit
# code, never die of a signal (a crash at shutdown included) or hang.
# Usage: ExitPathsTest.sh TARNIX_BINARY CLIPBOARD_MANAGER ARTIFACT_DIR [--address-sanitizer]
# With --address-sanitizer the rows under a memory limit are skipped: the sanitizer reserves
# terabytes of address space, so the program cannot start under any limit.
set -uo pipefail
here=$(dirname "$0")
source "$here/Checks.sh"
source "$here/XSession.sh"
source "$here/Windows.sh"
tarnix=$1
clipboard_manager=$2
artifacts=$3
memory_limits=yes
[ "${4:-}" == --address-sanitizer ] && memory_limits=no

pid=""
manager=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  stop_x_session
}
trap cleanup EXIT
start_x_session "$artifacts" || { echo "FAIL: no X session"; exit 1; }
main_title='^Tarnix  v1\.3'

# run_tarnix LOG_NAME: starts the program as $pid. Its stack limit is pinned, since a thread's
# stack is that size, and the memory limits below are chosen against it.
run_tarnix() {
  (ulimit -s 8192 && TARNIX_CODEPAGE=1251 exec "$tarnix") >"$artifacts/$1.log" 2>&1 &
  pid=$!
}

# await_window ROW: the main window in $window, or a failure and no window.
await_window() {
  window=""
  expect "$1: the window appears" yes window_shown "$main_title" && window=$(shown_window "$main_title")
}

# sanitizer_reports LOG_NAME: how many reports the sanitizers left in the log. AddressSanitizer
# ends a process with exit code 1 unless told to abort, so exit code 1 alone proves nothing.
sanitizer_reports() { grep -cE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$artifacts/$1.log"; }

# close_and_wait WINDOW SECONDS: the close box, when there is a window, then how the program
# ended in $ended, and in $took how many ms that took.
close_and_wait() {
  local started=${EPOCHREALTIME/[.,]/}
  [ -n "$1" ] && click_close_box "$1" 435
  wait_for_exit "$pid" "$2"
  took=$(((${EPOCHREALTIME/[.,]/} - started) / 1000))
  pid=""
}

# vm_size_at_rest PID: the process's address space in kB, once it has stopped growing.
vm_size() { awk '/^VmSize:/ { print $2 }' "/proc/$1/status"; }
vm_size_at_rest() {
  local before now
  now=$(vm_size "$1")
  for _ in {1..25}; do
    before=$now
    sleep 0.2
    now=$(vm_size "$1")
    [ "$now" == "$before" ] && break
  done
  echo "$now"
}

# limit_address_space PID KB|unlimited: the limit ulimit -v sets, on the running program once
# it is at rest. Set at its start, the limit would bear on how it starts too: short of room for
# a thread's 64 MB malloc arena, glibc now and then does without it, and the program has that
# much more room. Only the soft limit, which can be lifted again.
limit_address_space() {
  if [ "$2" == unlimited ]; then prlimit --pid "$1" --as=unlimited:; else prlimit --pid "$1" --as=$(($2 * 1024)):; fi
}

clipboard_text() { timeout 5 xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null; }
clipboard_hex() { clipboard_text | od -An -tx1 | tr -d ' \n'; }
ansi='text/plain;charset=windows-1251'
# Whether the program holds the clipboard: only it offers the code page's own format.
offers_ansi() { timeout 5 xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -cxF "$ansi"; }
clipboard_size() { timeout 5 xclip -selection clipboard -o 2>/dev/null | wc -c; }
# keeps_text FILE: whether the program still has FILE's text, as the bytes of its own format.
keeps_text() { timeout 5 xclip -selection clipboard -o -t "$ansi" 2>/dev/null | cmp -s - "$1" && echo yes || echo no; }

# The close box: exit code 0.
run_tarnix close-box
await_window "close box"
close_and_wait "$window" 10
check "close box: how the program ended" "exit 0" "$ended"

# The close box with little memory to spare: the teardown must make do with what the program
# already holds, with no room for a thread's 8 MB stack. Half of that is left.
if [ "$memory_limits" == no ]; then
  echo "SKIP: close box under a memory limit: AddressSanitizer reserves more address space than a limit allows"
else
  run_tarnix memory-limit
  await_window "memory limit"
  if [ -n "$window" ]; then
    at_rest=$(vm_size_at_rest "$pid")
    limit_address_space "$pid" $((at_rest + 4096))
  fi
  close_and_wait "$window" 10
  check "close box under a memory limit 4 MB above the ${at_rest:-?} kB at rest: how the program ended" "exit 0" "$ended"
fi

# A setting that names no code page: an error box captioned with the program's name, no main
# window, and exit code 1 once the user has answered the box.
TARNIX_CODEPAGE=klingon "$tarnix" >"$artifacts/bad-setting.log" 2>&1 &
pid=$!
answer_error_box "bad setting" "$main_title"
wait_for_exit "$pid" 10
check "bad setting: how the program ended" "exit 1" "$ended"
check "bad setting: sanitizer reports" 0 "$(sanitizer_reports bad-setting)"

# Closed with text on the clipboard while a clipboard manager runs: Qt asks the manager to take
# the text and serves it while it waits, up to 5 s. A manager that answers within that gets the
# text; one that never answers is waited for all 5 s; neither changes the exit code.
for delay in 4000 never; do
  row="clipboard manager answering after $delay ms"
  [ "$delay" == never ] && row="clipboard manager that never answers"
  saved="$artifacts/manager-$delay"
  rm -f "$saved".*
  "$clipboard_manager" "$delay" "$saved" >"$saved.out" 2>"$saved.err" &
  manager=$!
  expect "$row: the manager runs" ready cat "$saved.out"
  run_tarnix "manager-$delay"
  await_window "$row"
  if [ -n "$window" ]; then
    # Typing into Edit1, which has the focus, puts the text's UTF-8 bytes on the clipboard.
    xdotool windowactivate --sync "$window" 2>/dev/null
    xdotool type --delay 50 'Tarnix'
    expect "$row: the typed text is on the clipboard" Tarnix clipboard_text
  fi
  on_clipboard=$(clipboard_hex)
  close_and_wait "$window" 15
  check "$row: how the program ended" "exit 0" "$ended"
  if [ "$delay" == never ]; then
    check "$row: the program waited the manager's 5 s" yes "$( ((took >= 5000)) && echo yes || echo "no, it ended after $took ms")"
  else
    check "$row: what the manager saved" "$on_clipboard" "$(od -An -tx1 "$saved.text" 2>/dev/null | tr -d ' \n')"
    check "$row: both formats offered to it" 2 "$(grep -cxF -e UTF8_STRING -e "$ansi" "$saved.targets" 2>/dev/null)"
  fi
  kill "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
  manager=""
done

# Out of memory while Qt converts 10 MB of pasted text for a reader of the clipboard: the reader
# goes without, but the program carries on with the text, still works, and closes as usual; a
# box that reports the failure may come, and once answered the program goes on. The limit, set
# once the paste has settled, leaves 4 MB, where no 10 MB copy fits however the program makes
# it; it is lifted once the reader is done. glibc keeps the blocks the paste freed for later
# ones, room that no limit on the address space sees, unless each block is a mapping of its
# own, given back when it is freed: hence the mmap threshold.
if [ "$memory_limits" == no ]; then
  echo "SKIP: out of memory while serving the clipboard: AddressSanitizer reserves more address space than a limit allows"
else
  row="out of memory for a reader"
  seq 1000000000 1000999999 | tr -d '\n' >"$artifacts/pasted.txt"  # 10,000,000 bytes
  xclip -selection clipboard -i "$artifacts/pasted.txt" >/dev/null 2>&1  # it stays to serve the paste
  expect "$row: the text to paste is on the clipboard" 10000000 clipboard_size
  MALLOC_MMAP_THRESHOLD_=131072 run_tarnix reader-out-of-memory
  await_window "$row"
  if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null
    read -r cx cy < <(client_origin "$window")
    pointer_to $((cx + 50)) $((cy + 34))
    xdotool click 1
    wm_round_trip
    xdotool key ctrl+v
    expect "$row: the pasted text goes to the clipboard" 1 offers_ansi
    held=$(vm_size_at_rest "$pid")
    limit_address_space "$pid" $((held + 4096))
    timeout 5 xclip -selection clipboard -o -t UTF8_STRING >"$artifacts/reader.out" 2>"$artifacts/reader.err"
    limit_address_space "$pid" unlimited
    read_bytes=$(wc -c <"$artifacts/reader.out")
    # Else the limit left room for the conversion, and the row shows nothing.
    check "$row: the reader under a limit of $((held + 4096)) kB got less than the text" yes \
      "$( ((read_bytes < 10000000)) && echo yes || echo "no, all $read_bytes bytes")"
    # A box asked for by then is up once the program has served a later request and openbox has
    # handled what came before.
    offers_ansi >/dev/null
    wm_round_trip
    if [ "$(window_shown '^tarnix$')" == yes ]; then
      xdotool windowactivate --sync "$(shown_window '^tarnix$')" 2>/dev/null
      xdotool key Return
      expect "$row: the box is answered" no window_shown '^tarnix$'
      xdotool windowactivate --sync "$window" 2>/dev/null
    fi
    expect "$row: the pasted text is still there" yes keeps_text "$artifacts/pasted.txt"
    xdotool key ctrl+a
    xdotool type --delay 50 'ok'
    expect "$row: typing still reaches the clipboard" 6f6b clipboard_hex
    [ "$(process_state "$pid")" == gone ] && window=""
  fi
  close_and_wait "$window" 10
  check "$row: how the program ended" "exit 0" "$ended"
  rm -f "$artifacts/pasted.txt"
fi

# The X connection lost: the window manager's force quit kills the client (xdotool and xkill
# both by XKillClient), or the X server goes away. Qt then ends the process with exit(1) from
# inside its event loop, and the program must end with that code, not crash tearing down what
# Qt has already left, nor die of SIGPIPE when Qt was still writing to the connection as it
# closed (a bare Qt window does, now and then). After the server, the rows that follow get a
# fresh session.
for lost in "X server killed" "xdotool windowkill" "xkill"; do
  run_tarnix "${lost// /-}"
  await_window "$lost"
  if [ -n "$window" ]; then
    case $lost in
      "X server killed") kill_x_server ;;
      "xdotool windowkill") xdotool windowkill "$window" ;;
      xkill) xkill -id "$window" >/dev/null ;;
    esac
  fi
  wait_for_exit "$pid" 10
  check "$lost: how the program ended" "exit 1" "$ended"
  check "$lost: sanitizer reports" 0 "$(sanitizer_reports "${lost// /-}")"
  pid=""
  if [ "$lost" == "X server killed" ]; then
    stop_x_session
    start_x_session "$artifacts/after-x-server" || { echo "FAIL: no X session after the server was killed"; exit 1; }
  fi
done

# No display at all: one line on standard error, exit code 1. The sanitizers' settings stay, as
# they say nothing about displays.
sanitizer_settings=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && sanitizer_settings+=("$name=${!name}")
done
timeout -s KILL 10 env -i "${sanitizer_settings[@]}" "$tarnix" >"$artifacts/no-display.out" 2>"$artifacts/no-display.err"
check "no display: how the program ended" "exit 1" "$(describe_status $?)"
check "no display: lines on standard error" "1" "$(wc -l <"$artifacts/no-display.err")"
check "no display: nothing on standard output" "0" "$(wc -c <"$artifacts/no-display.out")"

finish
