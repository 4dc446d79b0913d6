/*
 * Plays out the end of a battle against the record held in the world under kStartedBattleKey.
 * GetBattleResult, RetireBattle and ContinueBattle look it up through StartedBattle and refuse
 * with kApiNotCallOrder when none matches the reported stage. A result or a retreat erases the
 * record, so a battle ends once, while a continue keeps it and raises its count. DepartArena
 * writes such a record itself, flagged as arena, and GetBattleResult hands it to ArenaBattleResult
 * before any quest payout. The row helpers return pointers into the world, so edits land directly
 * in the stored tables.
 */
#include "tests/support/world/BattleHandlers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

constexpr int kInvalidArgument = 4;
constexpr int kApiNotCallOrder = 21;
constexpr int kGemNotEnough = 22;
constexpr std::int64_t kContinuePrice = 100;
constexpr std::int64_t kFreeGem = 90101;
constexpr std::int64_t kPaidGem = 90102;
constexpr std::int64_t kExperienceItem = 80101;
// The relationId for which a stage reward or mission reward is paid through AddItem, with
// relationMasterId as the item id.
constexpr int kRelationItem = 2;
// This and the next two are the challengeMissionType values judged in GetBattleResult; a mission
// of another type is not met there.
constexpr int kFirstTimeClear = 1;
constexpr int kTimeLimit = 2;
constexpr int kBaseHealthSave = 3;
// The player's gate at the fixture's ability level; a report above it is refused.
constexpr std::int64_t kGateHealth = 1500;

// Returns the first row whose column holds the value, or null. The pointer leads to the stored row
// itself, so a Set on it changes the world.
engine::JsonDict* UserRow(engine::JsonDict& world, const std::string& table, const char* key,
                          std::int64_t value) {
    for (auto& row : Rows(world, table))
        if (row.IsDict() && Int(*row.AsDict(), key) == value) return row.AsDict().get();
    return nullptr;
}

// One above the highest id in the table: rows 3 and 7 give 8, and an empty table gives 1. Gaps are
// not filled, so a new id can't collide with a row still held.
std::int64_t NextId(engine::JsonDict& world, const std::string& table) {
    std::int64_t id = 0;
    for (auto& r : Rows(world, table))
        if (r.IsDict()) id = std::max(id, Int(*r.AsDict(), "id"));
    return id + 1;
}

// The account is the first row of userBasicInfo; callers have to allow for null when the table is
// empty or that row is no dictionary.
engine::JsonDict* Account(engine::JsonDict& world) {
    auto& rows = Rows(world, "userBasicInfo");
    return rows.empty() || !rows[0].IsDict() ? nullptr : rows[0].AsDict().get();
}

// Adds to the held row, or creates one when the account has none of the item. The quantity isn't
// checked, so adding 0 of an item not held still leaves a row with quantity 0.
void AddItem(engine::JsonDict& world, std::int64_t itemId, std::int64_t quantity) {
    if (auto* row = UserRow(world, "userItem", "itemId", itemId)) {
        row->Set("quantity", Int(*row, "quantity") + quantity);
        return;
    }
    auto* account = Account(world);
    const std::int64_t id = NextId(world, "userItem");
    Rows(world, "userItem")
        .emplace_back(engine::JsonDict{{"id", id},
                                       {"userId", account ? Int(*account, "userId") : 0},
                                       {"itemId", itemId},
                                       {"quantity", quantity},
                                       {"enable", true}});
}

// The battle StartBattle left for this stage, or null: an end reported for a battle the
// server never started is refused.
engine::JsonDict* StartedBattle(engine::JsonDict& world, std::int64_t stageId) {
    auto* started = world.Find(kStartedBattleKey);
    if (!started || !started->IsDict()) return nullptr;
    auto& battle = *started->AsDict();
    // Another stage's id gives null just as no battle does, so callers answer both cases with the
    // same code.
    return Int(battle, "stageId") == stageId ? &battle : nullptr;
}

