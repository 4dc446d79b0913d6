#include "game/data/master/MasterScenarioEntity.h"

#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

std::shared_ptr<UserScenarioEntity> MasterScenarioEntity::UserScenario() const {
    return UserScenarioRepository::FindByScenarioId(id);
}

}  // namespace Tarvik
