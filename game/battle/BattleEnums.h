// The battle's small enumerations of master columns and their predicate companions.
#pragma once

#include "game/shell/core/enums/KnockBackActionType.h"

namespace Tarvik {

enum class ItemBattleType { InBattle = 1, Result = 2 };

struct ItemBattleTypeExtensions {
    static constexpr bool IsInBattle(ItemBattleType t) { return t == ItemBattleType::InBattle; }
    static constexpr bool IsResult(ItemBattleType t) { return t == ItemBattleType::Result; }
};

}  // namespace Tarvik
