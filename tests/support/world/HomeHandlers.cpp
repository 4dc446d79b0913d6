/*
 * Applies two claims to the calling account's world: taking presents out of the box and taking the
 * reward of a mission. The two are linked through userPresentBox, since a mission reward that is
 * not a symbol item is put there as a present and reaches the player's tables only through a later
 * ReceivePresent. Both use Grant, which writes to the world and gathers the touched rows for the
 * reply at the same time. Repeated claims are stopped by the isReceived flag on the present or
 * mission row.
 */
#include "tests/support/world/HomeHandlers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "framework/ext/DateTime.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

// Codes the two handlers refuse with.
constexpr int kInvalidArgument = 4;
constexpr int kNotFindPresent = 28;
// Values of relationId in a present and of relationTypeId in a mission; they tell which master
// table relationMasterId points into.
constexpr int kRelationCharacter = 1;
constexpr int kRelationItem = 2;
constexpr int kItemCategorySymbol = 6;
constexpr int kPresentDays = 30;

// Gives 0 for a world without an account row, so rows can still be made for it.
std::int64_t UserId(engine::JsonDict& world) {
    auto& account = Rows(world, "userBasicInfo");
    return account.empty() ? 0 : Int(*account[0].AsDict(), "userId");
}

// What one reward adds to the player's tables; the changed rows are collected per table.
struct Grant {
    engine::JsonDict& world;
    engine::JsonList items, storage, albums;

    void Item(std::int64_t itemId, std::int64_t quantity) {
        auto& rows = Rows(world, "userItem");
        engine::JsonDict* row = FindRow(rows, "itemId", itemId);
        if (!row) {
            rows.emplace_back(engine::JsonDict{{"id", NextId(rows)},
                                               {"userId", UserId(world)},
                                               {"itemId", itemId},
                                               {"quantity", 0},
                                               {"enable", true}});
            // Taken again from the list because the search above found nothing. The new row starts
            // at 0, so the addition below serves both cases.
            row = rows.back().AsDict().get();
        }
        row->Set("quantity", Int(*row, "quantity") + quantity);
        // The collected row carries the new total, not the amount added. With 5 held, presents of
        // 3 and 2 of the same item give two entries, 8 and then 10, so the last one for an item is
        // the current one.
        items.push_back(Copy(engine::JsonValue(*row)));
    }
    void Character(std::int64_t characterId, std::int64_t quantity) {
        auto& rows = Rows(world, "userStorage");
        // Characters do not stack: a quantity of 3 makes three storage rows. The id is asked for
        // again each time because the previous row has already joined the table.
        for (std::int64_t i = 0; i < quantity; ++i) {
            engine::JsonDict row{{"id", NextId(rows)},
                                 {"userId", UserId(world)},
                                 {"characterId", characterId},
                                 {"enable", true}};
            storage.emplace_back(row);
            rows.emplace_back(std::move(row));
        }
        auto& album = Rows(world, "userCharacterAlbum");
        // The album keeps one row per character, so a second copy adds to the storage and leaves
        // the album and its part of the reply alone.
        if (!FindRow(album, "characterId", characterId)) {
            engine::JsonDict row{{"id", NextId(album)},
                                 {"userId", UserId(world)},
                                 {"characterId", characterId},
                                 {"enable", true}};
            albums.emplace_back(row);
            album.emplace_back(std::move(row));
        }
    }
};

