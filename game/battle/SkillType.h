// Skill type value names as they travel in the second parameter of an attack.
#pragma once

#include <string>
#include <string_view>

#include "game/shell/core/enums/SkillType.h"

namespace Tarvik {

// No skill: the value zero, which names no skill type.
inline constexpr SkillType kNoSkillType = SkillType{};

struct ExSkillType {
    // The value name; "0" for none (and for a value that is no skill type).
    static std::string Name(SkillType type);
    // The skill type of that name; none for "0", empty text or any other name.
    static SkillType StringToSkillType(std::string_view name);
};

}  // namespace Tarvik
