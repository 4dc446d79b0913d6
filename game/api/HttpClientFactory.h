// The game server's API catalogue: every API name with the client made for it by name (the
// replay of an unsettled call at login), and that replay.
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
    struct Entry {
        const char* name;
        Maker make;  // null until the API's client lands
    };
    template <class TClient>
    static std::shared_ptr<TarvikHttpClient> Make() {
        return std::make_shared<TClient>();
    }

    HttpClientFactory() = delete;

    // The catalogue: all 62 APIs, each with the constructor of its client.
    static const std::vector<Entry>& Table();
    static std::vector<std::string> Names();
    // A new client without request values (exact, case-sensitive name); null for null, for a
    // name not in the table, and for an API whose client has not landed.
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
