#!/usr/bin/env bash
# Builds Tarnix and starts it. Set TARNIX_CODEPAGE (for example 1251) to choose the code page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build/app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build build/app -j "$(nproc)" --target tarnix
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Tarnix is built (build/app/app/tarnix), but this session has no display to show its window on."
  exit 1
fi
exec build/app/app/tarnix "$@"
