/*
 * Starts a quest battle against the fixture world: it checks the request, takes the price, and
 * notes what was started. The checks run from stage to chapter, earlier stage, party, stamina and
 * amulets, and the first that fails decides the result code. Stamina and amulets are taken after
 * the last check, so a refused start costs nothing. The note under kStartedBattleKey carries the
 * stage and the price paid over to the check at the battle's end.
 */
#include "tests/support/world/QuestHandlers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ext/DateTime.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/BattleHandlers.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

// The first four constants are result codes sent with Fail; kHalfStaminaCampaign is compared with
// a campaign row's typeId, and kBareCost is an amount of stamina.
constexpr int kStaminaNotEnough = 18;
constexpr int kCanNotPlayStage = 20;
constexpr int kEmptyTeamCharacter = 27;
constexpr int kItemNotEnough = 30;
constexpr int kHalfStaminaCampaign = 1;
constexpr std::int64_t kBareCost = 10;

// One non-zero slot among position1CharacterGroupId to position10CharacterGroupId is enough; 0
// marks an empty slot.
bool PartyHasMember(const engine::JsonDict& party) {
    for (int position = 1; position <= 10; ++position) {
        const std::string key = "position" + std::to_string(position) + "CharacterGroupId";
        if (Int(party, key.c_str()) != 0) return true;
    }
    return false;
}

Reply StartBattle(const Call& call, engine::JsonDict& world, const Vornex::DateTime& now) {
    const engine::JsonDict data = call.Data();
    const std::int64_t stageId = Int(data, "StageId");
    // A bare request (the pipeline's own tests) pays the plain cost and is not checked.
    if (!data.Find("StageId")) {
        // With stamina 10 the start succeeds and leaves 0; with 9 it is refused. This path returns
        // before a started battle is noted or a userStage row is added.
        auto& rows = Rows(world, "userBasicInfo");
        if (rows.empty() || !rows[0].IsDict()) return Fail(kStaminaNotEnough);
        auto& account = *rows[0].AsDict();
        if (Int(account, "stamina") < kBareCost) return Fail(kStaminaNotEnough);
        account.Set("stamina", Int(account, "stamina") - kBareCost);
        return Ok(Answer(world, {"userBasicInfo", "userStage"}));
    }
    auto stage = RowById(MasterRows("Stage"), stageId);
    if (!stage) return Fail(kCanNotPlayStage);
    auto chapter = RowById(MasterRows("Chapter"), Int(*stage, "chapterId"));
    if (!chapter || !Within(*chapter, now)) return Fail(kCanNotPlayStage);
    // A releaseStageId of 0 means that no earlier stage is needed. Otherwise a record of that
    // stage is not enough: a stage that was started but never won has a row with isCleared false,
    // and is refused here.
    if (const std::int64_t release = Int(*stage, "releaseStageId"); release != 0) {
        auto* record = FindRow(Rows(world, "userStage"), "stageId", release);
        if (!record || !Bool(*record, "isCleared")) return Fail(kCanNotPlayStage);
    }
    auto* party = FindRow(Rows(world, "userPartyNormal"), "partyNumber", Int(data, "PartyNumber"));
    if (!party || !PartyHasMember(*party)) return Fail(kEmptyTeamCharacter);

    std::int64_t cost = Int(*stage, "consumeStamina");
    const std::int64_t questType = Int(*chapter, "questTypeId");
    for (const auto& campaign : MasterRows("Campaign"))
        if (campaign.IsDict() && Int(*campaign.AsDict(), "questTypeId") == questType &&
            Int(*campaign.AsDict(), "typeId") == kHalfStaminaCampaign &&
            Within(*campaign.AsDict(), now)) {
            // Halving rounds up, so 15 becomes 8 and 10 becomes 5. The break keeps a second
            // matching campaign from halving the price again.
            cost = (cost + 1) / 2;
            break;
        }
    auto& accounts = Rows(world, "userBasicInfo");
    if (accounts.empty() || !accounts[0].IsDict()) return Fail(kStaminaNotEnough);
    auto& account = *accounts[0].AsDict();
    const std::int64_t stamina = Int(account, "stamina");
    if (stamina < cost) return Fail(kStaminaNotEnough);
    // Each amulet taken into the battle is spent: one of each, all held or none spent. The
    // start's reply carries no item table: the client learns of it from the battle's result.
    std::vector<engine::JsonDict*> amulets;
    // This pass only looks up and collects, so an amulet that is missing late in the list leaves
    // the earlier ones unspent. An id that is not an integer is treated as not held and refuses
    // the whole start.
    if (auto* ids = data.Find("ItemId"); ids && ids->IsList())
        for (const auto& id : *ids->AsList()) {
            auto* held = id.IsInteger() ? FindRow(Rows(world, "userItem"), "itemId", id.AsInteger())
                                        : nullptr;
            if (!held || Int(*held, "quantity") < 1) return Fail(kItemNotEnough);
            amulets.push_back(held);
        }
    for (auto* held : amulets) held->Set("quantity", Int(*held, "quantity") - 1);
    account.Set("stamina", stamina - cost);
    // The battle's end is checked against what was started here.
    bool experienceAmulet = false;
    if (auto* items = data.Find("ItemId"); items && items->IsList())
        for (const auto& item : *items->AsList())
            experienceAmulet = experienceAmulet || (item.IsInteger() && item.AsInteger() == 10201);
    // The price stored is the one really paid, after any halving. A new start replaces the note of
    // the one before.
    world.Set(kStartedBattleKey, engine::JsonDict{{"stageId", stageId},
                                                  {"staminaCost", cost},
                                                  {"experienceAmulet", experienceAmulet}});

    // The row is added on the first start only, so playing a stage again keeps its clearCount and
    // isCleared.
    if (!FindRow(Rows(world, "userStage"), "stageId", stageId)) {
        auto& stages = Rows(world, "userStage");
        stages.emplace_back(engine::JsonDict{{"id", NextId(stages)},
                                             {"userId", Int(account, "userId")},
                                             {"stageId", stageId},
                                             {"clearCount", 0},
                                             {"isCleared", false},
                                             {"enable", true}});
    }
    return Ok(Answer(world, {"userBasicInfo", "userStage"}));
}

}  // namespace

void RegisterQuestHandlers(FakeGameServer& server) {
    // The call carries the server's clock (asking the server would wait on its own lock).
    server.Handle("StartBattle", [](const Call& call, engine::JsonDict& world) {
        return StartBattle(call, world, call.time);
    });
}

}  // namespace tarvik_test
