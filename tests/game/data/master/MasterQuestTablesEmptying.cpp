// The second half of the quest fixture's emptying, in a file of its own so that neither file
// instantiates all thirteen tables.
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/master/MasterQuestTablesFixture.h"

namespace master_test {

using namespace Tarvik;

void MasterQuestTables::EmptyItemSkillAndAbilityTables() {
    MasterItemRepository::DeleteAll();
    MasterSkillRepository::DeleteAll();
    MasterSpellRepository::DeleteAll();
    MasterPlayerAbilityRepository::DeleteAll();
    MasterPlayerAbilityEffectivenessRepository::DeleteAll();
    UserPlayerAbilityRepository::DeleteAll();
    UserStageRepository::DeleteAll();
}

}  // namespace master_test
