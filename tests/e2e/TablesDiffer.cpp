/*
 * Checks that the client's repositories agree with the server state given as JSON. Each comparison
 * adds a text to one list, empty when both sides match, and the first text that is not empty
 * becomes the result; an empty result means no difference was found. After the items, account and
 * collection, the checks walk the server's rows and look up the client's, so rows held only by the
 * client go unnoticed there. The defaults for absent values decide whether a gap counts as a
 * difference.
 */
#include "tests/e2e/TablesDiffer.h"

#include <map>
#include <memory>
#include <vector>

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace tour_test {

namespace {

// A missing table, or one that is not a list, gives an empty list, so a loop over it compares
// nothing.
engine::JsonList Rows(const engine::JsonDict& world, const char* table) {
    const auto* tables = world.Find("tables");
    const auto* rows = tables && tables->IsDict() ? tables->AsDict()->Find(table) : nullptr;
    return rows && rows->IsList() ? *rows->AsList() : engine::JsonList{};
}

// A value of another type counts as absent: the text "5" gives `otherwise`, not 5.
std::int64_t IntegerOr(const engine::JsonDict& row, const char* key, std::int64_t otherwise) {
    const auto* value = row.Find(key);
    return value && value->IsInteger() ? value->AsInteger() : otherwise;
}

bool BoolOr(const engine::JsonDict& row, const char* key) {
    const auto* value = row.Find(key);
    return value && value->IsBool() && value->AsBool();
}

// An absent value and an empty text look the same, which lets an unset name on the client match a
// missing column.
std::string TextOr(const engine::JsonDict& row, const char* key) {
    const auto* value = row.Find(key);
    auto text = value ? value->TextForm() : std::nullopt;
    return text.value_or("");
}

// Differ("stamina", 40, 35) gives "stamina: the client holds 40, the server 35", and equal values
// give an empty text. Flags are passed in as 0 or 1.
std::string Differ(const std::string& what, std::int64_t client, std::int64_t server) {
    return client == server ? std::string()
                            : what + ": the client holds " + std::to_string(client) +
                                  ", the server " + std::to_string(server);
}

}  // namespace

std::string TablesDiffer(const engine::JsonDict& world, bool inBattle) {
    std::vector<std::string> found;
    // Every item the server counts, and the tour's own even where the server has no row.
    std::map<std::int64_t, std::int64_t> serverItems;
    // Starting these items at 0 catches a client that holds some when the server has no row: 3
    // held is reported against 0.
    for (std::int64_t item :
         {std::int64_t{90101}, std::int64_t{90102}, std::int64_t{30201}, std::int64_t{80101},
          std::int64_t{30103}, std::int64_t{40101}, kAutoAmulet})
        serverItems[item] = 0;
    // A server row replaces the starting 0, and if an item appears twice the last row counts.
    for (const auto& row : Rows(world, "userItem"))
        if (const auto& dict = row.AsDict())
            serverItems[IntegerOr(*dict, "itemId", 0)] = IntegerOr(*dict, "quantity", 0);
    for (const auto& [item, quantity] : serverItems) {
        // During a battle this one item is left out; all others are still compared.
        if (inBattle && item == kAutoAmulet) continue;
        auto row = Tarvik::UserItemRepository::FindByItemType(item);
        found.push_back(
            Differ("item " + std::to_string(item), row ? row->Quantity() : 0, quantity));
    }
    const auto users = Rows(world, "userBasicInfo");
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    // When the server has no account row, the whole account part is skipped.
    if (!users.empty() && users.front().AsDict()) {
        const auto& server = *users.front().AsDict();
        // Returns at once, even if an item difference was found earlier, since the columns below
        // cannot be read without this row.
        if (!user) return "the device holds no account row";
        // A missing stamina column reads as -1, so it does not pass for a stamina of 0. For the
        // game state and the columns below, a missing value counts as 0.
        found.push_back(Differ("stamina", user->Stamina(), IntegerOr(server, "stamina", -1)));
        found.push_back(Differ("game state", static_cast<std::int64_t>(user->GameState()),
                               IntegerOr(server, "gameState", 0)));
        // The café's outing and idols, the profile.
        const std::pair<const char*, std::int64_t> columns[] = {
            {"salesLevel", user->SalesLevel()},
            {"salesExperience", user->SalesExperience()},
            {"salesPlaceId", user->SalesPlaceId()},
            {"selectDressId", user->SelectDressId()},
            {"symbol", user->Symbol()},
            {"favoriteCharaId", user->FavoriteCharaId()}};
        for (const auto& [column, held] : columns)
            found.push_back(Differ(column, held, IntegerOr(server, column, 0)));
        for (const auto& [column, held] : {std::pair{"name", user->Name().value_or("")},
                                           std::pair{"birthday", user->Birthday().value_or("")}})
            if (held != TextOr(server, column))
                found.push_back(std::string(column) + ": the client holds \"" + held +
                                "\", the server \"" + TextOr(server, column) + "\"");
    }
    // Only the number of rows is compared here, not their contents.
    found.push_back(Differ(
        "collection", static_cast<std::int64_t>(Tarvik::UserStorageRepository::FindAll().size()),
        static_cast<std::int64_t>(Rows(world, "userStorage").size())));
    for (const auto& row : Rows(world, "userStage")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = IntegerOr(dict, "stageId", 0);
        auto stage = Tarvik::UserStageRepository::FindByStageId(id);
        // A stage the client has no row for counts as not cleared, which matches a server row that
        // is not cleared either.
        found.push_back(Differ("stage " + std::to_string(id) + " cleared",
                               stage && stage->IsCleared(), BoolOr(dict, "isCleared")));
    }
    for (const auto& row : Rows(world, "userCharacter")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = IntegerOr(dict, "id", 0);
        auto character = Tarvik::UserCharacterRepository::FindById(id);
        // A character missing on the client gives -1, so a server level of 1 or more is reported
        // as a difference.
        found.push_back(Differ("character " + std::to_string(id) + " level",
                               character ? character->Level() : -1, IntegerOr(dict, "level", -1)));
    }
    for (const auto& row : Rows(world, "userPlayerAbility")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = IntegerOr(dict, "masterPlayerAbilityId", 0);
        // An ability the client lacks stands at level 0, so it matches a server row of level 0 and
        // differs from any higher one.
        std::int64_t level = 0;
        for (const auto& ability : Tarvik::UserPlayerAbilityRepository::FindAll())
            if (ability && ability->MasterPlayerAbilityId() == id) level = ability->Level();
        found.push_back(
            Differ("ability " + std::to_string(id) + " level", level, IntegerOr(dict, "level", 0)));
    }
    for (const auto& row : Rows(world, "userCharacterAlbum")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = IntegerOr(dict, "id", 0);
        // With no album row on the client the flag stays false, so only a row the server marks as
        // seen is reported.
        bool held = false;
        for (const auto& album : Tarvik::UserCharacterAlbumRepository::FindAll())
            if (album && album->Id() == id) held = album->IsSeen();
        found.push_back(
            Differ("album row " + std::to_string(id) + " seen", held, BoolOr(dict, "isSeen")));
    }
    // Presents received, missions claimed and parties saved, row by row.
    for (const auto& row : Rows(world, "userPresentBox")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = IntegerOr(dict, "id", 0);
        auto present = Tarvik::UserPresentBoxRepository::FindById(id);
        // A present the client does not hold counts as not received, so it differs only when the
        // server says it was received.
        found.push_back(Differ("present " + std::to_string(id) + " received",
                               present && present->IsReceived(), BoolOr(dict, "isReceived")));
    }
    for (const auto& row : Rows(world, "userMission")) {
        const auto& dict = *row.AsDict();
        const std::int64_t id = IntegerOr(dict, "missionId", 0);
        // Missions are found by a scan on missionId; one the client lacks counts as not received.
        bool received = false;
        for (const auto& mission : Tarvik::UserMissionRepository::FindAll())
            if (mission && mission->MissionId() == id) received = mission->IsReceived();
        found.push_back(Differ("mission " + std::to_string(id) + " received", received,
                               BoolOr(dict, "isReceived")));
    }
    for (const auto& row : Rows(world, "userPartyNormal")) {
        const auto& dict = *row.AsDict();
        const std::int64_t number = IntegerOr(dict, "partyNumber", -1);
        // Holds the match by shared pointer, so it stays valid after the list returned by FindAll
        // is gone.
        std::shared_ptr<Tarvik::UserPartyNormalEntity> party;
        for (const auto& p : Tarvik::UserPartyNormalRepository::FindAll())
            if (p && p->PartyNumber() == number) party = p;
        // The client counts positions from 0 and the server's columns from 1: position 0 is
        // compared with "position1CharacterGroupId" and position 9 with
        // "position10CharacterGroupId".
        for (int position = 0; position < 10; ++position) {
            const std::string column =
                "position" + std::to_string(position + 1) + "CharacterGroupId";
            // A party missing on the client gives -1 while a missing server column gives 0, so a
            // missing party is reported even when its slots are empty on the server.
            found.push_back(Differ("party " + std::to_string(number) + " " + column,
                                   party ? party->FindCharacterGroupIdByPosition(position) : -1,
                                   IntegerOr(dict, column.c_str(), 0)));
        }
    }
    // The order of the checks above decides which difference is reported: an item comes before
    // stamina, and stamina before a stage.
    for (const std::string& f : found)
        if (!f.empty()) return f;
    return {};
}

}  // namespace tour_test
