#!/usr/bin/env bash
# A SIGKILL of scripts/run (no trap runs) leaves no client and no fake server running.
# Usage: tests/e2e/run-killed.sh BUILD_DIR WORK_DIR
set -euo pipefail
export TARVIK_BUILD_DIR=$1
work=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
data=$work/data

# A run that would last: the player's client, headless, runs its frames on the wall clock.
"$root/scripts/run" --headless --data "$data" --frames 1000000 >"$work/run.log" 2>&1 &
run=$!
# Whatever the outcome, nothing of this test outlives it.
trap 'pkill -KILL -f -- "$data" 2>/dev/null || true' EXIT
# The content is built first: on a loaded machine under a sanitizer that takes minutes.
for _ in $(seq 1 2400); do
  pgrep -f -- "tarvik_client .*$data" >/dev/null && break
  sleep 0.1
done
pgrep -f -- "tarvik_client .*$data" >/dev/null ||
  { cat "$work/run.log" >&2; echo "run-killed: the client never started" >&2; exit 1; }
sleep 2  # signed in and running
kill -KILL "$run"
wait "$run" 2>/dev/null || true
# Everything the run started carries its data folder on its command line.
for _ in $(seq 1 100); do
  pgrep -f -- "$data" >/dev/null || break
  sleep 0.1
done
if pgrep -af -- "$data" >&2; then
  echo "run-killed: processes of the killed run are still running" >&2
  pkill -KILL -f -- "$data" || true
  exit 1
fi
echo "run-killed: nothing left running"
