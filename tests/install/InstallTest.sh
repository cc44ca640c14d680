#!/usr/bin/env bash
# Installs the build into a staging root as a package would, then checks that every file lands
# where GNUInstallDirs puts it and that the desktop entry, the metainfo and the man page are
# clean to their validators: a warning here becomes a packaging failure later; and that the desktop
# entry and the metainfo carry every language of the program. Last, the installed program starts
# in an X server of its own and shows its window.
# Usage: InstallTest.sh BUILD_DIR ARTIFACT_DIR
set -uo pipefail

build_dir=$1
artifact_dir=$2
root=$artifact_dir/root
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$root"
mkdir -p "$root"
if ! DESTDIR=$root cmake --install "$build_dir" --prefix /usr >"$artifact_dir/install.log" 2>&1; then
  cat "$artifact_dir/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

binary=$root/usr/bin/tarnix
desktop=$root/usr/share/applications/org.tarnix.Tarnix.desktop
metainfo=$root/usr/share/metainfo/org.tarnix.Tarnix.metainfo.xml
man_page=$root/usr/share/man/man1/tarnix.1
completion=$root/usr/share/bash-completion/completions/tarnix

for file in "$binary" "$desktop" "$metainfo" "$man_page" "$completion"; do
  [ -f "$file" ] || fail "not installed: ${file#"$root"}"
done
[ -x "$binary" ] || fail "the program is not executable"

# No icon under the old name, and the one the desktop entry names is there in some form.
[ -z "$(find "$root" -name tarnix.png)" ] || fail "an icon is still installed as tarnix.png"
icons=$(find "$root/usr/share/icons/hicolor" -name 'org.tarnix.Tarnix.*' 2>/dev/null)
[ -n "$icons" ] || fail "no org.tarnix.Tarnix icon under share/icons/hicolor"
for icon in $icons; do
  case ${icon#"$root"/usr/share/icons/hicolor/} in
    [0-9]*x[0-9]*/apps/org.tarnix.Tarnix.png | scalable/apps/org.tarnix.Tarnix.svg) ;;
    *) fail "icon in the wrong place: ${icon#"$root"}" ;;
  esac
done

