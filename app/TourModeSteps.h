// The route's other modes from Home: the album, the profile, the settings, the transfer code
// and the arena home. Each checks the player's tables (or the device's settings) after it.
#pragma once

#include <string>

#include "app/TourStep.h"

namespace tarvik_app {

// The settings' album: the unit collection with its seen marks, a unit's detail with its
// motions, voices and illustration preview, a story replayed back to the album.
TourStep AlbumStep();
// The profile: name, symbol, favourite and birthday changed.
TourStep ProfileStep();
// The settings: volumes moved, a battle switch turned, a web page opened and closed.
TourStep SettingsStep();
// The settings' transfer: a code issued for a password, shown, closed.
TourStep TransferStep();
// The arena home with its rivals, then Home.
TourStep ArenaStep();

// A second device's title: the account of that code and password taken over, then Home.
TourStep TakeOverStep(const std::string& code, const std::string& password);

// The password the tour's transfer code is issued with (a second device takes it over).
inline constexpr const char* kTourTransferPassword = "tour-pass-0001";

}  // namespace tarvik_app
