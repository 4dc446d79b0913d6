#include "tests/game/data/master/MasterQuestTablesFixture.h"

#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/master/MasterTestSupport.h"

namespace master_test {

using namespace Tarvik;

MasterQuestTables::MasterQuestTables() {
    PrepareFolders();
    MasterChapterRepository::DeleteAll();
    MasterStageRepository::DeleteAll();
    MasterChallengeMissionRepository::DeleteAll();
    MasterCampaignRepository::DeleteAll();
    MasterStageRewardRepository::DeleteAll();
    MasterCharacterRepository::DeleteAll();
    MasterItemRepository::DeleteAll();
    MasterSkillRepository::DeleteAll();
    MasterSpellRepository::DeleteAll();
    MasterPlayerAbilityRepository::DeleteAll();
    MasterPlayerAbilityEffectivenessRepository::DeleteAll();
    UserPlayerAbilityRepository::DeleteAll();
    UserStageRepository::DeleteAll();
}

MasterQuestTables::~MasterQuestTables() {
    Vornex::ServerTime::Reset();
}

}  // namespace master_test
