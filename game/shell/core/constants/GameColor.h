// The shared UI colours of buttons and texts; all opaque.
#pragma once

#include "engine/core/Math.h"

namespace Tarvik {

class GameColor {
public:
    GameColor() = delete;

    static const engine::Color SelectedButtonColor;
    static const engine::Color WarningFontColor;
    static const engine::Color DisableButtonColor;
    static const engine::Color UnSelectedTextColor;
    static const engine::Color SelectedTextColor;
    static const engine::Color NormalValueTextColor;
};

}  // namespace Tarvik
