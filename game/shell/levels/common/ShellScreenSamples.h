// How the shell's own screens are opened and filled for their pictures: the common level drawn
// alone over a hidden Home, the item-get pop-up with what a player has just received.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::ShellScreenSamples {

// The common level stands under every main screen and is never pushed: Home is opened and its
// own view hidden, so the header and menu show alone.
void ShowCommonLevel(engine::Runtime& runtime);
// Gems, potions and a stamina dumpling of the fixture world's items.
void ShowReceivedItems(engine::Runtime& runtime);

}  // namespace Tarvik::ShellScreenSamples
