#!/usr/bin/env bash
# Runs a command in a virtual X server of its own: with-x-server.sh [--screen WxHxD] command...
# The server picks a free display number itself and says which (-displayfd), so that runs
# side by side never meet on one, as two `xvfb-run -a` can when they look at the same moment.
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number"' EXIT
for _ in $(seq 100); do
  [ -s "$number" ] && break
  kill -0 "$server" 2>/dev/null || { echo "with-x-server: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number" ] || { echo "with-x-server: Xvfb gave no display number" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$number")" "$@"
