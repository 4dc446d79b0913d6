#include "game/data/user/UserReplyTables.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"

namespace Tarvik {

namespace {
// Account, characters, parties and items.
void AddTablesI(UserReplyKeyRegistry::Builder& b) {
    UserReplyKeyRegistry::Add<UserBasicInfoRepository>(b, "userBasicInfo");
    UserReplyKeyRegistry::Add<UserCharacterRepository>(b, "userCharacter");
    UserReplyKeyRegistry::Add<UserCharacterGroupRepository>(b, "userCharacterGroup");
    UserReplyKeyRegistry::Add<UserCharacterVoiceRepository>(b, "userCharacterVoice");
    UserReplyKeyRegistry::Add<UserStorageRepository>(b, "userStorage");
    UserReplyKeyRegistry::Add<UserPlayerAbilityRepository>(b, "userPlayerAbility");
    UserReplyKeyRegistry::Add<UserPartyNormalRepository>(b, "userPartyNormal");
    UserReplyKeyRegistry::Add<UserItemRepository>(b, "userItem");
    UserReplyKeyRegistry::Add<UserItemShopRepository>(b, "userItemShop");
    UserReplyKeyRegistry::Add<UserGemShopRepository>(b, "userGemShop");
    UserReplyKeyRegistry::Add<UserPurchaseRepository>(b, "userPurchase");
}
}  // namespace

const UserReplyKeyRegistry::Builder& UserReplyKeyRegistry::Table() {
    // Built once and never changed after.
    static const Builder table = [] {
        Builder b;
        AddTablesI(b);
        return b;
    }();
    return table;
}

const ReplyTable* UserReplyKeyRegistry::Find(const std::string& key) {
    auto& table = Table();
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get();
}

std::vector<std::string> UserReplyKeyRegistry::Keys() {
    std::vector<std::string> keys;
    for (auto& [key, _] : Table()) keys.push_back(key);
    return keys;
}

}  // namespace Tarvik
