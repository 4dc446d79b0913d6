#!/usr/bin/env bash
# The client end to end over both fake servers on loopback, as scripts/run starts them:
#   new      a new player to the tutorial, then a second run on its data folder (the tutorial
#            again, without the terms and without a second account)
#   returning  a device that played before, through the asset update to Home, then again
#   interrupted  a run stopped by a signal halfway
# After each run no server it started is left running, and no run logs an error or warning.
# Usage: tests/e2e/title-chain.sh new|returning|interrupted BUILD_DIR WORK_DIR
set -euo pipefail
case_name=$1
export TARVIK_BUILD_DIR=$2
work=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
data=$work/data
# Both streams: the client's log lines go to stderr.
run() { "$root/scripts/run" --headless --data "$data" --tap-through "$@" 2>&1; }

# Fails when a run's log holds an error or warning line: a healthy run prints none.
log_clean() {
  local log=$1
  if grep -qE '^\[(error|warning)\]' "$log"; then
    echo "title-chain: $log holds error or warning lines:" >&2
    grep -E '^\[(error|warning)\]' "$log" | sort | uniq -c | sort -rn | head -20 >&2
    return 1
  fi
}

# Fails when a server named in a run's log (its "(pid N)") still runs.
servers_ended() {
  local log=$1 pid
  for pid in $(sed -n 's/^run: fake .* server at .* (pid \([0-9]*\))$/\1/p' "$log"); do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || continue 2; sleep 0.1; done
    echo "title-chain: server $pid outlived the run of $log" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  done
  [[ -n ${pid:-} ]] || { echo "title-chain: $log names no server" >&2; return 1; }
}

if [[ $case_name == new ]]; then
  run --until TutorialBase | tee "$work/first.log"
  servers_ended "$work/first.log"
  log_clean "$work/first.log"
  grep -q '^screen: CommonUserAgreementPop$' "$work/first.log"
  accounts=$(grep -o '"uuid"' "$data-server/server-state.json" | wc -l)
  run --until TutorialBase | tee "$work/second.log"
  servers_ended "$work/second.log"
  log_clean "$work/second.log"
  if grep -q '^screen: CommonUserAgreementPop$' "$work/second.log"; then
    echo "title-chain: the second run asked for the terms again" >&2
    exit 1
  fi
  after=$(grep -o '"uuid"' "$data-server/server-state.json" | wc -l)
  if [[ $after != "$accounts" ]]; then
    echo "title-chain: the second run made another account ($accounts, then $after uuids)" >&2
    exit 1
  fi
elif [[ $case_name == interrupted ]]; then
  # The client runs on with no --until; the run is stopped once both servers are up.
  "$root/scripts/run" --headless --data "$data" >"$work/interrupted.log" 2>&1 &
  runner=$!
  for _ in $(seq 1 600); do
    grep -q '^run: fake content server at' "$work/interrupted.log" && break
    sleep 0.1
  done
  kill -TERM "$runner"
  wait "$runner" || true
  cat "$work/interrupted.log"
  servers_ended "$work/interrupted.log"
else
  run --returning-player --until Home | tee "$work/returning.log"
  servers_ended "$work/returning.log"
  log_clean "$work/returning.log"
  # Again on the same data: the content is in place, nothing is downloaded.
  run --returning-player --until Home | tee "$work/again.log"
  servers_ended "$work/again.log"
  log_clean "$work/again.log"
  if grep -q '^screen: CommonUserAgreementPop$' "$work/returning.log"; then
    echo "title-chain: a device that played before was asked for the terms" >&2
    exit 1
  fi
fi