// Reads a list of integers and clears ok when the field is no list or holds something else. A
// missing field gives an empty list and leaves ok alone. The caller sets ok to true first and can
// pass it through several reads, since it is not set back here.
std::vector<std::int64_t> Ints(const engine::JsonDict& data, const char* key, bool& ok) {
    std::vector<std::int64_t> values;
    auto* list = data.Find(key);
    if (!list) return values;
    if (!list->IsList()) {
        ok = false;
        return values;
    }
    for (const auto& v : *list->AsList()) {
        if (!v.IsInteger()) ok = false;
        // A 0 stands in for a bad entry so that the list keeps its length; ok already tells the
        // caller to refuse it.
        values.push_back(v.IsInteger() ? v.AsInteger() : 0);
    }
    return values;
}

// Setting out against one of the world's arena rivals: the arena battle is on the rival's
// field, and the server keeps it as the started battle its result must name.
Reply DepartArena(const Call& call, engine::JsonDict& world) {
    const std::int64_t rivalUserId = Int(call.Data(), "RivalUserId");
    const engine::JsonDict* rival = nullptr;
    if (auto* rivals = world.Find("arenaRivals"); rivals && rivals->IsList())
        for (const auto& r : *rivals->AsList())
            if (r.IsDict() && Int(*r.AsDict(), "userId") == rivalUserId) rival = r.AsDict().get();
    // The id must be positive as well as found, so a rival row holding 0 can't be matched by a
    // request for 0.
    if (!rival || rivalUserId <= 0) return Fail(kInvalidArgument);
    // The rival's stageId is what StartedBattle compares later, and the arena flag is what steers
    // GetBattleResult away from the quest rewards.
    world.Set(kStartedBattleKey, engine::JsonDict{{"stageId", Int(*rival, "stageId")},
                                                  {"arena", true},
                                                  {"rivalUserId", rivalUserId}});
    return Ok(Answer(world, {"userBasicInfo"}));
}

// An arena battle's end names the arena's field: no quest is cleared and nothing is earned
// through the quest's result; the battle is over for the server.
Reply ArenaBattleResult(engine::JsonDict& world) {
    // Erasing the record makes a second report of the same battle fail with kApiNotCallOrder.
    world.Erase(kStartedBattleKey);
    engine::JsonDict result = Answer(world, {"userBasicInfo"});
    result.Set("stageRewardIds", engine::JsonList{});
    return Ok(std::move(result));
}