# Nothing else outside the known folders.
while IFS= read -r file; do
  case ${file#"$root"} in
    /usr/bin/tarnix | /usr/share/applications/* | /usr/share/metainfo/* | /usr/share/man/man1/* | /usr/share/icons/hicolor/* | \
      /usr/share/bash-completion/completions/tarnix) ;;
    *) fail "unexpected file installed: ${file#"$root"}" ;;
  esac
done < <(find "$root" -type f)

# A RUNPATH into the build folder would load the build's libraries, or none, once installed.
if [ -f "$binary" ]; then
  rpath=$(readelf -d "$binary" | grep -E '\((RUNPATH|RPATH)\)')
  [ -z "$rpath" ] || fail "the installed program carries a search path: $rpath"
fi

# Each validator must say nothing about the desktop entry.
if [ -f "$desktop" ]; then
  output=$(desktop-file-validate "$desktop" 2>&1)
  status=$?
  { [ $status -eq 0 ] && [ -z "$output" ]; } || fail "desktop-file-validate: $output"
  grep -qx 'Icon=org.tarnix.Tarnix' "$desktop" || fail "the desktop entry names another icon"
fi

# The desktop entry and the metainfo speak every language the program does, each text of them:
# a catalogue missing, or an entry left untranslated or fuzzy, leaves the English in its place.
languages=$(find "$(dirname "$0")/../../translations" -name 'tarnix_*.ts' | sed 's/.*tarnix_\(.*\)\.ts$/\1/' | sort)
[ -n "$languages" ] || fail "no program catalogues found to take the languages from"
if [ -f "$desktop" ] && [ -f "$metainfo" ]; then
  paragraphs=$(grep -o '<p>' "$metainfo" | wc -l)
  for lang in $languages; do
    for key in GenericName Comment Keywords; do
      grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    # What users search for whatever their language.
    for word in UTF-8 ANSI windows-1251; do
      grep "^Keywords\[$lang\]=" "$desktop" | grep -q "[=;]$word;" || fail "Keywords[$lang] lacks $word"
    done
    for element in summary developer_name; do
      grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no <$element xml:lang=\"$lang\">"
    done
    translated=$(grep -o "<p xml:lang=\"$lang\">" "$metainfo" | wc -l)
    [ "$translated" -eq "$paragraphs" ] ||
      fail "the metainfo's description has $translated of its $paragraphs paragraphs in $lang"
  done
fi

# The metainfo: errors and warnings fail; pedantic notes are listed in the log.
if [ -f "$metainfo" ]; then
  output=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1)
  status=$?
  echo "$output" >"$artifact_dir/appstream.log"
  [ $status -eq 0 ] || fail "appstreamcli validate: $output"
  if grep -qE '^(E|W):' <<<"$output"; then fail "appstreamcli validate: $output"; fi
  grep -q '<launchable type="desktop-id">org.tarnix.Tarnix.desktop</launchable>' "$metainfo" ||
    fail "the metainfo launches no org.tarnix.Tarnix.desktop"
fi

# The man page renders with every groff warning on and none given.
if [ -f "$man_page" ]; then
  output=$(groff -man -Tutf8 -ww -z "$man_page" 2>&1)
  [ -z "$output" ] || fail "groff: $output"
  output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
  [ -z "$output" ] || fail "man: $output"
fi

# The completion loads into bash, and completes the options and, after --codepage, the pages
# the installed program itself lists in its usage text.
if [ -f "$completion" ] && [ -x "$binary" ]; then
  registered=$(bash --norc --noprofile -c 'source "$1" && complete -p tarnix' _ "$completion" 2>&1)
  [ "$registered" == "complete -F _tarnix tarnix" ] || fail "complete -p tarnix after sourcing the completion: $registered"
  pages=$(env -i "$binary" --help | sed -n 's/^PAGE is one of \(.*\);$/\1/p' | tr -d ,)
  [ -n "$pages" ] || fail "the installed program's usage text lists no pages"
  # completed WORD...: what the completion offers for the last word, bash having split the line
  # at '=' as it does.
  completed() {
    bash --norc --noprofile -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tarnix; echo "${COMPREPLY[*]}"' \
      _ "$completion" "$@"
  }
  # LINE|OFFERED: the line as bash splits it, a trailing space being the empty word to complete.
  rows=(
    "tarnix |--help --version --codepage"
    "tarnix --|--help --version --codepage"
    "tarnix --v|--version"
    "tarnix --codepage |$pages"
    "tarnix --codepage =|$pages"
    "tarnix --codepage = 8|874"
    "tarnix --codepage 12|$(sed 's/874 //' <<<"$pages")"
  )
  for row in "${rows[@]}"; do
    line=${row%%|*}
    read -r -a words <<<"$line"
    [[ $line == *" " ]] && words+=("")
    got=$(completed "${words[@]}")
    [ "$got" == "${row#*|}" ] || fail "completing [$line]: expected [${row#*|}], got [$got]"
  done
fi

# The installed program runs and shows its window with the installed icon, where there is an X
# server to show it in.
missing=""
for tool in Xvfb openbox xdotool xprop xwininfo xmessage setxkbmap convert; do
  command -v "$tool" >/dev/null || missing="$missing $tool"
done
if [ -n "$missing" ]; then
  echo "the installed program's window is not checked: missing$missing"
elif [ -x "$binary" ] && [ -f "$desktop" ]; then
  "$(dirname "$0")/InstalledWindowTest.sh" "$root" "$artifact_dir/window" || fail "the installed program's window"
fi

[ $failures -eq 0 ] || exit 1
echo "installed layout, desktop entry, metainfo, man page and completion are clean"
