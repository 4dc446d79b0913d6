// The kinds of skills; their value names travel as the second parameter of an attack.
#pragma once

#include <string>
#include <string_view>

namespace Tarvik {

enum class SkillType {
    None = 0,
    PinchAttackPower = 1,
    SpiritPower = 2,
    GateAttack = 3,
    SpecialAttack = 4,
    DamageCut = 5,
    Critical = 6,
    Blow = 7,
    Stop = 8,
    Slow = 9,
    AttackDown = 10,
    Annul = 11,
    GrantAnnul = 12,
    AttackUp = 13,
    Heal = 14,
    Clear = 15,
};

struct ExSkillType {
    // The value name; "0" for none (and for a value that is no skill type).
    static std::string Name(SkillType type);
    // The skill type of that name; None for "0", empty text or any other name.
    static SkillType StringToSkillType(std::string_view name);
};

}  // namespace Tarvik
