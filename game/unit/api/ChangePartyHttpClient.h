// The saved normal parties replaced by the party screen's editing copies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"
#include "game/data/local/TempUserPartyNormalEntity.h"

namespace Tarvik {

class ChangePartyHttpClient : public TarvikHttpClient {
public:
    ChangePartyHttpClient() = default;
    // Copies the parties as they are now: a retry sends what the first attempt sent, whatever
    // the screen edits meanwhile.
    explicit ChangePartyHttpClient(
        const std::vector<std::shared_ptr<TempUserPartyNormalEntity>>& partyList) {
        for (const auto& party : partyList)
            if (party) this->partyList.push_back(*party);
    }
    std::string ApiName() const override { return "ChangeParty"; }

protected:
    engine::JsonDict RequestData() const override {
        engine::JsonList records;
        records.reserve(partyList.size());
        for (const auto& party : partyList) records.emplace_back(party.ToRequestForm());
        return {{"PartyList", engine::JsonValue(std::move(records))}};
    }
    std::vector<std::string> ReplyKeys() const override { return {"userPartyNormal"}; }

private:
    std::vector<TempUserPartyNormalEntity> partyList;
};

}  // namespace Tarvik
