/*
 * Maps skill types to their value names and back by walking the enum's entries, with "0" and
 * kNoSkillType as the fallbacks.
 */
#include "game/battle/SkillType.h"

namespace Tarvik {

std::string ExSkillType::Name(SkillType type) {
    for (auto& e : EnumEntries(type))
        if (e.value == type) return e.name;
    return "0";
}

SkillType ExSkillType::StringToSkillType(std::string_view name) {
    for (auto& e : EnumEntries(kNoSkillType))
        if (e.name == name) return e.value;
    return kNoSkillType;
}

}  // namespace Tarvik
