#include "tests/support/world/QuestHandlers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "framework/ext/DateTime.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/BattleHandlers.h"

namespace tarvik_test {

namespace {

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

constexpr int kStaminaNotEnough = 18;
constexpr int kCanNotPlayStage = 20;
constexpr int kEmptyTeamCharacter = 27;
constexpr int kHalfStaminaCampaign = 1;
constexpr std::int64_t kBareCost = 10;

// The fixture's master rows of one table; none when the file is missing.
engine::JsonList MasterRows(const std::string& table) {
    const auto path = std::filesystem::path(FakeGameServer::DefaultWorldFile()).parent_path() /
                      "masters" / (table + ".json");
    std::ifstream in(path);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    engine::JsonValue rows = engine::Json::Parse(text.str());
    return rows.IsList() ? *rows.AsList() : engine::JsonList{};
}

std::int64_t Int(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    return v && v->IsInteger() ? v->AsInteger() : 0;
}

bool Bool(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    return v && v->IsBool() && v->AsBool();
}

std::optional<Vornex::DateTime> Date(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    if (!v || !v->IsString()) return std::nullopt;
    return Vornex::DateTime::TryParse(v->AsString());
}

bool Within(const engine::JsonDict& row, const Vornex::DateTime& now) {
    auto start = Date(row, "startDate");
    auto end = Date(row, "endDate");
    return start && end && *start <= now && now <= *end;
}

std::optional<engine::JsonDict> RowById(const engine::JsonList& rows, std::int64_t id) {
    for (const auto& row : rows)
        if (row.IsDict() && Int(*row.AsDict(), "id") == id) return *row.AsDict();
    return std::nullopt;
}

engine::JsonList& Rows(engine::JsonDict& world, const std::string& key) {
    if (auto* t = world.Find("tables"); !t || !t->IsDict()) world.Set("tables", engine::JsonDict{});
    auto& tables = *world.Find("tables")->AsDict();
    if (auto* rows = tables.Find(key); !rows || !rows->IsList())
        tables.Set(key, engine::JsonList{});
    return *tables.Find(key)->AsList();
}

engine::JsonDict* UserRow(engine::JsonDict& world, const std::string& table, const char* key,
                          std::int64_t value) {
    for (auto& row : Rows(world, table))
        if (row.IsDict() && Int(*row.AsDict(), key) == value) return row.AsDict().get();
    return nullptr;
}

bool PartyHasMember(const engine::JsonDict& party) {
    for (int position = 1; position <= 10; ++position) {
        const std::string key = "position" + std::to_string(position) + "CharacterGroupId";
        if (Int(party, key.c_str()) != 0) return true;
    }
    return false;
}

Reply Fail(int code) {
    Reply reply;
    reply.resultCode = code;
    return reply;
}

engine::JsonValue Copy(const engine::JsonValue& value) {
    return engine::Json::Parse(engine::Json::Write(value));
}

Reply StartBattle(const Call& call, engine::JsonDict& world, const Vornex::DateTime& now) {
    const engine::JsonDict data = call.Data();
    const std::int64_t stageId = Int(data, "StageId");
    // A bare request (the pipeline's own tests) pays the plain cost and is not checked.
    if (!data.Find("StageId")) {
        auto& rows = Rows(world, "userBasicInfo");
        if (rows.empty() || !rows[0].IsDict()) return Fail(kStaminaNotEnough);
        auto& account = *rows[0].AsDict();
        if (Int(account, "stamina") < kBareCost) return Fail(kStaminaNotEnough);
        account.Set("stamina", Int(account, "stamina") - kBareCost);
        Reply reply;
        engine::JsonDict result;
        result.Set("userBasicInfo", Copy(engine::JsonValue(Rows(world, "userBasicInfo"))));
        result.Set("userStage", Copy(engine::JsonValue(Rows(world, "userStage"))));
        reply.result = std::move(result);
        return reply;
    }
    auto stage = RowById(MasterRows("Stage"), stageId);
    if (!stage) return Fail(kCanNotPlayStage);
    auto chapter = RowById(MasterRows("Chapter"), Int(*stage, "chapterId"));
    if (!chapter || !Within(*chapter, now)) return Fail(kCanNotPlayStage);
    if (const std::int64_t release = Int(*stage, "releaseStageId"); release != 0) {
        auto* record = UserRow(world, "userStage", "stageId", release);
        if (!record || !Bool(*record, "isCleared")) return Fail(kCanNotPlayStage);
    }
    auto* party = UserRow(world, "userPartyNormal", "partyNumber", Int(data, "PartyNumber"));
    if (!party || !PartyHasMember(*party)) return Fail(kEmptyTeamCharacter);

    std::int64_t cost = Int(*stage, "consumeStamina");
    const std::int64_t questType = Int(*chapter, "questTypeId");
    for (const auto& campaign : MasterRows("Campaign"))
        if (campaign.IsDict() && Int(*campaign.AsDict(), "questTypeId") == questType &&
            Int(*campaign.AsDict(), "typeId") == kHalfStaminaCampaign &&
            Within(*campaign.AsDict(), now)) {
            cost = (cost + 1) / 2;
            break;
        }
    auto& accounts = Rows(world, "userBasicInfo");
    if (accounts.empty() || !accounts[0].IsDict()) return Fail(kStaminaNotEnough);
    auto& account = *accounts[0].AsDict();
    const std::int64_t stamina = Int(account, "stamina");
    if (stamina < cost) return Fail(kStaminaNotEnough);
    account.Set("stamina", stamina - cost);
    // The battle's end is checked against what was started here.
    bool experienceAmulet = false;
    if (auto* items = data.Find("ItemId"); items && items->IsList())
        for (const auto& item : *items->AsList())
            experienceAmulet = experienceAmulet || (item.IsInteger() && item.AsInteger() == 10201);
    world.Set(kStartedBattleKey, engine::JsonDict{{"stageId", stageId},
                                                  {"staminaCost", cost},
                                                  {"experienceAmulet", experienceAmulet}});

    if (!UserRow(world, "userStage", "stageId", stageId)) {
        auto& stages = Rows(world, "userStage");
        std::int64_t id = 0;
        for (auto& r : stages)
            if (r.IsDict()) id = std::max(id, Int(*r.AsDict(), "id"));
        stages.emplace_back(engine::JsonDict{{"id", id + 1},
                                             {"userId", Int(account, "userId")},
                                             {"stageId", stageId},
                                             {"clearCount", 0},
                                             {"isCleared", false},
                                             {"enable", true}});
    }
    Reply reply;
    engine::JsonDict result;
    result.Set("userBasicInfo", Copy(engine::JsonValue(Rows(world, "userBasicInfo"))));
    result.Set("userStage", Copy(engine::JsonValue(Rows(world, "userStage"))));
    reply.result = std::move(result);
    return reply;
}

}  // namespace

void RegisterQuestHandlers(FakeGameServer& server) {
    // The call carries the server's clock (asking the server would wait on its own lock).
    server.Handle("StartBattle", [](const Call& call, engine::JsonDict& world) {
        return StartBattle(call, world, call.time);
    });
}

}  // namespace tarvik_test
