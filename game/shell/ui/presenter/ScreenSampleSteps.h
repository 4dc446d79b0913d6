// What a screen's sample and open steps share: frames on the virtual clock while replies and
// downloads arrive in real time, and whether a screen stands settled.
#pragma once

#include <functional>
#include <string_view>

#include "framework/component/ComponentBase.h"

namespace engine {
class Runtime;
}

namespace Tarvik::ScreenSampleSteps {

constexpr float kFrame = 1.0f / 60;

// Steps frames until the condition holds; after the frames, keeps stepping for up to a minute
// of real time (a reply on its way), then gives up.
bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& condition, int frames);
void StepFrames(engine::Runtime& runtime, int frames);
// The stack stands on that screen, not moving, not fading.
bool Shows(std::string_view state);
// Opens that main screen in place of the stack unless it already stands with nothing over it.
bool OpenMain(engine::Runtime& runtime, std::string_view state);

// Runs a step's own tasks (a battle's start); destroyed when the step ends.
class SampleTasks : public Vornex::ComponentBase {
    ENGINE_COMPONENT(SampleTasks)
};

}  // namespace Tarvik::ScreenSampleSteps
