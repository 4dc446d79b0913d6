#include "game/scenario/ScenarioScene.h"

#include <stdexcept>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/LevelConfig.h"
#include "game/scenario/StoryPresenter.h"

namespace Tarvik {

namespace {

// The synthesized view of "Story": its layout's tree, then the presenter on the root.
engine::Component* BuildStoryView(engine::Node& root) {
    auto layout = engine::Resources::Load<engine::LayoutAsset>("Layouts/Story");
    if (!layout) throw std::runtime_error("screen \"Story\": no layout \"Layouts/Story\"");
    layout->Instantiate(&root);
    return root.AddComponent<StoryPresenter>();
}

}  // namespace

void RegisterStoryView() { Vornex::LevelConfig::RegisterView("Story", "", &BuildStoryView); }

void BuildScenarioScene(engine::Scene&) {
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    auto config = Vornex::LevelConfig::LoadFromResources("Story");
    if (!config || !config->ViewTemplate())
        throw std::runtime_error("scene TarvikScenario: the \"Story\" screen is not registered");
    engine::Node* view = engine::Instantiate(config->ViewTemplate(), nullptr);
    view->SetActive(true);
}

}  // namespace Tarvik
