// The message window's frame picture.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvMessageWindowManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvMessageWindowManager)
public:
    // The one frame every window name shows.
    static constexpr const char* kFrameSprite = "Kit/message_window";

    // Scene setting.
    engine::Ref<engine::Image> messageWindowImage;

    // "Normal", "Shout" and any other name show the same frame.
    void ChangeMessageWindow(const std::string& windowName);
    const std::string& CurrentWindow() const { return window_; }

private:
    std::string window_;
};

}  // namespace Vornex::Scenario
