// The battle's small enumerations of master columns and their predicate companions.
#pragma once

namespace Tarvik {

enum class ItemBattleType { InBattle = 1, Result = 2 };
enum class KnockBackActionType { BlowOff = 1, Slide = 2 };

struct ItemBattleTypeExtensions {
    static constexpr bool IsInBattle(ItemBattleType t) { return t == ItemBattleType::InBattle; }
    static constexpr bool IsResult(ItemBattleType t) { return t == ItemBattleType::Result; }
};

struct KnockBackActionTypeExtensions {
    static constexpr bool IsBlowOff(KnockBackActionType t) {
        return t == KnockBackActionType::BlowOff;
    }
    static constexpr bool IsSlide(KnockBackActionType t) { return t == KnockBackActionType::Slide; }
};

}  // namespace Tarvik
