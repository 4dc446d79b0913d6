// The arena battle's side panel of the rival party: five icons laid out in a row, whose
// states follow the rivals' summons and defeats; all defeated wins the battle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "game/arena/ArenaIconController.h"
#include "game/shell/enums/CharacterType.h"
#include "game/shell/presenter/IArenaSlotController.h"

namespace Tarvik {

class ArenaSlotController : public Vornex::ComponentBase, public IArenaSlotController {
    ENGINE_COMPONENT(ArenaSlotController)
public:
    engine::Ref<engine::Node> iconTemplate;
    std::vector<engine::Ref<engine::Node>> iconObjList;
    std::vector<engine::Ref<ArenaIconController>> arenaIconControllerList;
    static constexpr int Columns = 5;
    static constexpr int ArenaBattleRows = 1;
    static constexpr float IconWidth = 75;

    // The battle screen, when it still exists.
    IBattlePresenter* BattlePresenter() const;

    void Initialize(IBattlePresenter* presenter) override;
    // One icon per rival, at most five, 75 apart from the panel's origin; each shows the id
    // at its position. Icons of an earlier layout go.
    void LayoutIcon(const std::vector<std::int64_t>& iconCharacterIdList,
                    const std::vector<CharacterType>& iconCharacterTypeList);
    void ChangeIconState(std::int64_t index, ArenaIconState state) override;
    void ArenaBattleSetup() {}
    // Every laid-out icon has ended (so also when none is laid out).
    bool CheckExtermination() const override;
    std::size_t SlotCount() const override { return arenaIconControllerList.size(); }

private:
    engine::Ref<engine::Component> battlePresenter;
};

}  // namespace Tarvik
