/*
 * Stores and records the requested window name, then puts the one shared frame on the image, if
 * set.
 */
#include "framework/scenario/TarvikAdvMessageWindowManager.h"

namespace Vornex::Scenario {

void TarvikAdvMessageWindowManager::ChangeMessageWindow(const std::string& windowName) {
    window_ = windowName;
    Record("MessageWindow " + windowName);
    if (messageWindowImage) messageWindowImage->SetSprite(kFrameSprite);
}

}  // namespace Vornex::Scenario
