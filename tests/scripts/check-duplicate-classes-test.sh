#!/usr/bin/env bash
# The duplicate-definition check passes on the tree, and fails on a copy with a second
# definition of a class, an enumeration or an enumeration made by a macro, in the same namespace.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
"$repo/scripts/check-duplicate-classes" "$repo"
copy() { rm -rf "$work/tree"; mkdir -p "$work/tree"; cp -r "$repo/engine" "$repo/framework" "$repo/game" "$work/tree/"; }
plant() {  # file, text, 'fail' or 'pass'
    copy; printf '%b\n' "$2" >> "$work/tree/$1"
    if out="$("$repo/scripts/check-duplicate-classes" "$work/tree" 2>&1)"; then
        [[ $3 == pass ]] || { echo "passed with: $2"; exit 1; }
    else
        [[ $3 == fail ]] || { echo "failed with: $2: $out"; exit 1; }
        grep -qF "$4" <<<"$out" || { echo "unexpected message: $out"; exit 1; }
    fi
}
plant game/shop/ShopPresenter.cpp 'namespace Tarvik {\nclass TarvikPresenter {};\n}' fail Tarvik::TarvikPresenter
plant game/shop/ShopPresenter.cpp 'namespace Tarvik {\nenum class LevelState : int { Home };\n}' fail Tarvik::LevelState
plant game/home/HomePresenter.cpp 'namespace Tarvik {\nenum ShopCategoryType { Gem };\n}' fail Tarvik::ShopCategoryType
plant game/home/HomePresenter.cpp 'namespace Tarvik {\n#define MY_VALUES(X) X(A, 1)\nTARVIK_GAME_ENUM(SceneEnum, MY_VALUES)\n}' fail Tarvik::SceneEnum
# Another namespace, a function body, an anonymous namespace or an opaque declaration is no clash.
plant game/home/HomePresenter.cpp 'namespace Other {\nenum class LevelState { Home };\n}' pass
plant game/home/HomePresenter.cpp 'namespace {\nenum class LevelState { Home };\n}' pass
plant game/home/HomePresenter.cpp 'namespace Tarvik {\nvoid F() { enum class LevelState { Home }; }\nenum class LevelState : int;\n}' pass
echo ok
