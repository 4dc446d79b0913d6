// The skill factor of one hit, supplied by the game's skill manager.
#pragma once

#include <string>

namespace Vornex {

class Soldier;

class ISkillDamageValue {
public:
    virtual ~ISkillDamageValue() = default;
    // Multiplier of the hit on target (isPlayerCharacter: the target is on the player's
    // side); 1 when no skill applies. May apply the attacker's skill to the target.
    virtual float GetSkillDamageValue(bool isPlayerCharacter, Soldier& target,
                                      int attackCharacterId, const std::string& skillType) = 0;
};

}  // namespace Vornex
