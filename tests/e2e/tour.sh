#!/usr/bin/env bash
# The tour as scripts/run plays it, over both fake servers: a first tour on a fresh data folder
# with a picture of each screen, then a second and a third on the same data, from Home, then the
# device's next session days later; after each the device's tables are the server's. LATER says
# how many of the second and third are played (the sanitizer builds, several times slower, play
# none: the first tour and the session days later still cover every step).
# Usage: tests/e2e/tour.sh BUILD_DIR WORK_DIR [LATER]
set -euo pipefail
export TARVIK_BUILD_DIR=$1
work=$2
later=(second third)
later=("${later[@]:0:${3:-2}}")
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
data=$work/data

# Both streams: the client's log lines go to stderr, and any error or warning among them fails
# the tour.
check_tables() {
  "$TARVIK_BUILD_DIR/tests/tour_tables_check" --data "$data" \
    --state "$data-server/server-state.json" ||
    { echo "tour: after the $1 tour the device's tables are not the server's" >&2; exit 1; }
}
"$root/scripts/run" --headless --data "$data" --tour --tour-shots "$work/shots" 2>&1 \
  | tee "$work/first.log"
check_tables first
for log in "${later[@]}"; do
  "$root/scripts/run" --headless --data "$data" --tour 2>&1 | tee "$work/$log.log"
  check_tables "$log"
done
"$root/scripts/run" --headless --data "$data" --tour --second-session 2>&1 \
  | tee "$work/days-later.log"
check_tables days-later

# Each run ended whatever it started: nothing carrying the data folder is left running.
if pgrep -af -- "$data" >&2; then
  echo "tour: processes of the tours are still running" >&2
  exit 1
fi

for log in first "${later[@]}"; do
  for screen in Home Quest Battle Unit Gacha GachaResultTop CommonGem Shop HomePresentbox \
    HomeMission Cafe CafeSalesTop CafeSalesResult CafeSalesWorking CafeSalesDressUp CafeAbility \
    AlbumUnitChrList AlbumDetailCharacter_Unit AlbumPreview AlbumStorySelect UserInfo \
    UserInfoSymbol OtherSoundPop OtherWebView OtherMigration02Pop ArenaHome; do
    grep -q "^screen: $screen\$" "$work/$log.log" ||
      { echo "tour: the $log tour never showed $screen" >&2; exit 1; }
  done
  grep -q '^tour: passed ' "$work/$log.log" || { echo "tour: the $log tour did not pass" >&2; exit 1; }
  if grep -qE '^\[(error|warning)\]' "$work/$log.log"; then
    echo "tour: the $log tour logged errors or warnings:" >&2
    grep -E '^\[(error|warning)\]' "$work/$log.log" | sort | uniq -c | sort -rn | head -20 >&2
    exit 1
  fi
done
# Days later: the day's bonus, the ended outing's result, the daily missions afresh; no error or
# warning either.
grep -q '^tour: passed ' "$work/days-later.log" ||
  { echo "tour: the session days later did not pass" >&2; exit 1; }
grep -q '^screen: CafeSalesResult$' "$work/days-later.log" ||
  { echo "tour: the session days later collected no outing" >&2; exit 1; }
grep -q '^tour: daily missions$' "$work/days-later.log" ||
  { echo "tour: the session days later never looked at the daily missions" >&2; exit 1; }
if grep -qE '^\[(error|warning)\]' "$work/days-later.log"; then
  echo "tour: the session days later logged errors or warnings:" >&2
  grep -E '^\[(error|warning)\]' "$work/days-later.log" | sort | uniq -c | head -20 >&2
  exit 1
fi
# The first tour played the tutorial; the later, a returning player's, start from Home.
for screen in TutorialBase TutorialUser; do
  grep -q "^screen: $screen\$" "$work/first.log" ||
    { echo "tour: the first tour never showed $screen" >&2; exit 1; }
  for log in "${later[@]}" days-later; do
    if grep -q "^screen: $screen\$" "$work/$log.log"; then
      echo "tour: the $log tour showed $screen" >&2
      exit 1
    fi
  done
done
# The later tours meet the content the first downloaded.
for log in "${later[@]}" days-later; do
  if grep -q '^screen: Download$' "$work/$log.log"; then
    echo "tour: the $log tour downloaded the content again" >&2
    exit 1
  fi
done
# A screen is pictured once it has stood its settle frames; the party editor is tapped through
# sooner on every visit, so the gallery pictures it, not the tour.
for screen in Home Quest Battle Gacha Shop HomePresentbox HomeMission; do
  [[ -s $work/shots/$screen.png ]] || { echo "tour: no picture of $screen" >&2; exit 1; }
done
