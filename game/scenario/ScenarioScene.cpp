/*
 * Builds a scene from a camera tagged "MainCamera" and a parentless copy of the "Story" screen's
 * view template; a missing config or template throws before anything is instantiated.
 */
#include "game/scenario/ScenarioScene.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelConfig.h"

namespace Tarvik {

void BuildScenarioScene(engine::Scene&) {
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    auto config = Vornex::LevelConfig::LoadFromResources("Story");
    if (!config || !config->ViewTemplate())
        throw std::runtime_error("scene TarvikScenario: the \"Story\" screen is not registered");
    engine::Node* view = engine::Instantiate(config->ViewTemplate(), nullptr);
    // Switched on explicitly, so the view shows whatever active state its template has.
    view->SetActive(true);
}

}  // namespace Tarvik
