// A ticket exchanged for a character, sent to the present box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends one number, the id of the exchange ticket. The default constructor leaves that id at 0 and
// serves the registration, which names only the type; a real exchange passes its ticket to the
// other constructor.
class ExchangeCharacterHttpClient : public TarvikHttpClient {
public:
    ExchangeCharacterHttpClient() = default;
    explicit ExchangeCharacterHttpClient(std::int64_t exchangeTicketId)
        : exchangeTicketId(exchangeTicketId) {}
    std::string ApiName() const override { return "ExchangeCharacter"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"ExchangeTicketId", exchangeTicketId}};
    }
    // The parts of the reply this call deals with: the items and the present box, both touched by
    // an exchange.
    std::vector<std::string> ReplyKeys() const override { return {"userItem", "userPresentBox"}; }

private:
    std::int64_t exchangeTicketId = 0;
};

}  // namespace Tarvik
