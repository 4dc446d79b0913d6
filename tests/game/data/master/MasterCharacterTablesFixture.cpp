/*
 * Puts the character tests on empty tables and gives them one owned character to measure. The
 * constructor clears eight tables itself and leaves the rest to EmptyVoiceStageAndOwnedTables; Own
 * then writes four tables whose rows must agree on their ids.
 */
#include "tests/game/data/master/MasterCharacterTablesFixture.h"

#include "game/data/master/MasterAdminCharacterRepository.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRankupRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/data/master/MasterTestSupport.h"

namespace master_test {

using namespace Tarvik;

MasterCharacterTables::MasterCharacterTables() {
    PrepareFolders();
    MasterCharacterRepository::DeleteAll();
    MasterGameConstantRepository::DeleteAll();
    MasterAdminCharacterRepository::DeleteAll();
    MasterCharacterCategoryRepository::DeleteAll();
    MasterCharacterElementRepository::DeleteAll();
    MasterCharacterEvolutionRepository::DeleteAll();
    MasterCharacterProfileRepository::DeleteAll();
    MasterCharacterRankupRepository::DeleteAll();
    EmptyVoiceStageAndOwnedTables();
}

MasterCharacterTables::~MasterCharacterTables() {
    // This body runs before the member rt is destroyed, so the server time is reset while the
    // runtime still exists.
    Vornex::ServerTime::Reset();
}

// Group row 9 links user row 5 to character 100. The text in stats is pasted after a comma inside
// the character's JSON object, so it must hold at least one pair and neither start nor end with a
// comma, as in "hp":500,"hpMax":1480.
void MasterCharacterTables::Own(int level, int additionalPoint, int maxLevel, const char* stats) {
    Fill<MasterGameConstantRepository>(R"([{"id":1,"key":"MaximumRareLevel","value":")" +
                                       std::to_string(maxLevel) + "\"}]");
    Fill<MasterCharacterRepository>(std::string(R"([{"id":100,"rarityId":2,)") + stats + "}]");
    Fill<UserCharacterRepository>(R"([{"id":5,"level":)" + std::to_string(level) +
                                  R"(,"additionalPoint":)" + std::to_string(additionalPoint) +
                                  "}]");
    Fill<UserCharacterGroupRepository>(R"([{"id":9,"userCharacterId":5,"characterId":100}])");
}

}  // namespace master_test
