/*
 * Answers the calls that grow a player's units by changing the rows of the fake world in place.
 * The handlers check the request before they spend or remove anything, then build the reply from
 * copies of the changed tables, so the writes must come before HeldTables. Three of them consume
 * storage rows: they read what they need while those rows still exist, and Unstore goes last to
 * remove them and list their ids in the reply. ExchangeExperience fills the same item that
 * Strengthen spends. Costs, caps and limits come from the fixture's master rows.
 */
#include "tests/support/world/UnitGrowthHandlers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;

// An integer field, also when written as text (the constants' values are).
std::int64_t Int(const engine::JsonDict& row, const char* key) {
    // This Int hides the stricter world_rows::Int for the code of this namespace, while the shared
    // Ids and NextId go on accepting integers only.
    auto* v = row.Find(key);
    if (!v) return 0;
    if (v->IsInteger()) return v->AsInteger();
    if (v->IsString()) {
        // std::stoll throws on text that starts with no number or holds one too large; both then
        // read as 0, as an absent field does.
        try {
            return std::stoll(v->AsString());
        } catch (const std::exception&) {
        }
    }
    return 0;
}

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

constexpr int kCharacterNotExist = 23;
constexpr int kExperienceNotEnough = 29;
constexpr int kBadRequest = 1;
constexpr std::int64_t kExperienceItem = 80101;
constexpr std::int64_t kUnitTicketItem = 30201;
// Compared with masterPlayerAbilityId in the account's abilities and with playerAbilityId in the
// effectiveness rows.
constexpr std::int64_t kDecreaseLevelUpExperience = 8;
// The relationType GiveItem writes on a present whose relationId is an item id.
constexpr std::int64_t kItemRelation = 2;

// Loads a table on first use and keeps it for the rest of the run, so the returned pointer stays
// valid and a fixture file changed later is not seen. A missing file is remembered as an empty
// table. Only one field can be matched; rows picked by two fields are searched for in AbilityValue
// and Required.
const engine::JsonDict* MasterRow(const std::string& table, const char* key, std::int64_t value) {
    static std::map<std::string, engine::JsonList> cache;
    auto it = cache.find(table);
    if (it == cache.end()) it = cache.emplace(table, MasterRows(table)).first;
    for (const auto& row : it->second)
        if (row.IsDict() && Int(*row.AsDict(), key) == value) return row.AsDict().get();
    return nullptr;
}

// The fallback serves only when no row has the name. A row whose value cannot be read gives 0
// instead, so a caller that divides by the result must guard against it.
std::int64_t Constant(const char* name, std::int64_t fallback) {
    for (const auto& row : MasterRows("GameConstant"))
        if (row.IsDict()) {
            auto* key = row.AsDict()->Find("key");
            if (key && key->IsString() && key->AsString() == name)
                return Int(*row.AsDict(), "value");
        }
    return fallback;
}

// The pointer leads into the row itself, so a Set through it changes the world. Unlike the shared
// FindRow, it also matches numbers stored as text.
engine::JsonDict* Find(engine::JsonList& rows, const char* key, std::int64_t value) {
    for (auto& row : rows)
        if (row.IsDict() && Int(*row.AsDict(), key) == value) return row.AsDict().get();
    return nullptr;
}

// Makes a bare row when the table is empty, so these handlers do not refuse a world without an
// account; its userId then reads as 0. An existing first row must be a dict.
engine::JsonDict& Account(engine::JsonDict& world) {
    auto& rows = Rows(world, "userBasicInfo");
    if (rows.empty()) rows.emplace_back(engine::JsonDict{{"id", 1}});
    return *rows[0].AsDict();
}

// The held row of an item, made at 0 when missing.
engine::JsonDict& Item(engine::JsonDict& world, std::int64_t itemId) {
    auto& items = Rows(world, "userItem");
    if (auto* row = Find(items, "itemId", itemId)) return *row;
    items.emplace_back(engine::JsonDict{{"id", NextId(items)},
                                        {"userId", Int(Account(world), "userId")},
                                        {"itemId", itemId},
                                        {"quantity", 0},
                                        {"enable", true}});
    return *items.back().AsDict();
}

