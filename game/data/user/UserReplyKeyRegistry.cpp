#include "game/data/user/UserReplyTables.h"

namespace Tarvik {

const UserReplyKeyRegistry::Builder& UserReplyKeyRegistry::Table() {
    // Built once and never changed after.
    static const Builder table = [] {
        Builder b;
        AddAccountTables(b);
        AddShopTables(b);
        AddProgressTables(b);
        AddMissionTables(b);
        AddGachaTables(b);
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
