# Sourced. The test's verdicts: each check passes or prints what it expected and what it got.
source "$(dirname "${BASH_SOURCE[0]}")/PollUntil.sh"

# The texts the checks compare are the program's English ones, whatever the machine's locale;
# a check of another language sets its own.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

passes=0
failures=0

check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAIL: $1: expected [$2], got [$3]"
  fi
}

# expect NAME EXPECTED COMMAND [ARG...]: the check of a state the program reaches in its own time.
expect_within=${EXPECT_WITHIN:-10}
expect() {
  local name=$1 expected=$2
  shift 2
  poll_until "$expect_within" "$expected" "$@"
  check "$name (waited ${expect_within} s)" "$expected" "$polled"
}

# How a process ended, from its wait status: a signal is never mistaken for an exit code.
describe_status() {
  if [ "$1" -gt 128 ]; then
    echo "killed by signal $(kill -l $(($1 - 128)) 2>/dev/null || echo $(($1 - 128))) (status $1)"
  else
    echo "exit $1"
  fi
}

process_state() { kill -0 "$1" 2>/dev/null && echo running || echo gone; }

# wait_for_exit PID SECONDS: sets $ended to how the child PID ended, or says that it hung and was
# killed. Not for $(...): only this shell can wait for its children.
wait_for_exit() {
  if poll_until "$2" gone process_state "$1"; then
    wait "$1"
    ended=$(describe_status $?)
  else
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    ended="still running after $2 s"
  fi
}

finish() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
