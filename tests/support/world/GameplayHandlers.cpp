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

constexpr int kNotFindPresent = 28;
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

engine::JsonDict& Account(engine::JsonDict& world) {
    auto& rows = Rows(world, "userBasicInfo");
    if (rows.empty()) rows.emplace_back(engine::JsonDict{{"id", 1}});
    return *rows[0].AsDict();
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
        {"ContinueBattle", {"userBasicInfo", "userItem"}},
        {"RetireBattle", {"userBasicInfo", "userItem"}},
        {"GetBattleResult",
         {"userBasicInfo", "userItem", "userStorage", "userChallenge", "userStage", "userScenario",
          "userMission", "userCharacterAlbum", "userEnemyAlbum", "userMissionRecordCommon",
          "userMissionRecordEnemy", "userMissionRecordCharacter",
          "userMissionRecordCharacterCategory", "userMissionRecordQuest", "userPresentBox",
          "userMissionRecordStage"}},
        {"StartMultiBattle", {"userBasicInfo"}},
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
        {"ReceiveMissionReward", {"userPresentBox", "userMission", "userItem"}},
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
// The parties sent replace the saved ones of the same number.
Reply ChangeParty(const Call& call, engine::JsonDict& world) {
    auto& parties = Rows(world, "userPartyNormal");
    const engine::JsonDict data = call.Data();
    const auto* list = data.Find("PartyList");
    engine::JsonList changed;
    const engine::JsonList none;
    for (const auto& record : list && list->IsList() ? *list->AsList() : none) {
        if (!record.IsDict()) continue;
        const auto& sent = *record.AsDict();
        const std::int64_t number = Int(sent, "PartyNumber");
        auto it = std::find_if(parties.begin(), parties.end(), [&](const engine::JsonValue& r) {
            return Int(*r.AsDict(), "partyNumber") == number;
        });
        if (it == parties.end()) {
            std::int64_t id = 0;
            for (auto& r : parties) id = std::max(id, Int(*r.AsDict(), "id"));
            parties.emplace_back(engine::JsonDict{{"id", id + 1},
                                                  {"userId", Int(Account(world), "userId")},
                                                  {"partyNumber", number},
                                                  {"enable", true}});
            it = parties.end() - 1;
        }
        auto& row = *it->AsDict();
        const auto ids = Ids(sent, "CharacterGroupIds");
        for (std::size_t i = 0; i < 10; ++i)
            row.Set("position" + std::to_string(i + 1) + "CharacterGroupId",
                    i < ids.size() ? ids[i] : 0);
        row.Set("name", sent.Find("Name") ? Copy(*sent.Find("Name")) : engine::JsonValue());
        row.Set("spellId", Int(sent, "SpellId"));
        changed.push_back(Copy(*it));
    }
    return Ok({{"userPartyNormal", engine::JsonValue(std::move(changed))}});
}

// Draws the fixture characters in turn into storage, paid in gems.
// Hands out the unreceived presents asked for (items by quantity); none of them is code 28.
Reply ReceivePresent(const Call& call, engine::JsonDict& world) {
    const auto ids = Ids(call.Data(), "PresentIds");
    auto& presents = Rows(world, "userPresentBox");
    auto& items = Rows(world, "userItem");
    engine::JsonList received, notReceived, changedItems;
    for (std::int64_t id : ids) {
        auto it = std::find_if(presents.begin(), presents.end(), [&](const engine::JsonValue& r) {
            return Int(*r.AsDict(), "id") == id;
        });
        if (it == presents.end() || (*it->AsDict()).At("isReceived").AsBool()) {
            notReceived.emplace_back(id);
            continue;
        }
        auto& present = *it->AsDict();
        present.Set("isReceived", true);
        received.push_back(Copy(*it));
        for (auto& item : items) {
            auto& row = *item.AsDict();
            if (Int(row, "itemId") != Int(present, "relationId")) continue;
            row.Set("quantity", Int(row, "quantity") + Int(present, "quantity"));
            changedItems.push_back(Copy(item));
        }
    }
    if (received.empty() && !ids.empty()) return Fail(kNotFindPresent);
    engine::JsonDict result = Answer(world, {"userBasicInfo"});
    result.Set("userItem", engine::JsonValue(std::move(changedItems)));
    result.Set("userPresentBox", engine::JsonValue(std::move(received)));
    result.Set("notReceivePresentList", engine::JsonValue(std::move(notReceived)));
    return Ok(std::move(result));
}

}  // namespace

void RegisterGameplayHandlers(FakeGameServer& server) {
    for (const PlainApi& plain : PlainApis()) {
        std::vector<std::string> keys = RequireReplyKeys(plain.api, plain.keys);
        server.Handle(plain.api, [keys](const Call&, engine::JsonDict& world) {
            return Ok(Answer(world, keys));
        });
    }
    server.Handle("GetNoticeList", NoticeList);
    server.Handle("ChangeParty", ChangeParty);
    server.Handle("ReceivePresent", ReceivePresent);
}

}  // namespace tarvik_test
