/*
 * Collects a finished café outing, changes the dress and raises player abilities. GetSalesResult
 * settles the outing recorded on the account: it takes its draw from the world if a test set one,
 * otherwise from the master tables, then pays the items, adds the experience and clears the
 * outing. Master data is read through Masters, so a world can replace single tables for a test.
 * Items are paid in through AddItem and the changed tables are gathered for the reply at the end.
 */
#include "tests/support/world/CafeResultHandlers.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/api/ResultCodeType.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;
using Code = Tarvik::ResultCodeType;

constexpr std::int64_t kDressCategory = 7;
constexpr std::int64_t kIncreaseStaminaLimit = 9;

// The world's own rows of a master table when it carries them ("masters": {table: [...]}, a
// test pinning what it relies on), else the fixture's.
engine::JsonList Masters(const engine::JsonDict& world, const std::string& table) {
    // The override works table by table and replaces the whole table: an empty list means no rows,
    // while an entry that is no list falls back to the fixture.
    if (const engine::JsonValue* own = world.Find("masters"); own && own->IsDict())
        if (const engine::JsonValue* rows = own->AsDict()->Find(table); rows && rows->IsList())
            return *rows->AsList();
    return MasterRows(table);
}

// Returns copies in table order, so callers can keep the rows and rely on that order, as the
// default draw does.
std::vector<engine::JsonDict> MastersWhere(const engine::JsonDict& world, const std::string& table,
                                           const char* key, std::int64_t value) {
    std::vector<engine::JsonDict> out;
    for (const auto& row : Masters(world, table))
        if (row.IsDict() && Int(*row.AsDict(), key) == value) out.push_back(*row.AsDict());
    return out;
}

