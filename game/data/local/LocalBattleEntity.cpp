/*
 * Looks up the battle's master stage row by the stored stage id.
 */
#include "game/data/local/LocalBattleEntity.h"

#include "game/data/master/MasterStageRepository.h"

namespace Tarvik {

std::shared_ptr<MasterStageEntity> LocalBattleEntity::MasterStage() const {
    return MasterStageRepository::FindById(stageId);
}

}  // namespace Tarvik
