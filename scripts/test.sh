#!/usr/bin/env bash
# Builds Tarnix as a user would, then runs every test twice: a plain build with g++, then a build
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer, which also runs the fuzzer.
# Both test builds treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs=$(nproc)
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# What users and packagers run: a plain Release configure needs only Qt, and builds whatever
# the compiler warns about.
echo "== default build (Release, the program only)"
cmake -S . -B build/default -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/default -j "$jobs"

echo "== plain build (g++)"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DBUILD_TESTING=ON -DTARNIX_BENCH=ON -DTARNIX_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release -j "$jobs" --output-on-failure

echo "== sanitizer build (clang, ASan + UBSan, fuzzer)"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBUILD_TESTING=ON -DTARNIX_WERROR=ON -DTARNIX_SANITIZE=ON -DTARNIX_FUZZ=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -j "$jobs" --output-on-failure
