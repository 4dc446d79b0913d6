// The scenario scene: a camera and the "Story" screen, whose presenter starts the engine.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Tarvik {

void BuildScenarioScene(engine::Scene& scene);

}  // namespace Tarvik
