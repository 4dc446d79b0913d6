#!/usr/bin/env bash
# The client end to end over both fake servers on loopback, as scripts/run starts them:
#   new      a new player to the tutorial, then a second run on its data folder (the tutorial
#            again, without the terms and without a second account)
#   returning  a device that played before, through the asset update to Home
# Usage: tests/e2e/title-chain.sh new|returning BUILD_DIR WORK_DIR
set -euo pipefail
case_name=$1
export TARVIK_BUILD_DIR=$2
work=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"
data=$work/data
run() { "$root/scripts/run" --headless --data "$data" --tap-through "$@"; }

if [[ $case_name == new ]]; then
  run --until TutorialBase | tee "$work/first.log"
  grep -q '^screen: CommonUserAgreementPop$' "$work/first.log"
  accounts=$(grep -o '"uuid"' "$data-server/server-state.json" | wc -l)
  run --until TutorialBase | tee "$work/second.log"
  if grep -q '^screen: CommonUserAgreementPop$' "$work/second.log"; then
    echo "title-chain: the second run asked for the terms again" >&2
    exit 1
  fi
  after=$(grep -o '"uuid"' "$data-server/server-state.json" | wc -l)
  if [[ $after != "$accounts" ]]; then
    echo "title-chain: the second run made another account ($accounts, then $after uuids)" >&2
    exit 1
  fi
else
  run --returning-player --until Home | tee "$work/returning.log"
  if grep -q '^screen: CommonUserAgreementPop$' "$work/returning.log"; then
    echo "title-chain: a device that played before was asked for the terms" >&2
    exit 1
  fi
fi