// Settles a won quest battle in a fixed order: check the report, pay experience and stage rewards,
// count the clear, judge the missions, release scenarios, then drop the record and answer. The
// checks come before the first write, so a refused report changes nothing and the battle stays
// open for another one.
Reply GetBattleResult(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    const std::int64_t stageId = Int(data, "StageId");
    engine::JsonDict* battle = StartedBattle(world, stageId);
    if (!battle) return Fail(kApiNotCallOrder);
    if (Bool(*battle, "arena")) return ArenaBattleResult(world);
    // The client's figures are its word: what the server can check, it checks.
    bool ok = true;
    const std::int64_t gateHp = Int(data, "GateHp");
    const std::int64_t clearTime = Int(data, "ClearTime");
    const auto enemies = Ints(data, "EnemyId", ok);
    const auto counts = Ints(data, "EnemyCrushNum", ok);
    // The two enemy lists run in parallel, one count for each id, hence the equal lengths. Gate
    // health may be 0 to 1500: a report of 1500 passes and 1501 is refused.
    if (!ok || enemies.size() != counts.size() || gateHp < 0 || gateHp > kGateHealth ||
        clearTime < 0)
        return Fail(kInvalidArgument);
    for (std::int64_t n : counts)
        if (n < 0) return Fail(kInvalidArgument);

    const engine::JsonList stages = MasterRows("Stage");
    // Stays 0 when no Stage row has this id.
    std::int64_t experience = 0;
    for (const auto& s : stages)
        if (s.IsDict() && Int(*s.AsDict(), "id") == stageId)
            experience = Int(*s.AsDict(), "expRewardQuantity");
    // The flag is read from the started battle, not from the client's report: a stage worth 50
    // gives 100 with it. The record must therefore still exist here.
    if (Bool(*battle, "experienceAmulet")) experience *= 2;
    AddItem(world, kExperienceItem, experience);

    engine::JsonList rewardIds;
    for (const auto& r : MasterRows("StageReward")) {
        if (!r.IsDict() || Int(*r.AsDict(), "stageId") != stageId) continue;
        const auto& row = *r.AsDict();
        // The reply names each reward row of the stage, whatever its relationId; only the item
        // kind is also paid out here. Unlike the mission rewards, these are paid on each clear.
        rewardIds.emplace_back(Int(row, "id"));
        if (Int(row, "relationId") == kRelationItem)
            AddItem(world, Int(row, "relationMasterId"), Int(row, "quantity"));
    }

    auto* account = Account(world);
    const std::int64_t userId = account ? Int(*account, "userId") : 0;
    engine::JsonDict* stage = UserRow(world, "userStage", "stageId", stageId);
    // A first clear adds the row with a count of 0 and fetches it again, so new and old rows share
    // the increment below: 0 becomes 1.
    if (!stage) {
        const std::int64_t id = NextId(world, "userStage");
        Rows(world, "userStage")
            .emplace_back(engine::JsonDict{{"id", id},
                                           {"userId", userId},
                                           {"stageId", stageId},
                                           {"clearCount", 0},
                                           {"isCleared", false},
                                           {"enable", true}});
        stage = UserRow(world, "userStage", "stageId", stageId);
    }
    stage->Set("clearCount", Int(*stage, "clearCount") + 1);
    stage->Set("isCleared", true);

    // The stage's first three missions, judged on the reported figures.
    std::vector<engine::JsonDict> missions;
    for (const auto& m : MasterRows("ChallengeMission"))
        if (m.IsDict() && Int(*m.AsDict(), "stageId") == stageId) missions.push_back(*m.AsDict());
    // A stage without missions gets no userChallenge row.
    if (!missions.empty()) {
        engine::JsonDict* record = UserRow(world, "userChallenge", "stageId", stageId);
        if (!record) {
            const std::int64_t id = NextId(world, "userChallenge");
            Rows(world, "userChallenge")
                .emplace_back(engine::JsonDict{{"id", id},
                                               {"userId", userId},
                                               {"stageId", stageId},
                                               {"isClearedChallenge1", false},
                                               {"isClearedChallenge2", false},
                                               {"isClearedChallenge3", false},
                                               {"enable", true}});
            record = UserRow(world, "userChallenge", "stageId", stageId);
        }
        for (std::size_t i = 0; i < missions.size() && i < 3; ++i) {
            // The column follows the mission's place in the master table: the stage's first row is
            // isClearedChallenge1, the second isClearedChallenge2. Reordering those rows would
            // move the marks to other missions.
            const std::string column = "isClearedChallenge" + std::to_string(i + 1);
            // A mission cleared in an earlier battle is passed over, which keeps its reward from
            // being paid twice and its mark from being lost to a worse run.
            if (Bool(*record, column.c_str())) continue;
            const std::int64_t type = Int(missions[i], "challengeMissionType");
            const std::int64_t option = Int(missions[i], "option");
            // The time limit is inclusive: with option 120, a time of 120 meets it and 121
            // doesn't. The health option is a percentage of kGateHealth, compared by
            // cross-multiplying so that integer division can't round it: option 50 needs 75000, so
            // 750 health passes and 749 (74900) fails.
            const bool met = type == kFirstTimeClear ||
                             (type == kTimeLimit && clearTime <= option) ||
                             (type == kBaseHealthSave && gateHp * 100 >= option * kGateHealth);
            if (!met) continue;
            record->Set(column, true);
            if (Int(missions[i], "relationId") == kRelationItem)
                AddItem(world, Int(missions[i], "relationMasterId"), Int(missions[i], "quantity"));
        }
    }
    // The scenario the stage releases on its first clear.
    for (const auto& s : MasterRows("Scenario")) {
        if (!s.IsDict() || Int(*s.AsDict(), "releaseId") != stageId) continue;
        const std::int64_t scenarioId = Int(*s.AsDict(), "id");
        // An existing row means the scenario was released before; skipping it keeps later clears
        // from adding duplicates.
        if (UserRow(world, "userScenario", "scenarioId", scenarioId)) continue;
        const std::int64_t id = NextId(world, "userScenario");
        Rows(world, "userScenario")
            .emplace_back(engine::JsonDict{
                {"id", id}, {"userId", userId}, {"scenarioId", scenarioId}, {"enable", true}});
    }
    // The record goes only after its last use, because battle points into it.
    world.Erase(kStartedBattleKey);
    engine::JsonDict result = Answer(world, {"userBasicInfo", "userItem", "userStage",
                                             "userChallenge", "userScenario", "userMission"});
    result.Set("stageRewardIds", std::move(rewardIds));
    Reply reply;
    reply.result = std::move(result);
    return reply;
}

