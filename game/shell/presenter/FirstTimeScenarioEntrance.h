// How a screen outside the scenario folder opens the first-time character scene with a
// completion action (the present box), without including the scene's presenter.
#pragma once

#include <functional>
#include <memory>

#include "engine/task/Task.h"
#include "framework/screens/LevelData.h"

namespace Tarvik {

class MasterCharacterEntity;

class FirstTimeScenarioEntrance {
public:
    using Character = std::shared_ptr<MasterCharacterEntity>;
    // Runs on the new level before its ViewDidLoad.
    using Open = engine::Task (*)(Vornex::LevelData& level, Character character,
                                  std::function<void()> onComplete);
    FirstTimeScenarioEntrance() = delete;

    // Set at registration, before any runtime starts.
    static void Provide(Open open);
    // Pushes "ScenarioFirstTime" over the top main level (the level below deactivated); the
    // action runs once the scene ends. With no scene provided the action runs at once.
    static engine::Task PushSubLevelAsCoroutine(Character character,
                                                std::function<void()> onComplete);
};

}  // namespace Tarvik
