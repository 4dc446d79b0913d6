// The master table of CharacterTalk rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterTalkEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterTalkRepository final
    : public MasterRepositoryBase<MasterCharacterTalkEntity, MasterCharacterTalkRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_TALK_COLUMNS)
};

}  // namespace Tarvik
