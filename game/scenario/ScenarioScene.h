// The scenario scene: a camera and the "Story" screen, whose presenter starts the engine.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Tarvik {

void BuildScenarioScene(engine::Scene& scene);

// Registers the "Story" screen's view: its layout with the presenter on the root.
void RegisterStoryView();

}  // namespace Tarvik
