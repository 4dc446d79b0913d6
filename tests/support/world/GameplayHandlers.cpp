/*
 * Registers the APIs that need no logic of their own: each is answered with the tables the world
 * holds under its reply keys, and the world stays as it is. A single table pairs API names with
 * keys, and registration walks it, checks the keys against the client's registry and installs one
 * handler for each entry. GetNoticeList is handled apart because its reply key is no table name of
 * the world.
 */
#include "tests/support/world/GameplayHandlers.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/data/user/UserReplyTables.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

// A missing key and a value that is no list both give an empty list, so a world need not mention
// notices at all.
engine::JsonList WorldList(const engine::JsonDict& world, const char* key) {
    if (auto* v = world.Find(key); v && v->IsList()) return *Copy(*v).AsList();
    return {};
}

// The keys an API answers are the client's reply keys: a key no user table takes would be a
// server answering what no client keeps.
const std::vector<std::string>& RequireReplyKeys(const char* api,
                                                 const std::vector<std::string>& keys) {
    // Runs while the handlers are registered, so a misspelt key throws at server set-up and not in
    // the middle of a test. An empty key list passes.
    for (const std::string& key : keys)
        if (!Tarvik::UserReplyKeyRegistry::Find(key))
            throw std::logic_error(std::string("fake server: ") + api + " answers \"" + key +
                                   "\", which is no reply key of the client");
    return keys;
}

// APIs answered with the world's rows of their reply keys, the world unchanged.
struct PlainApi {
    // Held as a bare pointer, so it should be a string literal or something else that outlives the
    // table.
    const char* api;
    std::vector<std::string> keys;
};

// Built on the first call and kept for the whole run, so the reference stays valid. A new API
// without side effects needs just a row here.
const std::vector<PlainApi>& PlainApis() {
    static const std::vector<PlainApi> apis = {
        {"StartMultiBattle", {"userBasicInfo"}},
        {"ChangeArenaParty", {"userPartyArena"}},
        {"GetArenaRivalList", {}},
        {"GetArenaResult", {"userBasicInfo", "userPresentBox", "userMission", "userItem"}},
        {"RetireArena", {"userBasicInfo"}},
        {"GetArenaRanking", {"userMissionRecordCommon"}},
        {"ResetEventGacha", {"userEventGacha"}},
        {"GetPresentList", {"userPresentBox"}},
        {"GetReceivedPresent", {"userPresentBox"}},
        {"GetMissionList", {"userMission"}},
        {"UpdateNormalMission", {"userBasicInfo"}},
        {"ReceiveBeaconReward",
         {"userScenario", "userStorage", "userPresentBox", "userMission", "userReceiveBeaconReward",
          "userMissionRecordCommon", "userCharacterAlbum"}},
        {"GetScenarioList", {"userScenario"}},
        {"ReadScenario", {"userScenario", "userPresentBox"}},
        {"ConfirmAlbum", {"userCharacterAlbum", "userEnemyAlbum"}},
        {"ReleaseVoice", {"userCharacterVoice"}},
        {"StartSales", {"userBasicInfo"}},
        {"StopSales", {"userBasicInfo"}},
        {"ShorteningSalesTime", {"userBasicInfo", "userItem"}},
        {"GetSalesResult", {"userBasicInfo", "userItem", "userPresentBox"}},
        {"StrengthenPlayerAbility", {"userPlayerAbility", "userBasicInfo", "userItem"}},
        {"ReleasePlayerAbility", {"userPlayerAbility", "userItem"}},
        {"BuyPremium", {"userItem", "userPresentBox"}},
        {"RecoverArenaPoint", {"userBasicInfo", "userItem"}},
    };
    return apis;
}

// Reads the world's "notices" but answers "noticeList", a renaming the plain table cannot express.
// This key does not pass through RequireReplyKeys.
Reply NoticeList(const Call&, engine::JsonDict& world) {
    return Ok({{"noticeList", WorldList(world, "notices")}});
}

}  // namespace

void RegisterGameplayHandlers(FakeGameServer& server) {
    for (const PlainApi& plain : PlainApis()) {
        std::vector<std::string> keys = RequireReplyKeys(plain.api, plain.keys);
        // The keys are captured by value, while the rows are read at call time, so the answer
        // shows what other handlers have changed in the world by then.
        server.Handle(plain.api, [keys](const Call&, engine::JsonDict& world) {
            return Ok(HeldTables(world, keys));
        });
    }
    server.Handle("GetNoticeList", NoticeList);
}

}  // namespace tarvik_test
