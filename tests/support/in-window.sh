#!/usr/bin/env bash
# Runs a command on a 1280x720 display of its own. Xvfb chooses a free display number itself, so windows that
# start at the same moment never race for one, as they can when each picks the first number without a lock.
set -euo pipefail
numbers=$(mktemp)
server=
trap '[[ -n $server ]] && kill "$server" 2>/dev/null; rm -f "$numbers"' EXIT
trap 'exit 143' TERM INT
# -noreset: a server that resets when its last window closes refuses the next one for a moment.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$numbers" 2>/dev/null &
server=$!
for _ in $(seq 100); do
  [[ -s $numbers ]] && break
  kill -0 "$server" 2>/dev/null || { echo "the display server did not start" >&2; exit 1; }
  sleep 0.1
done
[[ -s $numbers ]] || { kill "$server"; echo "the display server gave no display number" >&2; exit 1; }
status=0
DISPLAY=":$(head -1 "$numbers")" "$@" || status=$?
exit "$status"
