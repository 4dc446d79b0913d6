/*
 * Gives each quest table test a clean start, since the repositories are static and keep rows from
 * earlier tests; the remaining tables are emptied by EmptyItemSkillAndAbilityTables.
 */
#include "tests/game/data/master/MasterQuestTablesFixture.h"

#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"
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
    EmptyItemSkillAndAbilityTables();
}

MasterQuestTables::~MasterQuestTables() {
    // The server time is global too: a moment set by one test would otherwise carry over into the
    // next.
    Vornex::ServerTime::Reset();
}

}  // namespace master_test
