// The second half of the character fixture's emptying, in a file of its own so that neither
// file instantiates all sixteen tables.
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterExperienceTypeRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/data/master/MasterCharacterTablesFixture.h"

namespace master_test {

using namespace Tarvik;

void MasterCharacterTables::EmptyVoiceStageAndOwnedTables() {
    MasterCharacterVoiceRepository::DeleteAll();
    MasterExperienceTypeRepository::DeleteAll();
    MasterKnockBackTypeRepository::DeleteAll();
    MasterStageRepository::DeleteAll();
    MasterStageEnemyRepository::DeleteAll();
    UserCharacterRepository::DeleteAll();
    UserCharacterGroupRepository::DeleteAll();
    LocalBattleRepository::DeleteAll();
}

}  // namespace master_test
