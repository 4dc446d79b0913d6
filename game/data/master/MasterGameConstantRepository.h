// The master game-constant table: the game's tuning values by name.
#pragma once

#include <string_view>

#include "game/data/master/MasterGameConstantEntity.h"
#include "game/data/master/MasterRepositoryBase.h"
#include "game/shell/core/enums/CharacterRarityType.h"

#define TARVIK_MASTER_GAME_CONSTANT_KEYS(X) \
    X(ExchangeableTicketQuantity)           \
    X(MaximumAdditionalPoint)               \
    X(MaximumExLevel)                       \
    X(MaximumRareLevel)                     \
    X(MaximumSuperRareLevel)                \
    X(MaximumUltraRareLevel)                \
    X(MaximumUserNameCharacters)            \
    X(MaximumPartyNameCharacters)           \
    X(UserRankRequiredForEnablingCafe)      \
    X(UserRankRequiredForEnablingArena)     \
    X(UserRankRequiredFor4Parties)          \
    X(UserRankRequiredFor5Parties)          \
    X(UserRankRequiredFor6Parties)          \
    X(UserRankRequiredFor7Parties)          \
    X(UserRankRequiredFor8Parties)          \
    X(UserRankRequiredFor9Parties)          \
    X(UserRankRequiredFor10Parties)         \
    X(MaximumStorageCapacity)

#define TARVIK_MASTER_GAME_CONSTANT_READER_(Key) \
    static int Key() {                           \
        return IntValue(#Key);                   \
    }

namespace Tarvik {

class MasterGameConstantRepository final
    : public MasterRepositoryBase<MasterGameConstantEntity, MasterGameConstantRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GAME_CONSTANT_COLUMNS)

    // One reader per constant, named like its key; each searches the table anew.
    TARVIK_MASTER_GAME_CONSTANT_KEYS(TARVIK_MASTER_GAME_CONSTANT_READER_)

    // The value of the row of that key as an integer; 0 when the row or its value is missing,
    // or the value is no number.
    static int IntValue(std::string_view key);
    // The rarity's maximum character level; 0 for None and any value that is no rarity.
    static int MaximumLevel(CharacterRarityType rarity);
};

}  // namespace Tarvik