// Adds to an item up to its master limit; what does not fit goes to the present box.
void GiveItem(engine::JsonDict& world, std::int64_t itemId, std::int64_t quantity,
              engine::JsonList& sentToPresentBox) {
    // Leaves before Item is called, so giving nothing does not create an empty item row.
    if (quantity <= 0) return;
    const engine::JsonDict* master = MasterRow("Item", "id", itemId);
    const std::int64_t limit = master ? Int(*master, "limitCount") : 0;
    engine::JsonDict& row = Item(world, itemId);
    const std::int64_t held = Int(row, "quantity");
    // With a limit of 100 and 95 held, giving 10 adds 5 and sends 5 to the box. When 110 are
    // already held, limit - held is -10 and the outer max makes it 0, so nothing is taken away. A
    // limit of 0, or an item without a master row, means no cap.
    const std::int64_t fits =
        limit > 0 ? std::max<std::int64_t>(0, std::min(quantity, limit - held)) : quantity;
    row.Set("quantity", held + fits);
    if (fits == quantity) return;
    auto& box = Rows(world, "userPresentBox");
    engine::JsonDict present{{"id", NextId(box)},
                             {"userId", Int(Account(world), "userId")},
                             {"relationType", kItemRelation},
                             {"relationId", itemId},
                             {"quantity", quantity - fits},
                             {"isReceived", false},
                             {"enable", true}};
    // The box gets a copy and the caller's list the original, so the copy must be made before the
    // move. The reply can then carry just the presents of this call instead of the whole box.
    box.emplace_back(present);
    sentToPresentBox.emplace_back(std::move(present));
}

// Every id must be a stored row: one that is not (used already, or 0) refuses the whole call.
bool AllStored(engine::JsonDict& world, const std::vector<std::int64_t>& ids) {
    auto& storage = Rows(world, "userStorage");
    if (ids.empty()) return false;
    for (std::int64_t id : ids)
        if (!Find(storage, "id", id)) return false;
    return true;
}

std::int64_t StoredCharacter(engine::JsonDict& world, std::int64_t storageId) {
    auto* row = Find(Rows(world, "userStorage"), "id", storageId);
    return row ? Int(*row, "characterId") : 0;
}

// Call it once the characters of these rows have been read, since StoredCharacter gives 0 for a
// removed row. The reply does not carry the userStorage table, so the "deleted" list is what tells
// the client which rows are gone.
void Unstore(engine::JsonDict& world, const std::vector<std::int64_t>& ids,
             engine::JsonDict& result) {
    // A set lets one pass over the storage drop all the ids.
    const std::set<std::int64_t> gone(ids.begin(), ids.end());
    std::erase_if(Rows(world, "userStorage"), [&](const engine::JsonValue& r) {
        return gone.count(Int(*r.AsDict(), "id")) != 0;
    });
    engine::JsonList deleted;
    for (std::int64_t id : ids) deleted.emplace_back(id);
    result.Set("deleted", engine::JsonDict{{"userStorage", engine::JsonValue(std::move(deleted))}});
}

// A new character joins the collection; an owned one gains an additional point (to the cap).
Reply UseStorageCharacter(const Call& call, engine::JsonDict& world) {
    const auto ids = Ids(call.Data(), "UserStorageId");
    if (!AllStored(world, ids)) return Fail(kCharacterNotExist);
    const std::int64_t cap = Constant("MaximumAdditionalPoint", 0);
    auto& characters = Rows(world, "userCharacter");
    auto& groups = Rows(world, "userCharacterGroup");
    const std::int64_t userId = Int(Account(world), "userId");
    for (std::int64_t id : ids) {
        const std::int64_t characterId = StoredCharacter(world, id);
        // Ownership is decided by the group row of the character, which then leads to the
        // character row through userCharacterId. Rows made earlier in this loop count too: two
        // stored copies of a new character give one unit at level 1, and the second copy raises
        // its additionalPoint from 0 to 1 when the cap allows.
        if (engine::JsonDict* group = Find(groups, "characterId", characterId)) {
            if (engine::JsonDict* owned = Find(characters, "id", Int(*group, "userCharacterId"))) {
                const std::int64_t points = Int(*owned, "additionalPoint");
                // At the cap the points stay put, yet the storage row is still used up: with a cap
                // of 5, a unit at 5 remains at 5.
                owned->Set("additionalPoint", std::min(cap, points + 1));
            }
            // Skips the creation below even when the group's character row was not found, so a
            // character does not get a second group.
            continue;
        }
        // Taken before the append because the group row must point to this same id.
        const std::int64_t characterRowId = NextId(characters);
        characters.emplace_back(engine::JsonDict{{"id", characterRowId},
                                                 {"userId", userId},
                                                 {"characterId", characterId},
                                                 {"level", 1},
                                                 {"experience", 0},
                                                 {"additionalPoint", 0},
                                                 {"enable", true}});
        groups.emplace_back(engine::JsonDict{{"id", NextId(groups)},
                                             {"userId", userId},
                                             {"userCharacterId", characterRowId},
                                             {"characterId", characterId},
                                             {"enable", true}});
    }
    engine::JsonDict result =
        HeldTables(world, {"userCharacter", "userCharacterGroup", "userBasicInfo"});
    Unstore(world, ids, result);
    return Ok(std::move(result));
}

