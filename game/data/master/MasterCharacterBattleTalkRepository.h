// The master table of CharacterBattleTalk rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterBattleTalkEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterBattleTalkRepository final
    : public MasterRepositoryBase<MasterCharacterBattleTalkEntity,
                                  MasterCharacterBattleTalkRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_BATTLE_TALK_COLUMNS)
};

}  // namespace Tarvik
