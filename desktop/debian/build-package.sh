#!/bin/sh
# Builds the Debian package the way a Debian build does: in a build folder of its own, with the
# hardening flags from dpkg-buildflags (fortified libc calls, stack protector, read-only
# relocations bound at start) and no build type of CMake's on top, then CPack. A developer's
# build keeps CMake's flags, so its warnings and -Werror stay as they are.
# Usage: build-package.sh BUILD_DIR OUTPUT_DIR [GENERATORS]   (CXX in the environment picks the
# compiler; GENERATORS is CPack's list, DEB unless given: "DEB;RPM" makes the RPM of the same build)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
mkdir -p "$1" "$2"
build_dir=$(cd "$1" && pwd)
output_dir=$(cd "$2" && pwd)

# From the source folder, which dpkg-buildflags maps out of the debug information.
cd "$source_dir"
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"

# CMake never reads CPPFLAGS, which carries _FORTIFY_SOURCE; the flags are given on the command
# line rather than through the environment, so a folder configured before takes them too. Its
# cache goes first: were the compiler another, CMake would drop the cache after reading them and
# take CXXFLAGS alone from the environment. The objects stay, so the build is still incremental.
rm -f "$build_dir/CMakeCache.txt"
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DTARNIX_BENCH=OFF \
  ${CXX:+-DCMAKE_CXX_COMPILER="$CXX"} \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build "$build_dir" -j "$(nproc)"
cd "$build_dir"
cpack -G "${3:-DEB}" -B "$output_dir"
