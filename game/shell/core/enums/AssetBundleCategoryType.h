// The category under which asset bundles are loaded and unloaded.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The numbers run from 0 to 15 without a gap, and each is written out, so moving a row does not
// change its value. Zero is Home, so a zero-initialised category reads as Home and not as "none
// set".
#define TARVIK_ASSET_BUNDLE_CATEGORY_TYPE_VALUES(X) \
    X(Home, 0)                                      \
    X(Quest, 1)                                     \
    X(Cafe, 2)                                      \
    X(Unit, 3)                                      \
    X(Storage, 4)                                   \
    X(Mission, 5)                                   \
    X(Present, 6)                                   \
    X(UserInfo, 7)                                  \
    X(Gacha, 8)                                     \
    X(Battle, 9)                                    \
    X(BattleResult, 10)                             \
    X(Album, 11)                                    \
    X(LoginBonus, 12)                               \
    X(Other, 13)                                    \
    X(PlayerInfo, 14)                               \
    X(Help, 15)

namespace Tarvik {

// Both macros take the same list, so a category added there, with 16 as the next free number,
// reaches both.
TARVIK_GAME_ENUM(AssetBundleCategoryType, TARVIK_ASSET_BUNDLE_CATEGORY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(AssetBundleCategoryType, TARVIK_ASSET_BUNDLE_CATEGORY_TYPE_VALUES)

}  // namespace Tarvik
