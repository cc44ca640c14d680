#!/usr/bin/env bash
# The real program in its users' languages, where it has no display to show a box on: the line it
# writes on standard error is in the language of the locale, and in English where the program
# has no catalogue for it.
# Usage: LanguagesTest.sh TARNIX
set -uo pipefail
source "$(dirname "$0")/Checks.sh"
tarnix=$1
artifacts=${ARTIFACTS:-$(mktemp -d)}

sanitizer_settings=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && sanitizer_settings+=("$name=${!name}")
done

# Each row: the locale, and a word the line must hold in that language (from the program's own
# catalogue; English where it has none).
rows=(
  "ru_RU.UTF-8|нет дисплея"
  "he_IL.UTF-8|אין תצוגה"
  "sw_KE.UTF-8|there is no display"
)
for row in "${rows[@]}"; do
  IFS='|' read -r locale word <<<"$row"
  out="$artifacts/$locale"
  timeout -s KILL 10 env -i "${sanitizer_settings[@]}" LANG="$locale" "$tarnix" >"$out.out" 2>"$out.err"
  check "$locale, no display: how the program ended" "exit 1" "$(describe_status $?)"
  check "$locale, no display: one line on standard error" "1" "$(wc -l <"$out.err")"
  check "$locale, no display: the line is in the locale's language" yes \
    "$(grep -qF "$word" "$out.err" && echo yes || cat "$out.err")"
done

# A bad setting, said on standard error where there is no display: in the language, the value
# and the setting's name in place.
for locale in ru_RU.UTF-8 he_IL.UTF-8; do
  out="$artifacts/$locale.setting"
  timeout -s KILL 10 env -i "${sanitizer_settings[@]}" LANG="$locale" TARNIX_CODEPAGE=bogus "$tarnix" >"$out.out" 2>"$out.err"
  check "$locale, bad setting: how the program ended" "exit 1" "$(describe_status $?)"
  check "$locale, bad setting: one translated line with the value in it" yes \
    "$(grep -q 'TARNIX_CODEPAGE="bogus"' "$out.err" && grep -qv 'names no supported' "$out.err" && LC_ALL=C grep -q $'[\x80-\xff]' "$out.err" && echo yes || cat "$out.err")"
done

# The usage text in the language, and in English where there is no catalogue; --version never
# changes.
for locale in ru_RU.UTF-8 he_IL.UTF-8 sw_KE.UTF-8; do
  out="$artifacts/$locale.help"
  env -i "${sanitizer_settings[@]}" LANG="$locale" "$tarnix" --help >"$out.out" 2>"$out.err"
  check "$locale, --help: how the program ended" "exit 0" "$(describe_status $?)"
  english=$(head -n 1 "$out.out" | grep -c '^Usage: tarnix')
  check "$locale, --help: the usage line's language" "$([ "$locale" == sw_KE.UTF-8 ] && echo 1 || echo 0)" "$english"
  check "$locale, --version" "tarnix 1.3" "$(env -i LANG="$locale" "$tarnix" --version)"
done

finish
