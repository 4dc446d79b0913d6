/*
 * Builds the developer scenes in code and switches between them and the main scene. Each scene
 * gets a camera, its objects and, if the layout loads, a UI whose back buttons lead home. Opening
 * hides the screen stack's views and then loads the scene; going back loads the main scene and
 * then shows the views again. Callers ask Running whether there is anything to go back from.
 */
#include "game/debug/DeveloperScenes.h"

#include <string>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/battle/BuiltInFigure.h"
#include "game/debug/DesignTarvikBattle.h"
#include "game/debug/SkeletonAnimationChecker.h"
#include "game/shell/core/enums/SceneEnum.h"

namespace Tarvik {

namespace {

engine::Camera* MakeCamera(float size, engine::Vector3 position) {
    engine::Node* node = engine::Node::Create("Main Camera");
    // The design battle's camera controller asks for Camera::Main() when it starts, so the camera
    // has to be marked as the main one.
    node->SetTag("MainCamera");
    node->SetLocalPosition(position);
    auto* camera = node->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    return camera;
}

engine::Node* MakeUi(const char* layout) {
    auto asset = engine::Resources::Load<engine::LayoutAsset>(std::string("Maintenance/") + layout);
    // A layout that does not load gives null. Callers that add a checker test for this, and the
    // scene then stands without its UI.
    if (!asset) return nullptr;
    engine::Node* ui = asset->Instantiate(nullptr);
    ui->SetActive(true);
    // Back buttons are found by node name, so a layout only needs a node called "back_button" that
    // carries a Button to get a way out.
    for (engine::Node* n : ui->Descendants(true))
        if (n->Name() == "back_button") n->AddComponent<DeveloperSceneBackButton>();
    return ui;
}

// A unit's figure as the battle draws it, placed on the field.
engine::Node* MakeFigure(engine::Node& holder, std::int64_t characterId, float x) {
    engine::Node* made = BuiltInFigure::MakeTemplate(holder, characterId);
    made->SetLocalPosition({x, -1, 0});
    made->SetActive(true);
    return made;
}

void SetStackShown(bool shown) {
    // Only the views are switched; the levels stay with the manager, which is how Back can show
    // them again. A missing level or view is skipped.
    if (Vornex::LevelData* common = Vornex::LevelManager::CommonLevel())
        if (engine::Node* view = common->View()) view->SetActive(shown);
    if (Vornex::LevelData* top = Vornex::LevelManager::ForefrontLevel())
        if (engine::Node* view = top->View()) view->SetActive(shown);
}

}  // namespace

void DeveloperScenes::BuildSkeletonAnimationChecker(engine::Scene&) {
    MakeCamera(3, {0, 0.6f, -10});
    engine::Node* field = engine::Node::Create("Figures");
    // Three figures stand 2.5 units apart with the middle one at x 0, where the camera looks.
    for (auto [id, x] : {std::pair{1001, -2.5f}, {1002, 0.0f}, {1003, 2.5f}})
        MakeFigure(*field, id, x);
    if (engine::Node* ui = MakeUi("SkeletonAnimationCheckerUI"))
        ui->AddComponent<SkeletonAnimationChecker>();
}

void DeveloperScenes::BuildEffectChecker(engine::Scene&) {
    MakeCamera(3, {0, 0.6f, -10});
    // The effects placed in the scene; the checker fires copies of the last one.
    engine::Node* effects = engine::Node::Create("Effects");
    effects->SetLocalPosition({0, 2, 0});
    engine::Node* hit = BuiltInFigure::MakePicture(*effects, "ba_hit_01", "Kit/circle", 0.01f, 0,
                                                   "[1, 0.8, 0.2, 1]");
    hit->SetLocalPosition({-1, 0, 0});
    engine::Node* sortie = BuiltInFigure::MakePicture(*effects, "ba_sortie_enemy_01", "Kit/circle",
                                                      0.02f, 0, "[0.6, 0.3, 1, 1]");
    sortie->SetLocalPosition({1, 0, 0});
    if (engine::Node* ui = MakeUi("EffectCheckerUI")) ui->AddComponent<EffectChecker>();
}

void DeveloperScenes::BuildDesignTarvikBattle(engine::Scene&) {
    engine::Camera* camera = MakeCamera(5, {0, 0, -10});
    // The name matters: DesignTarvikBattle searches the active scene for "Stages" and falls back
    // to a template if it finds none. The node and its pictures must therefore exist before that
    // component is added.
    engine::Node* stages = engine::Node::Create("Stages");
    for (const char* picture : {"Kit/bg_quest", "Kit/bg_home"}) {
        engine::Node* bg = BuiltInFigure::MakePicture(*stages, picture, picture, 0.02f);
        // The camera sits at z -10 and the figures at 0, so 5 puts the pictures behind them.
        bg->SetLocalPosition({0, 0, 5});
        // Index 7 is the first letter after "Kit/bg_", so only "Kit/bg_quest" starts active. That
        // is the one the swap copies, since it takes the first active child.
        bg->SetActive(picture[7] == 'q');
    }
    // The background swapped in first: the figures made after it draw over it.
    engine::Node::Create("DesignTarvikBattle")->AddComponent<DesignTarvikBattle>();
    engine::Node* field = engine::Node::Create("Figures");
    for (auto [id, x] : {std::pair{1001, -4.0f}, {1004, 0.0f}, {1007, 4.0f}})
        MakeFigure(*field, id, x);
    engine::Node* parent = engine::Node::Create("CameraParent");
    engine::Node* target = engine::Node::Create("CameraTarget", parent);
    auto* control = camera->GetNode()->AddComponent<DesignTarvikBattleCameraController>();
    // The camera controller's Update does nothing until target is set. cameraParent is the node
    // the target returns to when following a character ends.
    control->target = target;
    control->cameraParent = parent;
    MakeUi("DesignTarvikBattleUI");
}

// The name is taken by value because the coroutine can still be waiting after the caller's string
// is gone.
engine::Task DeveloperScenes::Open(std::string name) {
    SetStackShown(false);
    co_await Vornex::LevelManager::LoadSceneAsync(name);
}

engine::Task DeveloperScenes::Back() {
    co_await Vornex::LevelManager::LoadSceneAsync(
        std::string(Vornex::ExEnum::NameOf(SceneEnum::TarvikMain)));
    // Shown only after the load has finished, so the stack does not appear over the developer
    // scene.
    SetStackShown(true);
}

bool DeveloperScenes::Running(engine::Runtime& runtime) {
    engine::Scene* scene = runtime.ActiveScene();
    // Without an active scene nothing counts as running, and callers skip the way back.
    if (!scene) return false;
    for (std::string_view name : kNames)
        if (scene->Name() == name) return true;
    return false;
}

void DeveloperSceneBackButton::Start() {
    StartCoroutine(Loop(engine::Ref<DeveloperSceneBackButton>(this)));
}

engine::Task DeveloperSceneBackButton::Loop(engine::Ref<DeveloperSceneBackButton> self) {
    if (!self) co_return;
    auto* button = self->GetNode()->GetComponent<engine::Button>();
    if (!button) co_return;
    // One click is enough, so there is no loop: going back replaces the scene this button belongs
    // to.
    co_await Vornex::ExTrigger::OnClickAsCoroutine(button);
    if (!self) co_return;
    // Started on the LevelManager because this component goes away with its scene, and a coroutine
    // of its own would end before the stack is shown again.
    Vornex::LevelManager::Get().StartCoroutine(DeveloperScenes::Back());
}

}  // namespace Tarvik
