// Sends a player's inquiry to the support desk through the game server's relay: the relay
// holds the desk's credential (the client carries none), knows the sender by the session, and
// posts the ticket on. The post's outcome comes back to the caller.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "game/bridges/SupportTicket.h"

namespace Tarvik {

class SupportDeskManager {
public:
    static constexpr const char* APPLICATION_TAG = "mirelan";
    // The relay's API on the game server; its Data carries the ticket body as posted on.
    static constexpr const char* kRelayApi = "SendSupportTicket";

    enum class Outcome { Pending, Accepted, Refused, Failed };

    // Builds a ticket, keeps it as the last one and returns it.
    Request CreateRequest(const std::string& mail, InquiryType type, const std::string& message);
    // Posts the ticket and waits for the relay's answer: Accepted once the server has taken
    // it, Refused when it answered with a result code, Failed when the post or its reply was
    // lost. Nothing of the ticket is written to the log.
    engine::Task SendRequest(Request obj, std::shared_ptr<Outcome> outcome);

    static std::string GetInquiryTypeToName(InquiryType type);
    const std::optional<Request>& LastRequest() const { return request; }

private:
    std::optional<Request> request;
};

}  // namespace Tarvik
