/*
 * Lays out the departed rival's characters as a row of icons and tracks their defeat. Initialize
 * takes the party from ArenaMatch, and LayoutIcon replaces the whole row with it. The node,
 * controller and id lists run in parallel, so one index names the same icon in all three;
 * ChangeIconState and SlotCharacterId take that index.
 */
#include "game/arena/ArenaSlotController.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "game/arena/ArenaMatch.h"

namespace Tarvik {

IBattlePresenter* ArenaSlotController::BattlePresenter() const {
    // The presenter is kept as a component reference and cast back on use; the result is null if
    // there is none.
    return dynamic_cast<IBattlePresenter*>(battlePresenter.Get());
}

void ArenaSlotController::Initialize(IBattlePresenter* presenter) {
    battlePresenter = dynamic_cast<engine::Component*>(presenter);
    if (!iconTemplate) SetFieldsFromSceneNodes();
    const auto& departed = ArenaMatch::Of(GetNode()->GetRuntime()).departed;
    if (!departed) return;
    std::vector<std::int64_t> ids;
    // Empty slots are closed up: 12, 0, 7 gives two icons side by side, so 7 has icon index 1
    // though its party slot is 2.
    for (std::int64_t id : departed->characterIds)
        if (id > 0) ids.push_back(id);
    LayoutIcon(ids, std::vector<CharacterType>(ids.size(), CharacterType::Unit));
}

void ArenaSlotController::LayoutIcon(const std::vector<std::int64_t>& iconCharacterIdList,
                                     const std::vector<CharacterType>&) {
    // The nodes are destroyed before the lists are cleared, as the lists are what leads to them.
    for (auto& node : iconObjList)
        if (node) engine::Destroy(node.Get());
    iconObjList.clear();
    arenaIconControllerList.clear();
    iconCharacterIds.clear();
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
        // Added even if the node has no controller, which keeps the indexes of the lists in step.
        arenaIconControllerList.emplace_back(node->GetComponent<ArenaIconController>());
    }
    for (std::size_t i = 0; i < arenaIconControllerList.size(); ++i)
        if (ArenaIconController* controller = arenaIconControllerList[i].Get()) {
            controller->Initialize(BattlePresenter());
            controller->SetParamaterForArena(iconCharacterIdList[i]);
        }
    iconCharacterIds.assign(
        iconCharacterIdList.begin(),
        iconCharacterIdList.begin() + static_cast<std::ptrdiff_t>(arenaIconControllerList.size()));
}

void ArenaSlotController::ChangeIconState(std::int64_t index, ArenaIconState state) {
    // An index without an icon is ignored. The negative test comes first, while the value is still
    // signed.
    if (index < 0 || index >= static_cast<std::int64_t>(arenaIconControllerList.size())) return;
    if (ArenaIconController* controller = arenaIconControllerList[index].Get())
        controller->ChangeState(state);
}

bool ArenaSlotController::CheckExtermination() const {
    // Counts End, not Dead: a defeated character counts only after its icon's loop has taken
    // another step, so the answer can trail the defeat slightly.
    const auto ended = std::count_if(arenaIconControllerList.begin(), arenaIconControllerList.end(),
                                     [](const engine::Ref<ArenaIconController>& c) {
                                         return c && c->GetArenaIconState() == ArenaIconState::End;
                                     });
    // An empty row does not count as wiped out; without the first test, 0 >= 0 would give true
    // before any icon is laid out.
    return !iconObjList.empty() && static_cast<std::size_t>(ended) >= iconObjList.size();
}

std::int64_t ArenaSlotController::SlotCharacterId(std::size_t index) const {
    return index < iconCharacterIds.size() ? iconCharacterIds[index] : 0;
}

}  // namespace Tarvik
