#!/usr/bin/env bash
# Tours killed outright (the bot sends itself SIGKILL: no save, no clean-up) at points a seeded
# random draws over the route's steps and their frames, the tutorial's included. After each kill
# the next tour on the same data folder picks the route up where the device and the server left
# it and passes, and the device's tables are then the server's. A kill in the tutorial needs an
# account still in it: it starts a fresh data folder; a later kill goes on on the folder before.
# Usage: tests/e2e/tour-killed.sh BUILD_DIR WORK_DIR [KILLS [SEED [FIRST]]]
# FIRST (1 unless given) is the first of the seeded points to play: runs from different points
# of one seed play different kills, each on its own folders, side by side.
set -euo pipefail
export TARVIK_BUILD_DIR=$1
work=$2
kills=${3:-20}
seed=${4:-74165}
first=${5:-1}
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
declare -A length
while read -r frames step; do length[$step]=$frames; done < <(
  sed -n 's/^tour: \(.*\): ended at its frame \([0-9]*\)$/\2 \1/p' "$work/route.log")
echo "tour-killed: ${#steps[@]} steps: ${steps[*]}"

folder=0
data=""
# The points before the first drawn and passed over: each point is the same whichever run
# plays it.
for ((skipped = 1; skipped < first; ++skipped)); do
  draw "${#steps[@]}"
  draw 1250
done
for kill in $(seq "$first" $((first + kills - 1))); do
  draw "${#steps[@]}"
  step=${steps[$drawn]}
  # A drawn share of the step's length as the clean tour played it (the same shares every
  # run, whatever the machine's speed made of the length): most kills inside the step, a fifth
  # at its end.
  draw 1250
  frames=$(( ${length[$step]:-600} * drawn / 1000 ))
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
# The check itself tells tables apart: one item's count changed on the server's side fails it.
python3 - "$data-server/server-state.json" "$work/changed-state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
account = state["accounts"][state["fixtureUuid"]]
account["tables"]["userItem"][0]["quantity"] += 1
json.dump(state, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
PY
if "$TARVIK_BUILD_DIR/tests/tour_tables_check" --data "$data" --state "$work/changed-state.json" \
  2>/dev/null; then
  fail "the tables check passed a server state with an item changed"
fi
echo "tour-killed: $kills kills, each tour after them passed with the server's tables"
