// The creation hooks features provide for their screens, so a screen in another feature can be
// opened with an argument (a gacha to select, a shop category) without including it.
#pragma once

#include <cstdint>

#include "engine/task/Task.h"
#include "framework/screens/LevelData.h"
#include "game/shell/core/enums/LevelState.h"

namespace Tarvik {

class ScreenEntrance {
public:
    // Runs on the new level before its ViewDidLoad with the opener's argument.
    using Open = engine::Task (*)(Vornex::LevelData& level, std::int64_t argument);
    ScreenEntrance() = delete;

    // Set at registration, before any runtime starts.
    static void Provide(LevelState state, Open open);
    static Open Find(LevelState state);

    // Pushes the main level (with the fade), its provided hook given the argument first; a
    // screen without a provided hook is pushed plainly and sets itself up.
    static void PushLevel(LevelState state, std::int64_t argument);
    // The same for a pop-up over the top main level, and for one in place of the top pop-up;
    // each finishes when the stack has settled.
    static engine::Task PushSubLevelAsCoroutine(LevelState state, std::int64_t argument,
                                                bool shouldInactivate);
    static engine::Task ReplaceSubLevelAsCoroutine(LevelState state, std::int64_t argument);
};

}  // namespace Tarvik
