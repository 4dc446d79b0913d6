// How a screen outside the scenario folder opens the first-time character scene without
// including the scene's presenter: a draw performance hands it its processor, the present box
// an action to run once the scene ends. The scenario feature provides an implementation through
// FeatureServices at registration.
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
    virtual ~FirstTimeScenarioEntrance() = default;
    // Each runs on the new level before its ViewDidLoad.
    virtual engine::Task OpenForDraw(Vornex::LevelData& level, Character character,
                                     Processor processor) = 0;
    virtual engine::Task OpenWithAction(Vornex::LevelData& level, Character character,
                                        std::function<void()> onComplete) = 0;

    // Pushes "ScenarioFirstTime" over the top main level, the one below deactivated. With no
    // scene provided, the processor is handed back at once and nothing is pushed.
    static void PushSubLevel(Character character, Processor processor);
    // As above for the present box; the action runs once the scene ends, or at once without
    // a scene.
    static engine::Task PushSubLevelAsCoroutine(Character character,
                                                std::function<void()> onComplete);
};

}  // namespace Tarvik
