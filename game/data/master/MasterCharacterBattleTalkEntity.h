// A row of the master battle talk: a two-character exchange of the battle chat.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/CharacterTalkType.h"

// The repository's finders expand this same column list, so a change here alters both the row and
// its lookups. DATE goes unused because the table has no date column.
#define TARVIK_MASTER_CHARACTER_BATTLE_TALK_COLUMNS(COL, DATE)  \
    COL(::Tarvik::CharacterTalkType, typeId, TypeId)            \
    COL(std::int64_t, firstCharacterId, FirstCharacterId)       \
    COL(std::optional<std::string>, firstComment, FirstComment) \
    COL(std::int64_t, secondCharacterId, SecondCharacterId)     \
    COL(std::optional<std::string>, secondComment, SecondComment)

namespace Tarvik {

class MasterCharacterBattleTalkEntity final
    : public Vornex::EntityBase<MasterCharacterBattleTalkEntity> {
    // Either comment may be absent, so readers must check the optional before using its text.
    TARVIK_MASTER_ROW(MasterCharacterBattleTalkEntity, TARVIK_MASTER_CHARACTER_BATTLE_TALK_COLUMNS,
                      true)
};

}  // namespace Tarvik
