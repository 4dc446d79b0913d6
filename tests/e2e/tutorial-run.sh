#!/usr/bin/env bash
# A new player's first run, as scripts/run starts it: on a fresh data folder
# `--until Home --tap-through` walks the whole tutorial (prologues, the draw, both battles,
# birthday and name) and exits 0 on Home, with no error line, the screens it passed printed,
# and the new account's tutorial state at its end on the server.
# Usage: tests/e2e/tutorial-run.sh BUILD_DIR WORK_DIR
set -euo pipefail
export TARVIK_BUILD_DIR=$1
work=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
data=$work/data
log=$work/run.log

"$root/scripts/run" --headless --data "$data" --until Home --tap-through >"$log" 2>&1 || {
  cat "$log" >&2
  echo "tutorial-run: the run did not reach Home" >&2
  exit 1
}
grep '^screen: ' "$log"
fail() { echo "tutorial-run: $*" >&2; exit 1; }
if grep -q '\[error\]' "$log"; then
  grep '\[error\]' "$log" >&2
  fail "the run logged an error line"
fi
# The screens of the tutorial's road, in the order a new player meets them.
expected=(TutorialBase GachaResultTop Battle TutorialCommentary BattleResult Battle BattleResult
          TutorialUser TutorialConfirmBirthdayPop TutorialUser Home)
mapfile -t shown < <(sed -n 's/^screen: //p' "$log")
i=0
for screen in "${shown[@]}"; do
  [[ $i -lt ${#expected[@]} && $screen == "${expected[$i]}" ]] && i=$((i + 1))
done
[[ $i == "${#expected[@]}" ]] || fail "the run passed ${shown[*]}, missing ${expected[$i]} in order"
[[ ${shown[-1]} == Home ]] || fail "the run ended on ${shown[-1]}"

python3 - "$data-server/server-state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
new = [world for uuid, world in state["accounts"].items() if uuid.startswith("fake-account-")]
if len(new) != 1:
    sys.exit(f"tutorial-run: {len(new)} new accounts on the server, expected one")
row = new[0]["tables"]["userBasicInfo"][0]
# The finish's post (108) ends the tutorial on the server: the account plays on in state 1.
if row.get("gameState") != 1:
    sys.exit(f"tutorial-run: the new account's game state is {row.get('gameState')}, not 1")
if not row.get("name") or not row.get("birthday"):
    sys.exit("tutorial-run: the new account has no name or birthday")
PY
echo "tutorial-run: a new player walked the tutorial to Home"
