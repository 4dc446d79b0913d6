// The first session's route through the game, as the tour plays it, and what it needs set up.
#pragma once

#include "app/StoreStandIn.h"
#include "app/TourStep.h"

namespace tarvik_app {

// The first session's route through the whole game: the tutorial to Home on a device whose
// account has not played (a returning player passes those steps by), then every mode from
// Home; each step checks the player's tables.
TourRoute FirstSessionRoute();
// The same device's next session days later: the day's login bonus, the stamina recovered,
// the café's outing that ended meanwhile collected.
TourRoute SecondSessionRoute();
// A second device taking the account over from the title with its transfer code, to Home.
TourRoute TakeOverRoute(const std::string& code, const std::string& password);

// What must not be left behind at the end: "" when nothing is, else what is.
std::string LeftPending();

}  // namespace tarvik_app
