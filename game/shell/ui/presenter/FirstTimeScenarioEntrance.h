// How a screen outside the scenario folder opens the first-time character scene without
// including the scene's presenter: a draw performance hands it its processor, the present box
// an action to run once the scene ends. The scenario feature provides both at registration.
#pragma once

#include <functional>
#include <memory>

#include "engine/task/Task.h"
#include "framework/screens/LevelData.h"
#include "game/shell/ui/presenter/IFirstTimeScenarioProcessor.h"

namespace Tarvik {

class MasterCharacterEntity;

class FirstTimeScenarioEntrance {
public:
    using Character = std::shared_ptr<MasterCharacterEntity>;
    using Processor = std::shared_ptr<IFirstTimeScenarioProcessor>;
    // Each runs on the new level before its ViewDidLoad.
    using OpenForDraw = engine::Task (*)(Vornex::LevelData& level, Character character,
                                         Processor processor);
    using OpenWithAction = engine::Task (*)(Vornex::LevelData& level, Character character,
                                            std::function<void()> onComplete);
    FirstTimeScenarioEntrance() = delete;

    // Set at registration, before any runtime starts.
    static void Provide(OpenForDraw forDraw, OpenWithAction withAction);
    // Pushes "ScenarioFirstTime" over the top main level, the one below deactivated. With no
    // scene provided, the processor is handed back at once and nothing is pushed.
    static void PushSubLevel(Character character, Processor processor);
    // As above for the present box; the action runs once the scene ends, or at once without
    // a scene.
    static engine::Task PushSubLevelAsCoroutine(Character character,
                                                std::function<void()> onComplete);
};

}  // namespace Tarvik
