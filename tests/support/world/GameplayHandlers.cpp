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

namespace tarvik_test {

namespace {

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

constexpr int kCharacterNotExist = 23;
constexpr int kGemShort = 32;

engine::JsonValue Copy(const engine::JsonValue& value) {
    return engine::Json::Parse(engine::Json::Write(value));
}

engine::JsonDict& Tables(engine::JsonDict& world) {
    if (auto* t = world.Find("tables"); !t || !t->IsDict()) world.Set("tables", engine::JsonDict{});
    return *world.Find("tables")->AsDict();
}

// The world's rows under a table key, made empty when absent.
engine::JsonList& Rows(engine::JsonDict& world, const std::string& key) {
    auto& tables = Tables(world);
    if (auto* rows = tables.Find(key); !rows || !rows->IsList())
        tables.Set(key, engine::JsonList{});
    return *tables.Find(key)->AsList();
}

std::int64_t Int(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    return v && v->IsInteger() ? v->AsInteger() : 0;
}

std::vector<std::int64_t> Ids(const engine::JsonDict& data, const char* key) {
    std::vector<std::int64_t> ids;
    if (auto* list = data.Find(key); list && list->IsList())
        for (auto& v : *list->AsList())
            if (v.IsInteger()) ids.push_back(v.AsInteger());
    return ids;
}

engine::JsonList WorldList(const engine::JsonDict& world, const char* key) {
    if (auto* v = world.Find(key); v && v->IsList()) return *Copy(*v).AsList();
    return {};
}

// The reply of the listed keys: the world's rows of each key it holds.
engine::JsonDict Answer(engine::JsonDict& world, const std::vector<std::string>& keys) {
    engine::JsonDict result;
    auto& tables = Tables(world);
    for (const auto& key : keys)
        if (auto* rows = tables.Find(key); rows && rows->IsList()) result.Set(key, Copy(*rows));
    return result;
}

Reply Ok(engine::JsonDict result) {
    Reply reply;
    reply.result = std::move(result);
    return reply;
}

Reply Fail(int code) {
    Reply reply;
    reply.resultCode = code;
    return reply;
}

// The keys an API answers are the client's reply keys: a key no user table takes would be a
// server answering what no client keeps.
const std::vector<std::string>& RequireReplyKeys(const char* api,
                                                 const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        if (!Tarvik::UserReplyKeyRegistry::Find(key))
            throw std::logic_error(std::string("fake server: ") + api + " answers \"" + key +
                                   "\", which is no reply key of the client");
    return keys;
}

// APIs answered with the world's rows of their reply keys, the world unchanged.
struct PlainApi {
    const char* api;
    std::vector<std::string> keys;
};

const std::vector<PlainApi>& PlainApis() {
    static const std::vector<PlainApi> apis = {
        {"StartMultiBattle", {"userBasicInfo"}},
        {"StrengthenFamiliar",
         {"userBasicInfo", "userCharacter", "userItemShop", "userMission", "userItem",
          "userPartyNormal", "userCharacterGroup", "userCharacterAlbum"}},
        {"StrengthenWeapon",
         {"userBasicInfo", "userCharacter", "userItemShop", "userItem", "userMission",
          "userMissionRecordCommon", "userPartyNormal"}},
        {"ForgingWeapon",
         {"userCharacter", "userItem", "userItemShop", "userMission", "userBasicInfo",
          "userPartyNormal"}},
        {"ExchangeCharacter", {"userItem", "userPresentBox"}},
        {"ChangeArenaParty", {"userPartyArena"}},
        {"GetArenaRivalList", {}},
        {"DepartArena", {"userBasicInfo"}},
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

Reply NoticeList(const Call&, engine::JsonDict& world) {
    return Ok({{"noticeList", WorldList(world, "notices")}});
}

// Spends the battle's stamina and records the stage played.
// The storage entries asked for leave storage; an id the server lacks is code 23.
Reply StorageCall(const Call& call, engine::JsonDict& world, const std::vector<std::string>& keys) {
    auto& storage = Rows(world, "userStorage");
    const auto ids = Ids(call.Data(), "UserStorageId");
    for (std::int64_t id : ids) {
        bool held = std::any_of(storage.begin(), storage.end(), [&](const engine::JsonValue& r) {
            return Int(*r.AsDict(), "id") == id;
        });
        if (!held) return Fail(kCharacterNotExist);
    }
    const std::set<std::int64_t> gone(ids.begin(), ids.end());
    std::erase_if(storage, [&](const engine::JsonValue& r) {
        return gone.count(Int(*r.AsDict(), "id")) != 0;
    });
    engine::JsonList deleted;
    for (std::int64_t id : ids) deleted.emplace_back(id);
    engine::JsonDict result = Answer(world, keys);
    result.Set("deleted", engine::JsonDict{{"userStorage", engine::JsonValue(std::move(deleted))}});
    return Ok(std::move(result));
}

// Draws the fixture characters in turn into storage, paid in gems.
// Hands out the unreceived presents asked for (items by quantity); none of them is code 28.
}  // namespace

void RegisterGameplayHandlers(FakeGameServer& server) {
    for (const PlainApi& plain : PlainApis()) {
        std::vector<std::string> keys = RequireReplyKeys(plain.api, plain.keys);
        server.Handle(plain.api, [keys](const Call&, engine::JsonDict& world) {
            return Ok(Answer(world, keys));
        });
    }
    server.Handle("GetNoticeList", NoticeList);
    const std::pair<const char*, std::vector<std::string>> storageApis[] = {
        {"UseStorageCharacter",
         {"userCharacter", "userItemShop", "userBasicInfo", "userMission", "userCharacterGroup",
          "userMissionRecordCommon", "userPartyNormal"}},
        {"ExchangeExperience", {"userBasicInfo", "userItem", "userPresentBox"}},
        {"ExchangeTicket", {"userBasicInfo", "userItem", "userPresentBox"}},
    };
    for (const auto& [api, keys] : storageApis) {
        std::vector<std::string> replyKeys = RequireReplyKeys(api, keys);
        server.Handle(api, [replyKeys](const Call& call, engine::JsonDict& world) {
            return StorageCall(call, world, replyKeys);
        });
    }
}

}  // namespace tarvik_test
