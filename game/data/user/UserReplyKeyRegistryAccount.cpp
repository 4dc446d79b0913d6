// The reply keys of the account, its characters and its parties.
#include "game/data/user/UserReplyTables.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"

namespace Tarvik {

// Add stores through emplace, so a key already in the builder keeps its table and the new one is
// dropped. The calls can stand in any order, and a second run on the same builder changes nothing.
void UserReplyKeyRegistry::AddAccountTables(Builder& b) {
    Add<UserBasicInfoRepository>(b, "userBasicInfo");
    Add<UserCharacterRepository>(b, "userCharacter");
    Add<UserCharacterGroupRepository>(b, "userCharacterGroup");
    Add<UserCharacterVoiceRepository>(b, "userCharacterVoice");
    Add<UserStorageRepository>(b, "userStorage");
    Add<UserPlayerAbilityRepository>(b, "userPlayerAbility");
    Add<UserPartyNormalRepository>(b, "userPartyNormal");
}

}  // namespace Tarvik
