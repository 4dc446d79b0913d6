// The player's tables on the device against an account's world as the fake server holds it.
#pragma once

#include <string>

#include "engine/json/Json.h"

namespace tour_test {

// The amulet the tour's battles run on auto with; the start spends it on the server and the
// client hears of it with the battle's end.
inline constexpr std::int64_t kAutoAmulet = 10101;

// The first difference between the client's tables (as loaded in this runtime) and the
// account's world ("tables" of the server), or "". inBattle: a battle is running, so the
// amulets its start spent are not yet on the device.
std::string TablesDiffer(const engine::JsonDict& world, bool inBattle);

}  // namespace tour_test
