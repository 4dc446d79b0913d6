// The game server's API catalogue: every API name with the client made for it by name (the
// replay of an unsettled call at login), and that replay. Each folder registers its own clients.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Task.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class HttpClientFactory {
public:
    using Maker = std::shared_ptr<TarvikHttpClient> (*)();

    HttpClientFactory() = delete;

    // Adds the client of one API (a later maker of the same name replaces the earlier one).
    static void Register(const std::string& apiName, Maker make);
    // Every registered API name, in name order.
    static std::vector<std::string> Names();
    // A new client without request values (exact, case-sensitive name); null for null and for
    // a name no folder registered.
    static std::shared_ptr<TarvikHttpClient> Create(const std::optional<std::string>& apiName);

    // What the login does after the replay.
    enum class ReplayOutcome {
        Continue,  // nothing to replay, replayed, or dropped as unknown
        Stop,      // the replay failed: the login sequence ends here
    };
    // Sends an unsettled record again as stored, body unchanged, and settles it on a reply or a
    // result code; a transport failure offers the retry dialog and sends the same body again.
    // A record whose API has no client is settled and dropped with a warning.
    static engine::Task ReplayLastApi(std::shared_ptr<ReplayOutcome> outcome);
    // The same with the client given (null: none can send the record).
    static engine::Task ReplayLastApi(std::shared_ptr<ReplayOutcome> outcome,
                                      std::shared_ptr<TarvikHttpClient> client);
};

}  // namespace Tarvik
