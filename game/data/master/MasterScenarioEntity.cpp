#include "game/data/master/MasterScenarioEntity.h"

#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

std::shared_ptr<UserScenarioEntity> MasterScenarioEntity::UserScenario() const {
    return UserScenarioRepository::FindByScenarioId(id);
}

std::shared_ptr<MasterScenarioEntity> UserScenarioEntity::MasterScenario() const {
    return MasterScenarioRepository::FindById(scenarioId);
}

}  // namespace Tarvik
