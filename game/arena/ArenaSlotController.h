// The arena battle's side panel of the rival party: five icons laid out in a row, whose
// states follow the rivals' summons and defeats; all defeated wins the battle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "game/arena/ArenaIconController.h"
#include "game/shell/core/enums/CharacterType.h"
#include "game/shell/ui/presenter/IArenaSlotController.h"

namespace Tarvik {

class ArenaSlotController : public Vornex::ComponentBase, public IArenaSlotController {
    ENGINE_COMPONENT(ArenaSlotController)
public:
    engine::Ref<engine::Node> iconTemplate;
    std::vector<engine::Ref<engine::Node>> iconObjList;
    std::vector<engine::Ref<ArenaIconController>> arenaIconControllerList;
    // The character of each laid-out icon, in slot order.
    std::vector<std::int64_t> iconCharacterIds;
    static constexpr int Columns = 5;
    static constexpr int ArenaBattleRows = 1;
    static constexpr float IconWidth = 75;

    // The battle screen, when it still exists.
    IBattlePresenter* BattlePresenter() const;

    // Keeps the battle screen and, before the battle starts, lays out the party of the rival
    // the player set out against (its empty slots left out).
    void Initialize(IBattlePresenter* presenter) override;
    // One icon per rival, at most five, 75 apart from the panel's origin; each shows the id
    // at its position. Icons of an earlier layout go.
    void LayoutIcon(const std::vector<std::int64_t>& iconCharacterIdList,
                    const std::vector<CharacterType>& iconCharacterTypeList);
    void ChangeIconState(std::int64_t index, ArenaIconState state) override;
    void ArenaBattleSetup() {}
    // Every laid-out icon has ended; a panel with no icon has no rival to defeat.
    bool CheckExtermination() const override;
    std::size_t SlotCount() const override { return arenaIconControllerList.size(); }
    std::int64_t SlotCharacterId(std::size_t index) const override;

    VORNEX_BIND_FIELDS(ArenaSlotController, iconTemplate)

private:
    engine::Ref<engine::Component> battlePresenter;
};

}  // namespace Tarvik