// Each id sent is received unless it is unknown, received already or expired; those come back
// in notReceivePresentList. A single id the server cannot find is refused with code 28.
Reply ReceivePresent(const Call& call, engine::JsonDict& world) {
    std::vector<std::int64_t> ids;
    const engine::JsonDict data = call.Data();
    // Entries that are not integers are dropped, and the single-id rule below counts what is left.
    // With no ids at all the call succeeds with empty lists.
    if (auto* list = data.Find("PresentIds"); list && list->IsList())
        for (auto& v : *list->AsList())
            if (v.IsInteger()) ids.push_back(v.AsInteger());
    auto& presents = Rows(world, "userPresentBox");
    Grant grant{world, {}, {}, {}};
    engine::JsonList received, notReceived;
    const std::string now = FakeGameServer::ClockText(call.time);
    for (std::int64_t id : ids) {
        engine::JsonDict* present = FindRow(presents, "id", id);
        const bool gone = !present || Bool(*present, "isReceived");
        // Only a lone id is refused, and before anything has changed. Among several ids a missing
        // one is just reported, so the others still go through. An id sent twice is received once
        // and reported once, as the first pass has set isReceived.
        if (gone && ids.size() == 1) return Fail(kNotFindPresent);
        auto expire =
            present ? Vornex::DateTime::TryParse(Text(*present, "expireDate")) : std::nullopt;
        // A present expires at the very moment of expireDate, and one without a readable date does
        // not expire. A lone expired present is reported in the list and not refused.
        if (gone || (expire && *expire <= call.time)) {
            // Here relationId carries the id of the present itself, not the kind of reward it has
            // in a present row.
            notReceived.emplace_back(engine::JsonDict{{"relationId", id}});
            continue;
        }
        const auto kind = Int(*present, "relationId");
        const auto masterId = Int(*present, "relationMasterId");
        // A missing or zero quantity still gives one.
        const auto quantity = std::max<std::int64_t>(1, Int(*present, "quantity"));
        // A present of any other kind grants nothing but is marked received all the same.
        if (kind == kRelationItem) grant.Item(masterId, quantity);
        if (kind == kRelationCharacter) grant.Character(masterId, quantity);
        // The row pointer is still good here, because Grant adds to the item, storage and album
        // tables and never to the present box.
        present->Set("isReceived", true);
        present->Set("receivedDate", now);
        received.push_back(Copy(engine::JsonValue(*present)));
    }
    engine::JsonDict result;
    // The account is sent whole; the other tables hold just the rows this call touched, and a list
    // with none is sent empty.
    result.Set("userBasicInfo", Copy(engine::JsonValue(Rows(world, "userBasicInfo"))));
    result.Set("userItem", engine::JsonValue(std::move(grant.items)));
    result.Set("userStorage", engine::JsonValue(std::move(grant.storage)));
    result.Set("userCharacterAlbum", engine::JsonValue(std::move(grant.albums)));
    result.Set("userPresentBox", engine::JsonValue(std::move(received)));
    result.Set("notReceivePresentList", engine::JsonValue(std::move(notReceived)));
    return Ok(std::move(result));
}

// The reward of a mission not received yet: a symbol item straight into the items, anything
// else into the present box.
Reply ReceiveMissionReward(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    const std::int64_t missionId = Int(data, "MissionId");
    // Holds a copy of the row, since the list from MasterRows is gone once the loop ends.
    std::optional<engine::JsonDict> master;
    for (auto& row : MasterRows("Mission"))
        if (Int(*row.AsDict(), "id") == missionId) master = *row.AsDict();
    if (!master) return Fail(kInvalidArgument);
    auto& missions = Rows(world, "userMission");
    engine::JsonDict* mission = FindRow(missions, "missionId", missionId);
    // This check and the one above come before any change, so a refused call leaves no mission row
    // behind.
    if (mission && Bool(*mission, "isReceived")) return Fail(kInvalidArgument);
    // A mission the player has no row for gets one now, so that the received mark has a place and
    // a second claim is refused.
    if (!mission) {
        missions.emplace_back(engine::JsonDict{{"id", NextId(missions)},
                                               {"userId", UserId(world)},
                                               {"missionId", missionId},
                                               {"enable", true}});
        mission = missions.back().AsDict().get();
    }
    mission->Set("isClear", true);
    mission->Set("isReceived", true);

    const auto kind = Int(*master, "relationTypeId");
    const auto masterId = Int(*master, "relationMasterId");
    const auto quantity = Int(*master, "rewardQuantity");
    bool symbol = false;
    // The kind is tested first because the id alone is ambiguous: a character could share its
    // number with an item.
    if (kind == kRelationItem)
        for (auto& row : MasterRows("Item"))
            if (Int(*row.AsDict(), "id") == masterId)
                symbol = Int(*row.AsDict(), "categoryId") == kItemCategorySymbol;
    Grant grant{world, {}, {}, {}};
    engine::JsonList presents;
    if (symbol) {
        // Goes through Grant, so the reply's userItem has the new total while userPresentBox stays
        // empty; in the other branch it is the reverse.
        grant.Item(masterId, quantity);
    } else {
        auto& box = Rows(world, "userPresentBox");
        engine::JsonDict present{
            {"id", NextId(box)},
            {"userId", UserId(world)},
            {"relationId", kind},
            {"relationMasterId", masterId},
            {"quantity", quantity},
            {"message", Text(*master, "name")},
            {"expireDate", FakeGameServer::ClockText(call.time.AddDays(kPresentDays))},
            {"isReceived", false},
            {"enable", true}};
        presents.emplace_back(present);
        box.emplace_back(std::move(present));
    }
    engine::JsonDict result;
    result.Set("userPresentBox", engine::JsonValue(std::move(presents)));
    // Copied after both flags were set, so the client gets the mission as already cleared and
    // received.
    result.Set("userMission", engine::JsonList{Copy(engine::JsonValue(*mission))});
    result.Set("userItem", engine::JsonValue(std::move(grant.items)));
    return Ok(std::move(result));
}

}  // namespace

// Both handlers keep no state between calls; what they remember lives in the world passed to them.
void RegisterHomeHandlers(FakeGameServer& server) {
    server.Handle("ReceivePresent", ReceivePresent);
    server.Handle("ReceiveMissionReward", ReceiveMissionReward);
}

}  // namespace tarvik_test