Reply RetireBattle(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    engine::JsonDict* battle = StartedBattle(world, Int(data, "StageId"));
    if (!battle) return Fail(kApiNotCallOrder);
    // The refund is the client's claim of an early retreat; the server gives back no more
    // than the battle took, and never over the cap.
    auto* v = data.Find("IsStaminaRecover");
    if (v && v->IsBool() && v->AsBool())
        if (auto* account = Account(world)) {
            // The refund is the cost noted in the battle record, so the client can ask for it but
            // has no say in the amount.
            const std::int64_t back = Int(*battle, "staminaCost");
            account->Set("stamina", Int(*account, "stamina") + back);
        }
    // The battle is over with or without a refund, and its record is dropped once the cost has
    // been read.
    world.Erase(kStartedBattleKey);
    Reply reply;
    reply.result = Answer(world, {"userBasicInfo", "userItem"});
    return reply;
}

// Charges kContinuePrice over the free and paid gem rows and leaves the battle open. A missing row
// counts as 0 gems, and the total is checked before either row is changed.
Reply ContinueBattle(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    engine::JsonDict* battle = StartedBattle(world, Int(data, "StageId"));
    if (!battle) return Fail(kApiNotCallOrder);
    engine::JsonDict* free = UserRow(world, "userItem", "itemId", kFreeGem);
    engine::JsonDict* paid = UserRow(world, "userItem", "itemId", kPaidGem);
    const std::int64_t freeGems = free ? Int(*free, "quantity") : 0;
    const std::int64_t paidGems = paid ? Int(*paid, "quantity") : 0;
    if (freeGems + paidGems < kContinuePrice) return Fail(kGemNotEnough);
    // Free gems go first.
    const std::int64_t fromFree = std::min(freeGems, kContinuePrice);
    // With 30 free and 200 paid gems, 30 are taken here and the remaining 70 below, leaving 0 and
    // 130. The check on the total guarantees that the paid row can cover what is left over.
    if (free) free->Set("quantity", freeGems - fromFree);
    if (paid && fromFree < kContinuePrice)
        paid->Set("quantity", paidGems - (kContinuePrice - fromFree));
    // The record stays in the world, so the battle can be continued again and still be ended by a
    // result or a retreat.
    battle->Set("continues", Int(*battle, "continues") + 1);
    Reply reply;
    reply.result = Answer(world, {"userBasicInfo", "userItem"});
    return reply;
}

}  // namespace

void RegisterBattleHandlers(FakeGameServer& server) {
    server.Handle("GetBattleResult", GetBattleResult);
    server.Handle("RetireBattle", RetireBattle);
    server.Handle("ContinueBattle", ContinueBattle);
    server.Handle("DepartArena", DepartArena);
}

}  // namespace tarvik_test
