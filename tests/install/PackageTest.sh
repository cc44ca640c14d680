#!/usr/bin/env bash
# Builds the Debian package as a Debian build would, hardened, in a folder of its own, and checks
# what a user would get from it: the file name, the control fields, exactly the expected files, a
# stripped and hardened program, and no lintian error or warning.
# Usage: PackageTest.sh BUILD_DIR ARTIFACT_DIR   (BUILD_DIR gives the version and the compiler)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build_dir=$1
artifact_dir=$2
# Kept between runs, so that a second run only rebuilds what changed.
package_build=$artifact_dir/build
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }

version=$(cached CPACK_PACKAGE_VERSION)
[ -n "$version" ] || version=$(cached CMAKE_PROJECT_VERSION)
arch=$(dpkg --print-architecture)
deb=$artifact_dir/tarnix_${version}_${arch}.deb

mkdir -p "$artifact_dir"
find "$artifact_dir" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
if ! CXX=$(cached CMAKE_CXX_COMPILER) "$here/../../desktop/debian/build-package.sh" "$package_build" "$artifact_dir" \
    >"$artifact_dir/build-package.log" 2>&1; then
  tail -n 40 "$artifact_dir/build-package.log" >&2
  echo "FAIL: desktop/debian/build-package.sh" >&2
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
for package in libqt6widgets6 qt6-wayland qt6-translations-l10n; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

expected=$(sort <<'LIST'
/usr/bin/tarnix
/usr/share/applications/org.tarnix.Tarnix.desktop
/usr/share/bash-completion/completions/tarnix
/usr/share/doc/tarnix/changelog.gz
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
gzip -t "$unpacked/usr/share/doc/tarnix/changelog.gz" 2>/dev/null || fail "the changelog is not gzip"

# Hardened as dpkg-buildflags makes it: read-only relocations, bound at start.
dynamic=$(readelf -d "$unpacked/usr/bin/tarnix")
readelf -lW "$unpacked/usr/bin/tarnix" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
grep -Eq '\(FLAGS(_1)?\).*\<(BIND_NOW|NOW)\>' <<<"$dynamic" || fail "the program is not linked with -z now"

# Warnings fail as errors do; infos and pedantic notes are listed, except that the hardening
# infos fail too, since they are the only word on the fortified calls.
lintian --tag-display-limit 0 --display-info --pedantic "$deb" >"$artifact_dir/lintian.log" 2>&1
cat "$artifact_dir/lintian.log"
grep -Eq '^[EW]: ' "$artifact_dir/lintian.log" && fail "lintian reports errors or warnings"
grep -Eq '^.: tarnix: hardening-' "$artifact_dir/lintian.log" && fail "lintian finds the program not hardened"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "debian package: all checks passed"
