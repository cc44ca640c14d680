#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what a user would get from it: the file
# name, the control fields, exactly the expected files, a stripped program, and no lintian error.
# Usage: PackageTest.sh BUILD_DIR ARTIFACT_DIR
set -uo pipefail

build_dir=$1
artifact_dir=$2
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

version=$(sed -n 's/^CPACK_PACKAGE_VERSION:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$artifact_dir/tarnix_${version}_${arch}.deb

rm -rf "$artifact_dir"
mkdir -p "$artifact_dir"
if ! (cd "$build_dir" && cpack -G DEB -B "$artifact_dir") >"$artifact_dir/cpack.log" 2>&1; then
  cat "$artifact_dir/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$artifact_dir" && echo *.deb)" >&2
  exit 1
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tarnix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture), not $arch"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
depends=$(field Depends)
# The Wayland plugin is named by hand; the Qt libraries come from dpkg-shlibdeps.
for package in libqt6widgets6 qt6-wayland; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

expected=$(sort <<'LIST'
/usr/bin/tarnix
/usr/share/applications/org.tarnix.Tarnix.desktop
/usr/share/doc/tarnix/changelog.Debian.gz
/usr/share/doc/tarnix/copyright
/usr/share/icons/hicolor/128x128/apps/org.tarnix.Tarnix.png
/usr/share/icons/hicolor/16x16/apps/org.tarnix.Tarnix.png
/usr/share/icons/hicolor/256x256/apps/org.tarnix.Tarnix.png
/usr/share/icons/hicolor/32x32/apps/org.tarnix.Tarnix.png
/usr/share/icons/hicolor/48x48/apps/org.tarnix.Tarnix.png
/usr/share/icons/hicolor/64x64/apps/org.tarnix.Tarnix.png
/usr/share/icons/hicolor/scalable/apps/org.tarnix.Tarnix.svg
/usr/share/man/man1/tarnix.1.gz
/usr/share/metainfo/org.tarnix.Tarnix.metainfo.xml
LIST
)
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
[ "$actual" = "$expected" ] || fail "package contents differ from the expected list:
$(diff <(echo "$expected") <(echo "$actual"))"

unpacked=$artifact_dir/unpacked
dpkg-deb --extract "$deb" "$unpacked"
file -b "$unpacked/usr/bin/tarnix" | grep -q ', stripped' || fail "the program is not stripped: $(file -b "$unpacked/usr/bin/tarnix")"
gzip -t "$unpacked/usr/share/man/man1/tarnix.1.gz" 2>/dev/null || fail "the man page is not gzip"
gzip -t "$unpacked/usr/share/doc/tarnix/changelog.Debian.gz" 2>/dev/null || fail "the changelog is not gzip"

lintian --tag-display-limit 0 -I "$deb" >"$artifact_dir/lintian.log" 2>&1
cat "$artifact_dir/lintian.log"
grep -q '^E: ' "$artifact_dir/lintian.log" && fail "lintian reports errors"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "debian package: all checks passed"