// Adds up the convertedExperience of each stored character and gives the sum as one item. A
// character without a master row adds nothing but is removed with the others.
Reply ExchangeExperience(const Call& call, engine::JsonDict& world) {
    const auto ids = Ids(call.Data(), "UserStorageId");
    if (!AllStored(world, ids)) return Fail(kCharacterNotExist);
    std::int64_t gained = 0;
    for (std::int64_t id : ids)
        if (const engine::JsonDict* master =
                MasterRow("Character", "id", StoredCharacter(world, id)))
            gained += Int(*master, "convertedExperience");
    engine::JsonList sent;
    GiveItem(world, kExperienceItem, gained, sent);
    engine::JsonDict result = HeldTables(world, {"userBasicInfo", "userItem"});
    result.Set("userPresentBox", engine::JsonValue(std::move(sent)));
    Unstore(world, ids, result);
    return Ok(std::move(result));
}

// Each stored row is one ticket point; every full set of points becomes a unit gacha ticket.
Reply ExchangeTicket(const Call& call, engine::JsonDict& world) {
    const auto ids = Ids(call.Data(), "UserStorageId");
    if (!AllStored(world, ids)) return Fail(kCharacterNotExist);
    // The lower bound of 1 keeps the division below defined when the constant reads as 0.
    const std::int64_t perTicket =
        std::max<std::int64_t>(1, Constant("ExchangeableTicketQuantity", 10));
    engine::JsonDict& account = Account(world);
    // Points left over from earlier calls count: 7 kept plus 5 rows make 12, which at 10 per
    // ticket gives 1 ticket and leaves 2 on the account.
    std::int64_t points = Int(account, "ticketPoints") + static_cast<std::int64_t>(ids.size());
    const std::int64_t tickets = points / perTicket;
    points %= perTicket;
    account.Set("ticketPoints", points);
    engine::JsonList sent;
    GiveItem(world, kUnitTicketItem, tickets, sent);
    engine::JsonDict result = HeldTables(world, {"userBasicInfo", "userItem"});
    result.Set("userPresentBox", engine::JsonValue(std::move(sent)));
    Unstore(world, ids, result);
    return Ok(std::move(result));
}

// The share of the normal cost the account pays, in ten-thousandths: 9000 means 90 percent. An
// ability the account does not hold counts as level 1. When no effectiveness row matches, the 0
// returned makes Strengthen charge nothing.
std::int64_t AbilityValue(engine::JsonDict& world) {
    const engine::JsonDict* user =
        Find(Rows(world, "userPlayerAbility"), "masterPlayerAbilityId", kDecreaseLevelUpExperience);
    const std::int64_t level = user ? Int(*user, "level") : 1;
    for (const auto& row : MasterRows("PlayerAbilityEffectiveness"))
        if (row.IsDict() && Int(*row.AsDict(), "playerAbilityId") == kDecreaseLevelUpExperience &&
            Int(*row.AsDict(), "level") == level)
            return Int(*row.AsDict(), "value");
    return 0;
}

// The cost of the step from this level to the next, for one experience type; a step without a row
// costs 0. MasterRows reads the file again on each call.
std::int64_t Required(std::int64_t experienceTypeId, std::int64_t level) {
    for (const auto& row : MasterRows("ExperienceType"))
        if (row.IsDict() && Int(*row.AsDict(), "experienceTypeId") == experienceTypeId &&
            Int(*row.AsDict(), "level") == level)
            return Int(*row.AsDict(), "requiredExperience");
    return 0;
}

