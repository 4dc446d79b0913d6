// The route's café: an ended outing collected with its report and level-up, an outing started,
// shortened with a ticket and run out, an ability strengthened, a dress changed, and a long
// outing left running for the next session to collect.
#pragma once

#include "app/TourStep.h"

namespace tarvik_app {

// Home -> the café: whatever outing stands is settled (an ended one collected, a running one
// retired), then one at the first place started, shortened by an hour's ticket to its end and
// collected.
TourStep CafeOutingStep();
// The café's player abilities: the shown ability strengthened when its fragments are held.
TourStep CafeAbilityStep();
// The sales top's dress-up: another held dress worn, stored on leaving.
TourStep CafeDressUpStep();
// A six-hour outing started and left running; Home.
TourStep CafeLeaveOutingStep();
// The second session: the outing that ended while away, collected from Home.
TourStep CafeCollectStep();

}  // namespace tarvik_app
