// A row of the master character talk: pre and post lines of a situation (no code reads it).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/CharacterTalkType.h"

#define TARVIK_MASTER_CHARACTER_TALK_COLUMNS(COL, DATE)                 \
    COL(::Tarvik::CharacterTalkType, typeId, TypeId)                    \
    COL(std::int64_t, preCharacterId, PreCharacterId)                   \
    COL(std::optional<std::string>, characterPreTalk, CharacterPreTalk) \
    COL(std::int64_t, postCharacterId, PostCharacterId)                 \
    COL(std::optional<std::string>, characterPostTalk, CharacterPostTalk)

namespace Tarvik {

class MasterCharacterTalkEntity final : public Vornex::EntityBase<MasterCharacterTalkEntity> {
    TARVIK_MASTER_ROW(MasterCharacterTalkEntity, TARVIK_MASTER_CHARACTER_TALK_COLUMNS, false)
};

}  // namespace Tarvik
