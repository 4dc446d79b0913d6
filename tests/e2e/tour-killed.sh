#!/usr/bin/env bash
# Tours killed outright (the bot sends itself SIGKILL: no save, no clean-up) at points a seeded
# random draws over the route's steps and their frames, the tutorial's included. After each kill
# the next tour on the same data folder picks the route up where the device and the server left
# it and passes, and the device's tables are then the server's. A kill in the tutorial needs an
# account still in it: it starts a fresh data folder; a later kill goes on on the folder before.
# Usage: tests/e2e/tour-killed.sh BUILD_DIR WORK_DIR [KILLS [SEED]]
set -euo pipefail
export TARVIK_BUILD_DIR=$1
work=$2
kills=${3:-20}
seed=${4:-74165}
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
fail() { echo "tour-killed: $*" >&2; exit 1; }

# A fixed linear congruential draw, the same in every shell: sets drawn to 0..$1-1.
drawn=0
draw() {
  seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
  drawn=$(( (seed / 65536) % $1 ))
}

# Plays a tour on the data folder with the arguments given; its log is $work/<name>.log.
tour() {
  local data=$1 name=$2; shift 2
  local status=0
  "$root/scripts/run" --headless --data "$data" --tour "$@" >"$work/$name.log" 2>&1 || status=$?
  return $status
}

# A clean tour on a fresh folder names the route's steps, the tutorial's first.
tour "$work/route" route || { tail -n 30 "$work/route.log" >&2; fail "the clean tour did not pass"; }
mapfile -t steps < <(sed -n 's/^tour: \(.*\)$/\1/p' "$work/route.log" |
  grep -vE '^(passed |the first session|killed )| \(already past\)$|:')
[[ ${#steps[@]} -gt 5 ]] || fail "the clean tour named ${#steps[@]} steps"
echo "tour-killed: ${#steps[@]} steps: ${steps[*]}"

folder=0
data=""
for kill in $(seq 1 "$kills"); do
  draw "${#steps[@]}"
  step=${steps[$drawn]}
  # Most kills inside a step, some at its end (frames past its length).
  draw 1500
  frames=$drawn
  if [[ -z $data || $step == tutorial* ]]; then
    folder=$((folder + 1))
    data=$work/data$folder
  fi
  name=kill$kill
  echo "tour-killed: kill $kill in \"$step\" at frame $frames, on data$folder"
  status=0
  tour "$data" "$name-killed" --tour-kill-at "$step" "$frames" || status=$?
  grep -q '^tour: killed in ' "$work/$name-killed.log" || {
    tail -n 30 "$work/$name-killed.log" >&2
    fail "kill $kill: the tour was not killed in \"$step\" (status $status)"
  }
  tour "$data" "$name-resumed" || {
    tail -n 40 "$work/$name-resumed.log" >&2
    fail "kill $kill: the tour after the kill in \"$step\" at frame $frames did not pass"
  }
  if grep -qE '^\[error\]' "$work/$name-resumed.log"; then
    grep -E '^\[error\]' "$work/$name-resumed.log" | head -5 >&2
    fail "kill $kill: the resumed tour logged errors"
  fi
  "$TARVIK_BUILD_DIR/tests/tour_tables_check" --data "$data" \
    --state "$data-server/server-state.json" ||
    fail "kill $kill: after the kill in \"$step\" at frame $frames the tables differ"
done
echo "tour-killed: $kills kills, each tour after them passed with the server's tables"
