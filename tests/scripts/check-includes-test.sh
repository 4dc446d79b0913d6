#!/usr/bin/env bash
# The include check passes on the tree, and fails on a copy with an include planted up a floor
# and one planted from a feature into another.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
"$repo/scripts/check-includes" "$repo"
run() { rm -rf "$work/tree"; mkdir -p "$work/tree"; cp -r "$repo/engine" "$repo/framework" "$repo/game" "$work/tree/"; }
expect_fail() {  # file, include, expected message part
    run; printf '#include "%s"\n' "$2" >> "$work/tree/$1"
    if out="$("$repo/scripts/check-includes" "$work/tree" 2>&1)"; then echo "passed with $1 -> $2"; exit 1; fi
    grep -qF "$3" <<<"$out" || { echo "unexpected message: $out"; exit 1; }
}
expect_fail game/data/user/UserBasicInfoRepository.cpp game/shop/ShopPresenter.h "reaches up to game/shop on floor 4"
expect_fail game/shell/core/enums/LevelState.cpp game/data/user/UserBasicInfoRepository.h "reaches up to game/data on floor 1"
expect_fail game/home/HomePresenter.cpp game/shop/ShopPresenter.h "feature game/home reaches into feature game/shop"
expect_fail framework/screens/LevelManager.cpp game/shell/core/enums/LevelState.h "(up a layer)"
echo ok