// The new levels are absolute: a request sent twice raises nothing the second time.
Reply Strengthen(const Call& call, engine::JsonDict& world, const std::vector<std::string>& keys) {
    const engine::JsonDict data = call.Data();
    const auto ids = Ids(data, "UserCharacterId");
    const auto levels = Ids(data, "Level");
    // The two lists are paired by position, so they must be equally long. Ids drops values that
    // are not integers, and one dropped from a single list is caught here.
    if (ids.empty() || ids.size() != levels.size()) return Fail(kBadRequest);
    auto& characters = Rows(world, "userCharacter");
    const std::int64_t ability = AbilityValue(world);
    std::int64_t cost = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        engine::JsonDict* owned = Find(characters, "id", ids[i]);
        if (!owned) continue;  // an id the player does not own raises nothing
        const engine::JsonDict* master = MasterRow("Character", "id", Int(*owned, "characterId"));
        const std::int64_t type = master ? Int(*master, "experienceTypeId") : 0;
        // Going from level 3 to 5 pays the steps of 3 and 4. The division rounds down at each
        // step: at 9000, steps of 105 and 115 cost 94 + 103 = 197, not the 198 of a single
        // division. A target at or below the current level costs nothing.
        for (std::int64_t level = Int(*owned, "level"); level < levels[i]; ++level)
            cost += Required(type, level) * ability / 10000;
    }
    engine::JsonDict& experience = Item(world, kExperienceItem);
    const std::int64_t held = Int(experience, "quantity");
    // The total for all units is compared before any level is written, so a request that costs too
    // much raises none of them.
    if (held < cost) return Fail(kExperienceNotEnough);
    experience.Set("quantity", held - cost);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        engine::JsonDict* owned = Find(characters, "id", ids[i]);
        // The max keeps a unit from dropping when the request names a lower level than it has.
        if (owned) owned->Set("level", std::max(Int(*owned, "level"), levels[i]));
    }
    return Ok(HeldTables(world, keys));
}

// Spends the unit's forge materials (the real held quantity) for one additional point.
Reply ForgingWeapon(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    engine::JsonDict* owned =
        Find(Rows(world, "userCharacter"), "id", Int(data, "UserCharacterId"));
    if (!owned) return Fail(kCharacterNotExist);
    // Without the constant the cap is 0, so a unit with 0 points is refused.
    if (Int(*owned, "additionalPoint") >= Constant("MaximumAdditionalPoint", 0))
        return Fail(kBadRequest);
    std::vector<std::pair<std::int64_t, std::int64_t>> needs;
    for (const auto& row : MasterRows("ForgeMaterial"))
        if (row.IsDict() && Int(*row.AsDict(), "characterId") == Int(*owned, "characterId"))
            needs.emplace_back(Int(*row.AsDict(), "materialId"), Int(*row.AsDict(), "quantity"));
    // A unit with no forge materials in the fixture is refused, as it would otherwise gain its
    // point for free.
    if (needs.empty()) return Fail(kBadRequest);
    auto& items = Rows(world, "userItem");
    // All materials are checked before the next loop takes any, so a shortage of the second leaves
    // the first untouched. It also proves that each row exists, which is why the next loop uses
    // held without a null test.
    for (const auto& [itemId, quantity] : needs) {
        const engine::JsonDict* held = Find(items, "itemId", itemId);
        if (!held || Int(*held, "quantity") < quantity) return Fail(kBadRequest);
    }
    for (const auto& [itemId, quantity] : needs) {
        engine::JsonDict* held = Find(items, "itemId", itemId);
        held->Set("quantity", Int(*held, "quantity") - quantity);
    }
    owned->Set("additionalPoint", Int(*owned, "additionalPoint") + 1);
    return Ok(HeldTables(world, {"userCharacter", "userItem", "userBasicInfo"}));
}

}  // namespace

void RegisterUnitGrowthHandlers(FakeGameServer& server) {
    server.Handle("UseStorageCharacter", UseStorageCharacter);
    server.Handle("ExchangeExperience", ExchangeExperience);
    server.Handle("ExchangeTicket", ExchangeTicket);
    const std::vector<std::string> familiarKeys{"userBasicInfo", "userCharacter", "userItem",
                                                "userCharacterGroup"};
    const std::vector<std::string> weaponKeys{"userBasicInfo", "userCharacter", "userItem"};
    // The handler outlives this function, so it keeps its own copy of the keys. Weapons and
    // familiars are strengthened alike; the familiar's reply also carries userCharacterGroup.
    server.Handle("StrengthenWeapon", [weaponKeys](const Call& call, engine::JsonDict& world) {
        return Strengthen(call, world, weaponKeys);
    });
    server.Handle("StrengthenFamiliar", [familiarKeys](const Call& call, engine::JsonDict& world) {
        return Strengthen(call, world, familiarKeys);
    });
    server.Handle("ForgingWeapon", ForgingWeapon);
}

}  // namespace tarvik_test
