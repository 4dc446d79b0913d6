// The message window's picture.
#pragma once

#include <string>

#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvMessageWindowManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvMessageWindowManager)
public:
    void ChangeMessageWindow(const std::string& windowName);
    const std::string& CurrentWindow() const { return window_; }

private:
    std::string window_;
};

}  // namespace Vornex::Scenario
