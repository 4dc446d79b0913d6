// What the screens over the character grid share: the sort label, the sort and filter
// pop-ups, the cursor parked before a refill, one entry marked selected, and a refill that
// selects the first entry once the grid stands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/shell/core/enums/CharacterSortCategoryType.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/UnitViewType.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace Tarvik {

class UnitCursorController;
class UnitGridDataPresenter;

class CharacterGridScreen {
public:
    CharacterGridScreen() = delete;

    // The stored sort of the view in the player's words, e.g. "レベル / 降順".
    static std::string SortLabel(UnitViewType view);
    static std::string CategoryLabel(CharacterSortCategoryType category);
    // The sort ("UnitSort") or filter ("UnitFilter") pop-up of the view as a sub level.
    static void PushPopUp(LevelState popUp, UnitViewType view);
    static void PushSort(UnitViewType view) { PushPopUp(LevelState::UnitSort, view); }
    static void PushFilter(UnitViewType view) { PushPopUp(LevelState::UnitFilter, view); }

    // The cursor back under `home` and hidden, before the rows it sits in are refilled.
    static void ParkCursor(UnitCursorController* cursor, engine::Node* home);
    // `character` becomes the one entry of `list` marked selected (none with null).
    static void MarkSelected(const CharacterDataList& list,
                             const std::shared_ptr<CharacterData>& character);
    // A tap on `tapped` selects it unless it shows the group row already selected.
    static bool IsNewSelection(const std::shared_ptr<CharacterData>& selected,
                               const std::shared_ptr<CharacterData>& tapped);

    // The cell rectangle of the first entry once the grid stands (null when none stands).
    static engine::RectTransform* FirstCellRect(UnitGridDataPresenter* grid);
    // The cursor onto the first cell once the grid has laid it out (a screen still loading
    // lays out nothing: its grid stands when the screen is shown).
    static engine::Task PlaceCursorOnFirstCell(engine::Ref<UnitGridDataPresenter> grid,
                                               engine::Ref<UnitCursorController> cursor);

    // Called with the first cell's rectangle once the grid shows the list; null for an empty
    // list, or while the screen still loads (its grid lays its rows out once shown).
    using OnFilled = std::function<void(engine::RectTransform* firstCell)>;
    // Refills the grid with `list` (an empty or absent one shows nothing), waiting for the
    // layout when the screen is shown, then runs `onFilled`.
    static engine::Task Refill(engine::Ref<UnitGridDataPresenter> grid,
                               std::optional<CharacterDataList> list, bool shown,
                               OnFilled onFilled);
};

}  // namespace Tarvik
