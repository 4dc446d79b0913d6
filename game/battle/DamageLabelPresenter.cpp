/*
 * Throws a copy of labelTemplate at the pointer on each press of mouse button 1, and does nothing
 * without a template, a battle manager or a main camera.
 */
#include "game/battle/DamageLabelPresenter.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/LabelController.h"

namespace Tarvik {

void DamageLabelPresenter::Update() {
    if (!engine::Input::GetMouseButtonDown(1)) return;
    engine::Node* source = labelTemplate.Get();
    auto* battle = FindInScene<Vornex::BattleManager>(*GetNode());
    engine::Camera* camera = engine::Camera::Main();
    if (!source || !battle || !camera) return;
    engine::Vector3 at = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    at.z = 0;
    engine::Node* thrownNode = engine::Instantiate(source, nullptr);
    thrownNode->SetPosition(at);
    thrownNode->SetActive(true);
    ++thrown;
    // The value comes from the random source the enemy triggers also draw on, so a throw moves
    // their later draws.
    if (auto* label = thrownNode->GetComponent<LabelController>())
        label->Shot3(battle->Random().Next(1, 2000), -1);
}

}  // namespace Tarvik
