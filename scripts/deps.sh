#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh run) or building and testing
# (deps.sh test) Tarnix needs, when any is missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config                          # the build
  qt6-base-dev qt6-wayland fonts-dejavu-core         # the window, on Qt 6 Widgets, on X11 and Wayland
  qt6-tools-dev qt6-translations-l10n                # its translations, and Qt's own for its texts
  gettext                                            # the desktop entry and metainfo merged with theirs
  libwayland-dev                                     # asking a Wayland compositor whether it draws title bars
)
if [ "${1:-test}" = test ]; then
  packages+=(
    python3                                          # the table generator's check
    clang libclang-rt-14-dev                         # the sanitizer build and the fuzzer
    libgtest-dev libbenchmark-dev libicu-dev         # tests, benchmarks, and ICU as a peer
    xvfb openbox xdotool xclip x11-utils imagemagick # end-to-end tests in a real X server,
    x11-xkb-utils                                    # typing on the Russian keyboard layout there
    libxcb1-dev                                      # a clipboard manager for the program to leave its text with
    hyperfine                                        # the start-up benchmark
    fonts-tlwg-loma                                  # Thai for the rendering test: DejaVu has none
    desktop-file-utils appstream                     # validators for the installed desktop entry and metainfo
    dpkg-dev lintian file                            # the Debian package: dpkg-shlibdeps, its checker, "stripped"
    rpm rpm2cpio cpio rpmlint                        # the RPM: rpmbuild, unpacking it, its checker
    weston wl-clipboard                              # end-to-end on Wayland: weston nested in Xvfb,
    sway wtype jq                                    # and headless sway
    at-spi2-core python3-pyatspi dbus                # what a screen reader finds on the accessibility bus
  )
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
