/*
 * Steps the runtime in fixed slices of virtual time until a condition holds, and builds the
 * opening of a main screen on that: the stack is reset, then stepped until the level manager
 * reports the screen settled.
 */
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

#include <chrono>
#include <string>
#include <thread>

#include "engine/runtime/Runtime.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"

namespace Tarvik::ScreenSampleSteps {

bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& condition, int frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Both limits must run out before it gives up, and the minute counts from the call. With 900
    // frames, the first 900 steps run unpaused; later ones pause 2 ms each, leaving real time for
    // a reply.
    for (int i = 0; i < frames || std::chrono::steady_clock::now() < deadline; ++i) {
        if (condition()) return true;
        runtime.Step(kFrame);
        if (i >= frames) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The last step may have met the condition, so it is asked once more.
    return condition();
}

void StepFrames(engine::Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
}

bool Shows(std::string_view state) {
    auto* manager = Vornex::LevelManager::ExistingInstance();
    return manager && manager->IsStarted() && !Vornex::LevelManager::IsTransitioningLevel() &&
           !Vornex::FadeManager::IsFading() && Vornex::LevelManager::CurrentStateName() == state;
}

bool OpenMain(engine::Runtime& runtime, std::string_view state) {
    if (Shows(state) && Vornex::LevelManager::SubLevelCount() == 0) return true;
    const std::string name(state);
    Vornex::LevelManager::ResetLevel(Vornex::LevelConfig::LoadFromResources(name), false);
    return StepUntil(
        runtime, [&] { return Shows(name); }, 900);
}

}  // namespace Tarvik::ScreenSampleSteps
