// The gameplay and shop client cases in parts, one file per group of features, so that no
// one file instantiates every client; GameplayCases() joins them in this order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tests/game/api/GameplayFixture.h"

namespace api_test::gameplay_cases {

template <class TClient, class... Args>
std::function<std::shared_ptr<Tarvik::TarvikHttpClient>()> Made(Args... args) {
    return [=] { return std::make_shared<TClient>(args...); };
}

using Longs = std::vector<std::int64_t>;
using Ints = std::vector<std::int32_t>;
constexpr Hooks SL = Hooks::StaminaAndLevel;

// Battles, parties, growth, storage and the arena.
std::vector<ClientCase> BattleAndPartyCases();
// Gacha, presents, missions, beacons, scenarios, the album, voices and notices.
std::vector<ClientCase> RewardAndStoryCases();
// The café, player abilities and the shop.
std::vector<ClientCase> CafeAndShopCases();

}  // namespace api_test::gameplay_cases
