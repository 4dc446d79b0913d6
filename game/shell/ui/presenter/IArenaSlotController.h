// What the battle asks of the arena's side panel of rival icons: taking the battle screen,
// the icons' states on summons and deaths, and whether every rival is defeated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/shell/ui/presenter/IBattlePresenter.h"

namespace Tarvik {

enum class ArenaIconState { Init = 0, Ready = 1, Sortie = 2, Battle = 3, Dead = 4, End = 5 };

class IArenaSlotController {
public:
    virtual ~IArenaSlotController() = default;
    virtual void Initialize(IBattlePresenter* presenter) = 0;
    // index is the icon's slot; one outside the laid-out icons changes nothing.
    virtual void ChangeIconState(std::int64_t index, ArenaIconState state) = 0;
    virtual bool CheckExtermination() const = 0;
    // Rival icons laid out; a panel with none decides no battle.
    virtual std::size_t SlotCount() const = 0;
    // The master character the rival of that slot fights with; 0 for no such slot.
    virtual std::int64_t SlotCharacterId(std::size_t index) const {
        (void)index;
        return 0;
    }
};

}  // namespace Tarvik
