#!/usr/bin/env bash
# Builds Tarnix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build build/release -j "$(nproc)"
echo "The conversion core is built, but Tarnix has no window yet, so there is nothing to start."
exit 1
