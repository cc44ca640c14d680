#!/usr/bin/env bash
# Builds the RPM and the .deb from one hardened build, as desktop/debian/build-package.sh does, and
# checks what a Fedora or openSUSE user would get: the file name, the same files as the .deb, no
# directory of the system's owned, the copyright file as the license, the libraries rpm found in
# the program among the requires, and no rpmlint error.
# Usage: RpmPackageTest.sh BUILD_DIR ARTIFACT_DIR   (BUILD_DIR gives the version and the compiler)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$1
artifact_dir=$2
# Kept between runs, so that a second run only rebuilds what changed.
package_build=$artifact_dir/build
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }

version=$(cached CPACK_PACKAGE_VERSION)
[ -n "$version" ] || version=$(cached CMAKE_PROJECT_VERSION)
rpm_file=$artifact_dir/tarnix-${version}-1.$(rpm --eval '%{_arch}').rpm
deb=$artifact_dir/tarnix_${version}_$(dpkg --print-architecture).deb

mkdir -p "$artifact_dir"
find "$artifact_dir" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
if ! CXX=$(cached CMAKE_CXX_COMPILER) "$source_dir/desktop/debian/build-package.sh" "$package_build" "$artifact_dir" "DEB;RPM" \
    >"$artifact_dir/build-package.log" 2>&1; then
  tail -n 40 "$artifact_dir/build-package.log" >&2
  echo "FAIL: desktop/debian/build-package.sh" >&2
  exit 1
fi
for package in "$rpm_file" "$deb"; do
  if [ ! -f "$package" ]; then
    echo "FAIL: no $(basename "$package"); cpack made: $(cd "$artifact_dir" && echo *.rpm *.deb)" >&2
    exit 1
  fi
done
echo "== $(basename "$rpm_file")"

tag() { rpm -qp --qf "%{$1}" "$rpm_file"; }
[ "$(tag NAME)" = tarnix ] || fail "Name: $(tag NAME)"
[ "$(tag VERSION)" = "$version" ] || fail "Version: $(tag VERSION), not $version"
[ "$(tag RELEASE)" = 1 ] || fail "Release: $(tag RELEASE)"
# The license file says what the package's License tag must: "MIT License" is MIT.
license=$(head -n 1 "$source_dir/LICENSE" | sed 's/ License$//')
[ "$(tag LICENSE)" = "$license" ] || fail "License: $(tag LICENSE), not $license"
[ -z "$(tag PREFIXES 2>/dev/null | grep -v '(none)')" ] || fail "the package is relocatable: $(tag PREFIXES)"

echo "== rpm -qlp"
rpm -qlp "$rpm_file"
# Mode and name of every entry, so that files and the directories the package owns are told apart.
entries=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm_file")
rpm_files=$(awk '$1 !~ /^d/ { print $2 }' <<<"$entries" | sort)
deb_files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
[ "$rpm_files" = "$deb_files" ] || fail "the RPM's files differ from the .deb's (< .deb, > RPM):
$(diff <(echo "$deb_files") <(echo "$rpm_files"))"

# The package owns the directories of its own, those named for it, and none that other packages
# (filesystem, hicolor-icon-theme, man) own beside it.
owned=$(awk '$1 ~ /^d/ { print $2 }' <<<"$entries" | sort)
own=$(while read -r file; do
  dir=$(dirname "$file")
  while [ "$dir" != / ]; do echo "$dir"; dir=$(dirname "$dir"); done
done <<<"$rpm_files" | sort -u | grep -E '/tarnix(/|$)')
[ "$owned" = "$own" ] || fail "the directories the RPM owns are not its own ones (< its own, > owned):
$(diff <(echo "$own") <(echo "$owned"))"

# The copyright file, which carries the program's license and the code-page tables', is the license.
licenses=$(rpm -qp --licensefiles "$rpm_file")
[ "$licenses" = /usr/share/doc/tarnix/copyright ] || fail "the license files are: ${licenses:-none}"

# What both packages hold is the same but for what rpm's own steps redo: the program is stripped
# again and the man page gzipped again.
mkdir -p "$artifact_dir/rpm" "$artifact_dir/deb"
(cd "$artifact_dir/rpm" && rpm2cpio "$rpm_file" | cpio -idm --quiet) || fail "rpm2cpio could not unpack the RPM"
dpkg-deb --extract "$deb" "$artifact_dir/deb"
while read -r file; do
  case $file in
    /usr/bin/tarnix) ;;
    *.gz) cmp -s <(gzip -dc "$artifact_dir/deb$file") <(gzip -dc "$artifact_dir/rpm$file") || fail "$file differs from the .deb's" ;;
    *) cmp -s "$artifact_dir/deb$file" "$artifact_dir/rpm$file" || fail "$file differs from the .deb's" ;;
  esac
done < <(comm -12 <(echo "$deb_files") <(echo "$rpm_files"))
program=$artifact_dir/rpm/usr/bin/tarnix
file -b "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file -b "$program")"

echo "== rpm -qRp"
requires=$(rpm -qRp "$rpm_file")
echo "$requires"
# rpm's own generator found them: each library the program is linked with is required.
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  grep -Fqx -e "$library()" -e "$library()(64bit)" <<<"$requires" || fail "Requires lacks $library, which the program needs"
done
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6; do
  grep -Fqx -e "$library()" -e "$library()(64bit)" <<<"$requires" || fail "Requires lacks $library"
done
# The Wayland plugin is loaded at run time, so rpm cannot see it: named by hand, as for Debian.
grep -Fqx '(qt6-qtwayland or qt6-wayland)' <<<"$requires" || fail "Requires lacks the Wayland plugin's package"

echo "== rpmlint"
rpmlint -c "$source_dir/desktop/rpm/rpmlint.toml" "$rpm_file" >"$artifact_dir/rpmlint.log" 2>&1
cat "$artifact_dir/rpmlint.log"
grep -Eq '^[^ ]+: E: ' "$artifact_dir/rpmlint.log" && fail "rpmlint reports errors"
grep -q ' packages and .* specfiles checked' "$artifact_dir/rpmlint.log" || fail "rpmlint did not check the package"
# Warnings fail, but for two that a distribution's own rpmlint does not give:
#   invalid-license: rpmlint comes with no list of licenses; each distribution's configuration
#     brings its own, where MIT is;
#   no-manual-page-for-binary: rpmlint 2.4 takes a man page's section for its name, so it finds
#     no page for any program; the man page is checked among the files above.
warnings=$(grep -E '^[^ ]+: W: ' "$artifact_dir/rpmlint.log" |
  grep -Ev ": W: (invalid-license $license|no-manual-page-for-binary tarnix)$")
[ -z "$warnings" ] || fail "rpmlint warns:
$warnings"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "rpm package: all checks passed"
