#!/usr/bin/env bash
# Start-up time to the first shown window, and peak memory, of Tarnix beside a bare Qt window
# program, in one run, under Xvfb and openbox.
# Usage: bench/StartupBench.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
tarnix=$build/app/tarnix
bare=$build/bench/bare_window

source tests/e2e/XSession.sh
logs=$(mktemp -d)
trap 'stop_x_session; rm -rf "$logs"' EXIT
start_x_session "$logs"

# Launches a program, waits until its window is visible, prints its peak memory, ends it.
launch=$logs/launch.sh
cat >"$launch" <<'LAUNCH'
"$@" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
peak=$(awk '/VmHWM/{print $2}' /proc/$pid/status)
kill "$pid"; wait "$pid" 2>/dev/null
echo "$peak"
LAUNCH

hyperfine --warmup 3 --runs 20 -N --style basic \
  "bash $launch $tarnix" "bash $launch $bare" "bash $launch $bare --line-edit" 2>&1 | grep -v '^ *$' || true

median_peak() {
  for _ in $(seq 7); do bash "$launch" "$@"; done | sort -n | sed -n 4p
}
t=$(median_peak "$tarnix")
b=$(median_peak "$bare")
l=$(median_peak "$bare" --line-edit)
ratio() { awk -v t="$1" -v b="$2" 'BEGIN{printf "%.2f", t/b}'; }
echo "Peak memory (VmHWM, median of 7): tarnix ${t} kB, bare Qt window ${b} kB, ratio $(ratio "$t" "$b");" \
  "the window with a line edit ${l} kB, ratio $(ratio "$t" "$l")"
