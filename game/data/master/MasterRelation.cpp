#include "game/data/master/MasterRelation.h"

#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterScenarioRepository.h"

namespace Tarvik {

std::shared_ptr<Vornex::IEntity> MasterRelation::RelationMaster(RelationType type,
                                                                int relationMasterId) {
    switch (type) {
        case RelationType::Character:
            return MasterCharacterRepository::FindById(relationMasterId);
        case RelationType::Item:
            return MasterItemRepository::FindById(relationMasterId);
        case RelationType::Scenario:
            return MasterScenarioRepository::FindById(relationMasterId);
        default:
            return nullptr;
    }
}

}  // namespace Tarvik
