// The route's first steps on a device whose account has not played: the tutorial to Home, a
// step for each of its stages, each checking the account's progress after it.
#pragma once

#include <vector>

#include "app/TourStep.h"

namespace tarvik_app {

// The prologue, the tutorial's draw, its two battles, the birthday and name; each passed by
// when the player stands on Home past the tutorial (a returning player).
std::vector<TourStep> TutorialSteps();

}  // namespace tarvik_app
