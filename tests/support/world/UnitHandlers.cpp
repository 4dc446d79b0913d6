/*
 * Saves the parties a player sends, in two passes over the request. The first checks every record
 * against the account's groups and party count and returns at the first fault; the second writes
 * the rows and relies on those checks when it reads the lists unguarded. The reply holds copies of
 * the rows written, not the whole party table.
 */
#include "tests/support/world/UnitHandlers.h"

#include <algorithm>
#include <cstdint>
#include <set>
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

// The client's codes for a character the account does not hold and a malformed request.
constexpr int kCharacterNotExist = 23;
// Covers a malformed request as well as a party number that is not open and a group placed twice.
constexpr int kInvalidParameter = 3;

Reply Refuse(int code) {
    Reply reply;
    reply.resultCode = code;
    return reply;
}

// Every party must be a number the account has open, ten slots of groups it owns (0 for an
// empty slot), no group twice, and a name that is text; nothing is saved unless all are.
Reply ChangeParty(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    const auto* list = data.Find("PartyList");
    if (!list || !list->IsList()) return Refuse(kInvalidParameter);
    std::set<std::int64_t> owned;
    for (const auto& r : Rows(world, "userCharacterGroup"))
        if (r.IsDict()) owned.insert(Int(*r.AsDict(), "id"));
    auto& account = Rows(world, "userBasicInfo");
    // Without an account row the count is 0, so any party sent is refused. That is also why the
    // second pass can read the first account row as a dict.
    const std::int64_t partyCount =
        account.empty() || !account[0].IsDict() ? 0 : Int(*account[0].AsDict(), "partyCount");
    for (const auto& record : *list->AsList()) {
        if (!record.IsDict()) return Refuse(kInvalidParameter);
        const auto& sent = *record.AsDict();
        const std::int64_t number = Int(sent, "PartyNumber");
        const auto* ids = sent.Find("CharacterGroupIds");
        const auto* name = sent.Find("Name");
        // Numbers start at 0: with a count of 3, parties 0 to 2 are open.
        if (number < 0 || number >= partyCount || !ids || !ids->IsList() ||
            ids->AsList()->size() != 10 || (name && !name->IsString() && !name->IsNull()))
            return Refuse(kInvalidParameter);
        // Made anew for each party, so a group may stand in several parties but only once in each.
        // Slots of 5, 0, 0 pass, while 5, 0, 5 is refused; the 0 is skipped before it could count
        // as a repeat.
        std::set<std::int64_t> seen;
        for (const auto& id : *ids->AsList()) {
            if (!id.IsInteger()) return Refuse(kInvalidParameter);
            if (id.AsInteger() == 0) continue;
            if (!owned.count(id.AsInteger())) return Refuse(kCharacterNotExist);
            if (!seen.insert(id.AsInteger()).second) return Refuse(kInvalidParameter);
        }
    }
    auto& parties = Rows(world, "userPartyNormal");
    engine::JsonList changed;
    for (const auto& record : *list->AsList()) {
        const auto& sent = *record.AsDict();
        const std::int64_t number = Int(sent, "PartyNumber");
        auto it = std::find_if(parties.begin(), parties.end(), [&](const engine::JsonValue& r) {
            return r.IsDict() && Int(*r.AsDict(), "partyNumber") == number;
        });
        if (it == parties.end()) {
            std::int64_t id = 0;
            for (auto& r : parties)
                if (r.IsDict()) id = std::max(id, Int(*r.AsDict(), "id"));
            const std::int64_t userId = account.empty() ? 0 : Int(*account[0].AsDict(), "userId");
            parties.emplace_back(engine::JsonDict{
                {"id", id + 1}, {"userId", userId}, {"partyNumber", number}, {"enable", true}});
            // Appending may move the rows, and the iterator was the old end, so it must be set
            // again to the new last row.
            it = parties.end() - 1;
        }
        auto& row = *it->AsDict();
        const auto& ids = *sent.Find("CharacterGroupIds")->AsList();
        // Fills position1CharacterGroupId to position10CharacterGroupId; an empty slot is written
        // as 0, which clears the group saved there before.
        for (std::size_t i = 0; i < 10; ++i)
            row.Set("position" + std::to_string(i + 1) + "CharacterGroupId", ids[i].AsInteger());
        // A party sent without a name is saved with null, replacing the earlier name.
        row.Set("name", sent.Find("Name") ? Copy(*sent.Find("Name")) : engine::JsonValue());
        row.Set("spellId", Int(sent, "SpellId"));
        changed.push_back(Copy(*it));
    }
    Reply reply;
    reply.result = engine::JsonDict{{"userPartyNormal", engine::JsonValue(std::move(changed))}};
    return reply;
}

}  // namespace

void RegisterUnitHandlers(FakeGameServer& server) {
    server.Handle("ChangeParty", ChangeParty);
}

}  // namespace tarvik_test
