// The gameplay and shop clients with request values, what each must post, the tables its
// reply fills and its hooks, and a fixture with the master rows the counted events look up.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/user/StaminaManager.h"
#include "tests/game/api/ApiFixture.h"

namespace api_test {

enum class Hooks {
    None,
    StaminaAndLevel,  // the stamina clock, then the user level
};

struct ClientCase {
    std::string api;
    std::function<std::shared_ptr<Tarvik::TarvikHttpClient>()> make;  // with request values
    std::string data;                   // the Data object as posted, byte for byte
    std::vector<std::string> keys;      // the reply keys its tables take
    std::vector<std::string> removals;  // the tables it removes "deleted" ids from
    Hooks hooks = Hooks::None;
    int events = 0;       // counted events its hooks send with the fixture's master rows
    bool exempt = false;  // passes the day-change guard
};

// All 46 gameplay and shop clients.
const std::vector<ClientCase>& GameplayCases();

class GameplayFixture : public ApiFixture {
protected:
    GameplayFixture();
    // A reply with one row (id `rank`) for every key any table takes, the account row (id 1)
    // with that rank and the stamina, and storage entry 71 under "deleted".
    static engine::JsonDict EveryKeyReply(int rank, int stamina);
    // Answers every call of the API with that reply.
    void AnswerEveryKey(const std::string& api, int rank, int stamina);
    static std::size_t EventCount() { return Tarvik::OfferwallHelper::SentEvents().size(); }
    // The user level the analytics service was told last (none before the first).
    static std::optional<std::int64_t> UserLevel();
    // Posted Data of the API's last call, as JSON text.
    std::string LastData(const std::string& api) const;
    static bool HasRow(const std::string& key, std::int64_t id);
};

}  // namespace api_test
