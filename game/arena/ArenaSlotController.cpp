#include "game/arena/ArenaSlotController.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Tarvik {

IBattlePresenter* ArenaSlotController::BattlePresenter() const {
    return dynamic_cast<IBattlePresenter*>(battlePresenter.Get());
}

void ArenaSlotController::Initialize(IBattlePresenter* presenter) {
    battlePresenter = dynamic_cast<engine::Component*>(presenter);
}

void ArenaSlotController::LayoutIcon(const std::vector<std::int64_t>& iconCharacterIdList,
                                     const std::vector<CharacterType>&) {
    for (auto& node : iconObjList)
        if (node) engine::Destroy(node.Get());
    iconObjList.clear();
    arenaIconControllerList.clear();
    const engine::Node* made = iconTemplate.Get();
    if (!made) return;
    // A shorter rival party leaves the later slots empty instead of reading past its list.
    const std::size_t count = std::min<std::size_t>(Columns, iconCharacterIdList.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Node* node = engine::Instantiate(made, nullptr);
        node->SetPosition({0, 0, 0});
        node->SetRotation(engine::Quaternion::Identity());
        node->SetParent(GetNode(), true);
        node->SetLocalScale(engine::Vector3::One());
        node->SetLocalPosition({static_cast<float>(i) * IconWidth, 0, 0});
        node->SetActive(true);
        iconObjList.emplace_back(node);
        arenaIconControllerList.emplace_back(node->GetComponent<ArenaIconController>());
    }
    for (std::size_t i = 0; i < arenaIconControllerList.size(); ++i)
        if (ArenaIconController* controller = arenaIconControllerList[i].Get()) {
            controller->Initialize(BattlePresenter());
            controller->SetParamaterForArena(iconCharacterIdList[i]);
        }
}

void ArenaSlotController::ChangeIconState(std::int64_t index, ArenaIconState state) {
    if (index < 0 || index >= static_cast<std::int64_t>(arenaIconControllerList.size())) return;
    if (ArenaIconController* controller = arenaIconControllerList[index].Get())
        controller->ChangeState(state);
}

bool ArenaSlotController::CheckExtermination() const {
    const auto ended = std::count_if(arenaIconControllerList.begin(), arenaIconControllerList.end(),
                                     [](const engine::Ref<ArenaIconController>& c) {
                                         return c && c->GetArenaIconState() == ArenaIconState::End;
                                     });
    return static_cast<std::size_t>(ended) >= iconObjList.size();
}

}  // namespace Tarvik
