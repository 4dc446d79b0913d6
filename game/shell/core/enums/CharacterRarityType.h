// A master character's rarity, with its display names and maximum levels.
#pragma once

#include <string>

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CHARACTER_RARITY_TYPE_VALUES(X) \
    X(None, 0)                                 \
    X(Ex, 1)                                   \
    X(Rare, 2)                                 \
    X(SuperRare, 3)                            \
    X(UltraRare, 4)

namespace Tarvik {

TARVIK_GAME_ENUM(CharacterRarityType, TARVIK_CHARACTER_RARITY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CharacterRarityType, TARVIK_CHARACTER_RARITY_TYPE_VALUES)

class ExCharacterRarityType {
public:
    ExCharacterRarityType() = delete;

    // The rarity's display name; "error!" for None and any value that is no rarity.
    static std::string ToName(CharacterRarityType type);
};

}  // namespace Tarvik
