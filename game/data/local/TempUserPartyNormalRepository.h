// The party screen's editing copy, with the seed it was made from to tell a change.
#pragma once

#include <string>

#include "engine/json/JsonValue.h"
#include "framework/data/RepositoryBase.h"
#include "game/data/local/TempUserPartyNormalEntity.h"

namespace Tarvik {

class TempUserPartyNormalRepository
    : public Vornex::RepositoryBase<TempUserPartyNormalEntity, TempUserPartyNormalRepository> {
public:
    static std::int32_t PartyNumber() { return Get().partyNumber_; }
    static void SetPartyNumber(std::int32_t number) { Get().partyNumber_ = number; }
    static EntityPtr SelectedParty() { return FindByPartyNumber(PartyNumber()); }
    static EntityPtr FindByPartyNumber(std::int32_t partyNumber);

    // Replaces the copy by the account's open parties and keeps their JSON as the seed.
    static void Seed();
    // The copy differs from the rows it was seeded from (the same rows, the same JSON form).
    static bool IsChanged();
    // Empties the copy, seeds it again and selects party 0 (the player declined to send).
    static void Discard();
    // All copy rows in table order, as "PartyList" sends them.
    static engine::JsonList ToPartyList();

private:
    std::int32_t partyNumber_ = 0;
    std::string seedJson_;
};

}  // namespace Tarvik