std::optional<engine::JsonDict> MasterById(const engine::JsonDict& world, const std::string& table,
                                           std::int64_t id) {
    auto rows = MastersWhere(world, table, "id", id);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::optional<engine::JsonDict> EffectivenessOf(const engine::JsonDict& world,
                                                std::int64_t abilityId, std::int64_t level) {
    for (const auto& row :
         MastersWhere(world, "PlayerAbilityEffectiveness", "playerAbilityId", abilityId))
        if (Int(row, "level") == level) return row;
    return std::nullopt;
}

// Finds the item's row or adds one with quantity 0, so the caller gets a row to edit in either
// case.
engine::JsonDict& ItemRow(engine::JsonDict& world, std::int64_t itemId) {
    auto& items = Rows(world, "userItem");
    if (auto* row = FindRow(items, "itemId", itemId)) return *row;
    const engine::JsonDict* account = AccountRow(world);
    items.emplace_back(engine::JsonDict{{"id", NextId(items)},
                                        {"userId", account ? Int(*account, "userId") : 0},
                                        {"itemId", itemId},
                                        {"quantity", 0},
                                        {"enable", true}});
    return *items.back().AsDict();
}

void AddItem(engine::JsonDict& world, std::int64_t itemId, std::int64_t quantity) {
    // Master rows may carry no item or no quantity, as a level without a gift does; these leave no
    // empty row behind.
    if (itemId == 0 || quantity <= 0) return;
    engine::JsonDict& row = ItemRow(world, itemId);
    row.Set("quantity", Int(row, "quantity") + quantity);
}

// The draw a test set for the next result, taken off the world; none without one.
std::optional<engine::JsonDict> TakeSetDraw(engine::JsonDict& world) {
    engine::JsonValue* set = world.Find("cafeSalesResult");
    if (!set || !set->IsDict()) return std::nullopt;
    // Copied before the erase, since set points into the entry being removed. Taking it off the
    // world makes the draw count for one result.
    engine::JsonDict draw = *Copy(*set).AsDict();
    world.Erase("cafeSalesResult");
    return draw;
}

Reply GetSalesResult(const Call& call, engine::JsonDict& world) {
    engine::JsonDict* account = AccountRow(world);
    if (!account) return Fail(Code::RequestParameterIsNull);
    const std::int64_t placeId = Int(*account, "salesPlaceId");
    // The client has to name the place the account is really at; this also refuses a second
    // collection, because the first one sets the place to 0.
    if (placeId == 0 || placeId != Int(call.Data(), "SalesPlaceId"))
        return Fail(Code::NotGotoSales);
    // A call exactly at the end is accepted, and an outing without a readable end counts as over.
    if (auto end = Date(*account, "salesEndTime"); end && call.time < *end)
        return Fail(Code::NotOverSalesEndTime);
    auto place = MasterById(world, "CafeStaffSalesPlace", placeId);
    if (!place) return Fail(Code::NotGotoSales);

    engine::JsonList rewardIds, scenarios;
    if (auto draw = TakeSetDraw(world)) {
        // A set draw is taken as it stands, and a list it leaves out stays empty; nothing is
        // filled in from the tables.
        if (auto* ids = draw->Find("cafeStaffSalesRewardId"); ids && ids->IsList())
            rewardIds = *Copy(*ids).AsList();
        if (auto* list = draw->Find("userScenario"); list && list->IsList())
            scenarios = *Copy(*list).AsList();
    } else {
        const auto rewards =
            MastersWhere(world, "CafeStaffSalesReward", "cafeStaffSalesPlaceId", placeId);
        // Clamped at 0 before the cast, because a negative count would turn into a huge unsigned
        // number and let the whole table through.
        const std::size_t slots =
            static_cast<std::size_t>(std::max<std::int64_t>(0, Int(*place, "maxWardCount")));
        // No chance is involved: the first rewards in table order are taken, so with five rewards
        // and a maxWardCount of 3 the result is the first three.
        for (std::size_t i = 0; i < rewards.size() && i < slots; ++i)
            rewardIds.emplace_back(Int(rewards[i], "id"));
        auto& read = Rows(world, "userScenario");
        for (const auto& row :
             MastersWhere(world, "CafeStaffSalesScenario", "cafeStaffSalesPlaceId", placeId)) {
            const std::int64_t scenarioId = Int(row, "scenarioId");
            // A scenario the account already has a row for is not given again; a new one is stored
            // unread and also named in the reply.
            if (FindRow(read, "scenarioId", scenarioId)) continue;
            read.emplace_back(engine::JsonDict{{"id", NextId(read)},
                                               {"scenarioId", scenarioId},
                                               {"isRead", false},
                                               {"enable", true}});
            scenarios.emplace_back(engine::JsonDict{{"scenarioId", scenarioId}});
        }
    }
    // Rewards the tables know are given; the reply still names every id drawn.
    for (const auto& id : rewardIds) {
        // An id drawn twice is paid twice, since each entry is handled on its own.
        if (!id.IsInteger()) continue;
        if (auto reward = MasterById(world, "CafeStaffSalesReward", id.AsInteger()))
            AddItem(world, Int(*reward, "itemId"), Int(*reward, "quantity"));
    }

    // Idol experience: each level's row holds what completes it; reaching a level grants its item.
    std::int64_t level = std::max<std::int64_t>(1, Int(*account, "salesLevel"));
    std::int64_t experience = Int(*account, "salesExperience") + Int(*place, "experience");
    // One outing can complete several levels. At level 1 with 80 held and 50 gained, a need of 100
    // leads to level 2 with 30 left; if level 2 needs 200, the loop stops there. The gift comes
    // from the row of the level reached, not the one completed.
    for (;;) {
        auto row = MastersWhere(world, "CafeStaff", "level", level);
        auto next = MastersWhere(world, "CafeStaff", "level", level + 1);
        // Without a row for the next level the account is at the top; experience is then still
        // added but no longer spent.
        if (row.empty() || next.empty()) break;
        const std::int64_t need = Int(row.front(), "experience");
        // A need of 0 or less stops the climb, so an unfilled row can't give levels for nothing.
        if (need <= 0 || experience < need) break;
        experience -= need;
        ++level;
        AddItem(world, Int(next.front(), "itemId"), Int(next.front(), "itemQuantity"));
    }
    account = AccountRow(world);
    account->Set("salesLevel", level);
    account->Set("salesExperience", experience);
    // Frees the account for the next outing; StartSales looks at this field.
    account->Set("salesPlaceId", 0);
    account->Erase("salesEndTime");

    engine::JsonDict result = HeldTables(world, {"userBasicInfo", "userItem", "userPresentBox"});
    result.Set("cafeStaffSalesRewardId", std::move(rewardIds));
    result.Set("userScenario", std::move(scenarios));
    return Ok(std::move(result));
}

// Puts on a dress the account holds. The item must exist in the master table, belong to the dress
// category and be held at least once, and a failure of any of these gives the same code. Wearing
// it doesn't use it up.
Reply ChangeDress(const Call& call, engine::JsonDict& world) {
    engine::JsonDict* account = AccountRow(world);
    if (!account) return Fail(Code::RequestParameterIsNull);
    const std::int64_t itemId = Int(call.Data(), "ItemId");
    auto master = MasterById(world, "Item", itemId);
    engine::JsonDict* held = FindRow(Rows(world, "userItem"), "itemId", itemId);
    if (!master || Int(*master, "categoryId") != kDressCategory || !held ||
        Int(*held, "quantity") <= 0)
        return Fail(Code::NotHaveItem);
    AccountRow(world)->Set("selectDressId", itemId);
    return Ok(Answer(world, {"userBasicInfo"}));
}

// Raises an ability by one level for items. An ability without a row of its own counts as level 1,
// and the row is added only once the price is paid. The checks come before the first write, so a
// refusal costs nothing.
Reply StrengthenPlayerAbility(const Call& call, engine::JsonDict& world) {
    engine::JsonDict* account = AccountRow(world);
    if (!account) return Fail(Code::RequestParameterIsNull);
    const std::int64_t abilityId = Int(call.Data(), "PlayerAbilityId");
    auto ability = MasterById(world, "PlayerAbility", abilityId);
    if (!ability) return Fail(Code::RequestParameterIsNull);
    auto& owned = Rows(world, "userPlayerAbility");
    engine::JsonDict* row = FindRow(owned, "masterPlayerAbilityId", abilityId);
    const std::int64_t level = row ? Int(*row, "level") : 1;
    // With a levelCap of 10, level 9 can still rise and level 10 is refused.
    if (level >= Int(*ability, "levelCap")) return Fail(Code::AlreadyMaxLevelAbility);
    // The price of the step stands on the row of the current level: going from 3 to 4 is paid by
    // row 3. A row without an item can't be bought from.
    auto cost = EffectivenessOf(world, abilityId, level);
    if (!cost || Int(*cost, "itemId") == 0) return Fail(Code::ItemNotEnough);
    engine::JsonDict* held = FindRow(Rows(world, "userItem"), "itemId", Int(*cost, "itemId"));
    const std::int64_t need = Int(*cost, "requiredItemQuantity");
    if (!held || Int(*held, "quantity") < need) return Fail(Code::ItemNotEnough);
    held->Set("quantity", Int(*held, "quantity") - need);
    if (!row) {
        owned.emplace_back(engine::JsonDict{{"id", NextId(owned)},
                                            {"userId", Int(*account, "userId")},
                                            {"masterPlayerAbilityId", abilityId},
                                            {"level", 1},
                                            {"enable", true}});
        row = owned.back().AsDict().get();
    }
    // Uses the level read before the payment, so a row just added goes from 1 to 2.
    row->Set("level", level + 1);
    // The stamina cap is the server's to keep: it grows by what the new level adds.
    if (abilityId == kIncreaseStaminaLimit) {
        auto before = EffectivenessOf(world, abilityId, level);
        auto after = EffectivenessOf(world, abilityId, level + 1);
        // The values are totals for each level, so only the difference is added: 10 at the old
        // level and 15 at the new one raise maxStamina by 5. A missing row counts as 0, and the
        // current stamina stays as it is.
        const std::int64_t gain =
            (after ? Int(*after, "value") : 0) - (before ? Int(*before, "value") : 0);
        engine::JsonDict* user = AccountRow(world);
        user->Set("maxStamina", Int(*user, "maxStamina") + gain);
    }
    return Ok(Answer(world, {"userPlayerAbility", "userBasicInfo", "userItem"}));
}

}  // namespace

void RegisterCafeResultHandlers(FakeGameServer& server) {
    server.Handle("GetSalesResult", GetSalesResult);
    server.Handle("ChangeDress", ChangeDress);
    server.Handle("StrengthenPlayerAbility", StrengthenPlayerAbility);
}

}  // namespace tarvik_test
