// The arena's rivals as the server last listed them, and the one the player set out against:
// the home screen fills it, the battle's rival panel and the rivals' summons read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

struct ArenaRival {
    std::int64_t userId = 0;
    std::string name;
    // The arena field the battle against this rival is fought on.
    std::int64_t stageId = 0;
    // The rival's stored party as master character ids, in slot order (0: an empty slot).
    std::vector<std::int64_t> characterIds;
};

class ArenaMatch {
public:
    static constexpr std::size_t kPartySize = 5;

    explicit ArenaMatch(engine::Runtime&) {}

    static ArenaMatch& Of(engine::Runtime& runtime);

    // The rivals of a reply's "arenaRivalList"; rows that name no rival are left out, a party
    // is cut to five slots. A reply without the list leaves none.
    static std::vector<ArenaRival> ReadRivals(const engine::JsonDict* result);

    std::vector<ArenaRival> rivals;
    // Set when the server has accepted the departure; the battle reads it.
    std::optional<ArenaRival> departed;
};

}  // namespace Tarvik
