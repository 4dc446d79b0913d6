/*
 * Creates the battle's nodes and components in code. BuildBattleField makes the battle manager on
 * one node and its helpers on a second, and returns the manager. BuildBattleScene builds on that
 * by hanging the camera's target under the manager's node and adding the camera that follows it.
 * The manager has to exist first, because the skill manager is bound to it.
 */
#include "game/battle_screen/BattleScene.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/CharacterSpawner.h"
#include "game/battle/EffectManager.h"
#include "game/battle/SkillManager.h"
#include "game/battle_screen/BattleChatPresenter.h"

namespace Tarvik {

Vornex::BattleManager* BuildBattleField() {
    engine::Node* field = engine::Node::Create("BattleManager");
    auto* manager = field->AddComponent<Vornex::BattleManager>();
    engine::Node* scene = engine::Node::Create("BattleScene");
    scene->AddComponent<EffectManager>();
    scene->AddComponent<SkillManager>()->BindTo(*manager);
    scene->AddComponent<CharacterSpawner>();
    scene->AddComponent<BattleChatPresenter>();
    return manager;
}

void BuildBattleScene(engine::Scene&) {
    Vornex::BattleManager* manager = BuildBattleField();
    engine::Node* target = engine::Node::Create("CameraTarget", manager->GetNode());
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->SetTag("MainCamera");
    // The lane stands at about two fifths of the screen's height, above the summon bar.
    camera->SetLocalPosition({0, 0.6f, -10});
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->orthographic = true;
    // Half the visible height: the view spans y from -2.4 to 3.6, so y 0 lies 2.4 / 6, or two
    // fifths, of the way up.
    lens->orthographicSize = 3;
    auto* control = camera->AddComponent<BattleCameraController>();
    control->defaultTarget = engine::Ref<engine::Node>(target);
    // The opening zoom ends with both armies' fronts in view.
    control->startSize = 5;
}

}  // namespace Tarvik
