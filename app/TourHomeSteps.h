// The route's steps from Home's own menu: presents received, a mission claimed, a party changed
// and saved. Each checks the player's tables after it.
#pragma once

#include "app/TourStep.h"

namespace tarvik_app {

// The present box: one present received, then all the rest, their new characters' scenes read.
TourStep PresentsStep();
// The mission screen: one achieved mission's reward claimed.
TourStep MissionStep();
// The mission screen a day later: the daily missions stand afresh.
TourStep DailyMissionsStep();
// The party editor: the first party's third slot filled, or emptied when filled, saved on leaving.
TourStep PartyStep();
// Strengthening from the unit screen: one unit raised a level with held experience, sent on
// leaving.
TourStep StrengthenStep();

}  // namespace tarvik_app
