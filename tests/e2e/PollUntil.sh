# Sourced. Waiting for a state instead of sleeping for it: the program, the X server and the
# window manager each take their own time, and more of it on a busy machine.

# poll_until SECONDS EXPECTED COMMAND [ARG...]
# Runs COMMAND again and again until its output is EXPECTED or SECONDS (whole) have passed.
# Returns 0 when it matched; either way the last output is left in $polled, for the caller to
# report. Safe under set -e.
poll_until() {
  local expected=$2 deadline=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000))
  shift 2
  while :; do
    polled=$("$@" 2>/dev/null) || true
    [ "$polled" == "$expected" ] && return 0
    [ "${EPOCHREALTIME/[.,]/}" -ge "$deadline" ] && return 1
    sleep 0.02
  done
}
