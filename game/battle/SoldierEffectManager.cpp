#include "game/battle/SoldierEffectManager.h"

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldLabel.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleSoldier.h"

namespace Tarvik {

namespace {
bool IsBase(const BattleSoldier& s) {
    return s.ContainsSoldierTag(Vornex::SoldierTag::PlayerBase) ||
           s.ContainsSoldierTag(Vornex::SoldierTag::EnemyBase);
}

void ShowAtPosition(BattleSoldier& soldier, Vornex::BattleManager& manager,
                    EffectManager::EffectType type, int orderInLayer) {
    EffectManager* effects = soldier.Effects();
    if (!effects) return;
    engine::Node* effect = effects->Dequeue(type);
    effect->SetActive(true);
    manager.AddChild(*effect, soldier.GetNode()->LocalPosition(), {1, 1, 1});
    SoldierEffectManager::SetOrderInLayer(*effect, orderInLayer, false);
    effects->DeleteEffect(effect, 1.0f);
}
}  // namespace

void SoldierEffectManager::AttackEffectSelect(int) {}

EffectManager::EffectType SoldierEffectManager::DamageEffectSelect(int attackEffectType) {
    if (attackEffectType >= 1 && attackEffectType <= 11)
        return static_cast<EffectManager::EffectType>(2000 + 10 * attackEffectType);
    return EffectManager::EffectType::DamageBasic;
}

void SoldierEffectManager::DamageLabel(BattleSoldier& soldier, int attackPower) {
    engine::Node* node = soldier.GetNode();
    std::vector<engine::Node*> labels;
    for (std::size_t i = 0; i < node->ChildCount(); ++i)
        if (node->GetChild(i)->Name() == kDamageLabelName) labels.push_back(node->GetChild(i));
    if (labels.size() > 1) {
        engine::Node* oldest = labels.front();
        oldest->SetName("");
        oldest->SetActive(false);
        engine::Destroy(oldest);
    }
    engine::Node* label = engine::Node::Create(kDamageLabelName, node);
    const engine::Vector3 at =
        IsBase(soldier) ? engine::Vector3{0, 2.5f, 0} : soldier.NullTopPosition();
    label->SetLocalPosition(at);
    auto* text = label->AddComponent<engine::WorldLabel>();
    text->SetText(std::to_string(attackPower));
    text->sortingOrder = soldier.OrderInLayer() + 1;
    engine::Destroy(label, 1.0f);
}

void SoldierEffectManager::DeadEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                                      int orderInLayer) {
    if (soldier.ContainsSoldierTag(Vornex::SoldierTag::Player))
        ShowAtPosition(soldier, manager, EffectManager::EffectType::DeadUnit, orderInLayer);
    else if (soldier.ContainsSoldierTag(Vornex::SoldierTag::Enemy))
        ShowAtPosition(soldier, manager, EffectManager::EffectType::DeadEnemy, orderInLayer);
}

void SoldierEffectManager::SpiritEffect(BattleSoldier& soldier, Vornex::BattleManager& manager,
                                        int orderInLayer) {
    ShowAtPosition(soldier, manager, EffectManager::EffectType::GetSpirit, orderInLayer);
}

engine::Node* SoldierEffectManager::DequeueEffect(BattleSoldier& soldier, int orderInLayer,
                                                  EffectManager::EffectType type) {
    EffectManager* effects = soldier.Effects();
    if (!effects) return nullptr;
    engine::Node* effect = effects->Dequeue(type);
    effect->SetActive(true);
    effect->SetParent(soldier.GetNode(), false);
    const engine::Vector3 centre =
        IsBase(soldier) ? engine::Vector3{} : soldier.NullCenterPosition();
    effect->SetLocalPosition({centre.x, centre.y, -0.01f});
    SetOrderInLayer(*effect, orderInLayer, false);
    return effect;
}

void SoldierEffectManager::SetOrderInLayer(engine::Node& effect, int orderInLayer, bool isSpawn) {
    for (auto* renderer : effect.GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = isSpawn ? orderInLayer - 1 : orderInLayer + 1;
}

}  // namespace Tarvik
