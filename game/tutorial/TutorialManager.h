// The tutorial's singleton: takes the screen stack over for a player still in the tutorial.
#pragma once

#include "engine/task/Task.h"
#include "framework/component/Singleton.h"

namespace Tarvik {

class TutorialManager : public Vornex::Singleton<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)
public:
    TutorialManager() = default;
    TutorialManager(const TutorialManager& other) : Singleton(other) {}

    // Resets the stack to "TutorialBase" on this singleton's own task (it outlives the
    // screen that asks); returns at once.
    static void ResetTutorialBaseLevel();

private:
    static engine::Task ResetRoutine();
};

}  // namespace Tarvik
