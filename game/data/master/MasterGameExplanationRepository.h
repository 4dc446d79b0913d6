// The master table of GameExplanation rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterGameExplanationEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterGameExplanationRepository final
    : public MasterRepositoryBase<MasterGameExplanationEntity, MasterGameExplanationRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GAME_EXPLANATION_COLUMNS)
};

}  // namespace Tarvik
