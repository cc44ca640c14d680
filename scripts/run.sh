#!/usr/bin/env bash
# Builds Tarnix and starts it. Set TARNIX_CODEPAGE (for example 1251) to choose the code page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build build/release -j "$(nproc)" --target tarnix
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Tarnix is built (build/release/app/tarnix), but this session has no display to show its window on."
  exit 1
fi
exec build/release/app/tarnix
