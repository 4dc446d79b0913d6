// The scenario scene: a camera and the "Story" screen, whose presenter starts the engine.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Tarvik {

void BuildScenarioScene(engine::Scene& scene);

// Registers the "Story" screen (its layout and presenter, once per process) and the scenario
// scene on the runtime.
void RegisterScenarioFeature(engine::Runtime& runtime);

}  // namespace Tarvik
