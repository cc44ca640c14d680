#!/usr/bin/env bash
# Start-up time to the first shown window, and peak memory, of Tarnix beside a bare Qt window
# program, in one run, under Xvfb and openbox.
# Usage: bench/StartupBench.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
tarnix=$build/app/tarnix
bare=$build/bench/bare_window

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
display_file=$(mktemp)
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '\n' <"$display_file")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Launches a program, waits until its window is visible, prints its peak memory, ends it.
launch=$(mktemp)
cat >"$launch" <<'LAUNCH'
"$@" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
peak=$(awk '/VmHWM/{print $2}' /proc/$pid/status)
kill "$pid"; wait "$pid" 2>/dev/null
echo "$peak"
LAUNCH

hyperfine --warmup 3 --runs 20 -N --style basic \
  "bash $launch $tarnix" "bash $launch $bare" 2>&1 | grep -v '^ *$' || true

median_peak() {
  for _ in $(seq 7); do bash "$launch" "$1"; done | sort -n | sed -n 4p
}
t=$(median_peak "$tarnix")
b=$(median_peak "$bare")
echo "Peak memory (VmHWM, median of 7): tarnix ${t} kB, bare Qt window ${b} kB, ratio $(awk -v t="$t" -v b="$b" 'BEGIN{printf "%.2f", t/b}')"
