/*
 * Runs a café outing up to its end, with the state held in two account fields: salesPlaceId, where
 * 0 means no outing, and salesEndTime. StartSales fills both, ShorteningSalesTime moves the end
 * closer, and StopSales clears both while the outing still runs. Once the end is reached,
 * shortening and stopping are refused and the outing stays on the account until it is collected.
 * Times are compared with the call's own time, so the outcome follows the server's clock.
 */
#include "tests/support/world/CafeHandlers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "framework/ext/DateTime.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;
using Tarvik::ResultCodeType;

// Parallel to kShorteningHours and indexed by kind - 1: kind 2 spends item 30104 and takes off 3
// hours.
constexpr std::int64_t kShorteningItems[3] = {30103, 30104, 30105};
constexpr std::int64_t kShorteningHours[3] = {1, 3, 6};

// Gives 0 for an unknown kind, which StartSales takes as a reason to refuse the place.
std::int64_t HoursOfKind(std::int64_t typeId) {
    switch (typeId) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 6;
    }
    return 0;
}

std::optional<engine::JsonDict> Place(std::int64_t placeId) {
    for (const auto& row : MasterRows("CafeStaffSalesPlace"))
        if (row.IsDict() && Int(*row.AsDict(), "id") == placeId) return *row.AsDict();
    return std::nullopt;
}

bool StageCleared(engine::JsonDict& world, std::int64_t stageId) {
    // A required stage of 0 means the place has no condition.
    if (stageId == 0) return true;
    engine::JsonDict* stage = FindRow(Rows(world, "userStage"), "stageId", stageId);
    return stage && Bool(*stage, "isCleared");
}

// The running or uncollected outing's end; none without an outing or with an end unread.
std::optional<Vornex::DateTime> OutingEnd(const engine::JsonDict& account) {
    if (Int(account, "salesPlaceId") == 0) return std::nullopt;
    return Date(account, "salesEndTime");
}

Reply StartSales(const Call& call, engine::JsonDict& world) {
    engine::JsonDict* account = AccountRow(world);
    if (!account) return Fail(ResultCodeType::InvalidArgument);
    // An outing that has ended but was not collected still holds its place id, so it blocks a new
    // one too.
    if (Int(*account, "salesPlaceId") != 0) return Fail(ResultCodeType::AlreadyGotoSales);
    const std::int64_t placeId = Int(call.Data(), "SalesPlaceId");
    auto place = Place(placeId);
    if (!place || HoursOfKind(Int(*place, "typeId")) == 0)
        return Fail(ResultCodeType::InvalidArgument);
    if (!StageCleared(world, Int(*place, "requiredStageId")))
        return Fail(ResultCodeType::CanNotPlayStage);
    account->Set("salesPlaceId", placeId);
    // A place of type 2 started at 10:00 ends at 13:00.
    account->Set("salesEndTime",
                 FakeGameServer::ClockText(call.time.AddSeconds(
                     3600.0 * static_cast<double>(HoursOfKind(Int(*place, "typeId"))))));
    return Ok(Answer(world, {"userBasicInfo"}));
}

Reply ShorteningSalesTime(const Call& call, engine::JsonDict& world) {
    engine::JsonDict* account = AccountRow(world);
    if (!account) return Fail(ResultCodeType::InvalidArgument);
    const std::int64_t kind = Int(call.Data(), "ShorteningSalesType");
    // Must come before kind - 1 is used as an index into the two arrays.
    if (kind < 1 || kind > 3) return Fail(ResultCodeType::InvalidArgument);
    auto end = OutingEnd(*account);
    // OutingEnd also gives none without an outing, so this test goes first to tell "no outing"
    // from "already over".
    if (Int(*account, "salesPlaceId") == 0) return Fail(ResultCodeType::NotGotoSales);
    if (!end || *end <= call.time) return Fail(ResultCodeType::OverSalesEndTime);
    engine::JsonDict* item = FindRow(Rows(world, "userItem"), "itemId", kShorteningItems[kind - 1]);
    if (!item || Int(*item, "quantity") < 1) return Fail(ResultCodeType::ItemNotEnough);
    item->Set("quantity", Int(*item, "quantity") - 1);
    // Never earlier than now: the rest of the outing is all a shortening can take.
    const Vornex::DateTime shortened = std::max(
        call.time, end->AddSeconds(-3600.0 * static_cast<double>(kShorteningHours[kind - 1])));
    account->Set("salesEndTime", FakeGameServer::ClockText(shortened));
    return Ok(Answer(world, {"userBasicInfo", "userItem"}));
}

Reply StopSales(const Call& call, engine::JsonDict& world) {
    engine::JsonDict* account = AccountRow(world);
    if (!account) return Fail(ResultCodeType::InvalidArgument);
    if (Int(*account, "salesPlaceId") == 0) return Fail(ResultCodeType::NotGotoSales);
    // An outing that has ended is collected with its reward, never broken off.
    auto end = OutingEnd(*account);
    // An end equal to the call's time already counts as reached.
    if (!end || *end <= call.time) return Fail(ResultCodeType::OverSalesEndTime);
    // Place and end are cleared together; the 0 lets StartSales accept a new outing.
    account->Set("salesPlaceId", std::int64_t{0});
    account->Set("salesEndTime", engine::JsonValue());
    return Ok(Answer(world, {"userBasicInfo"}));
}

}  // namespace

void RegisterCafeHandlers(FakeGameServer& server) {
    server.Handle("StartSales", StartSales);
    server.Handle("ShorteningSalesTime", ShorteningSalesTime);
    server.Handle("StopSales", StopSales);
}

}  // namespace tarvik_test
