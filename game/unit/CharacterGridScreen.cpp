/*
 * Gives the screens over the character grid their common steps as static functions that keep no
 * state of their own. For a refill, the cursor is parked first so that it does not sit in a row
 * being refilled, then Refill loads the list and reports the first cell to its callback.
 * FirstCellRect finds that cell for both Refill and PlaceCursorOnFirstCell. The sort and filter
 * pop-ups are opened with the same view key that SortLabel reads the stored sort by.
 */
#include "game/unit/CharacterGridScreen.h"

#include "engine/core/Node.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitCursorController.h"
#include "game/shell/ui/views/unit/UnitGridCellView.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/UnitSortPresenter.h"

namespace Tarvik {

namespace {
// The number of frames PlaceCursorOnFirstCell tries before it gives up and leaves the cursor as it
// was.
constexpr int kCursorFrames = 30;
}  // namespace

std::string CharacterGridScreen::CategoryLabel(CharacterSortCategoryType category) {
    switch (category) {
        case CharacterSortCategoryType::Level:
            return "レベル";
        case CharacterSortCategoryType::Cost:
            return "コスト";
        case CharacterSortCategoryType::AddPoint:
            return "プラス値";
        case CharacterSortCategoryType::Rarity:
            return "レアリティ";
        case CharacterSortCategoryType::GetOrder:
            return "入手順";
        case CharacterSortCategoryType::Chara:
            return "キャラ";
    }
    return "レアリティ";  // the lists sort any other stored key by rarity
}

std::string CharacterGridScreen::SortLabel(UnitViewType view) {
    const LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    // Any stored order other than Order is shown as descending.
    const bool ascending = setting.GetSortOrder(view) == CharacterSortOrderType::Order;
    return CategoryLabel(setting.GetSortCategory(view)) + " / " + (ascending ? "昇順" : "降順");
}

void CharacterGridScreen::PushPopUp(LevelState popUp, UnitViewType view) {
    // One hook serves both pop-ups: whichever presenter the loaded level holds is initialised with
    // the view.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([view](Vornex::LevelData& pop) {
        if (auto* sort = pop.FindPresenter<UnitSortPresenter>()) return sort->Initialize(view);
        if (auto* filter = pop.FindPresenter<UnitFilterPresenter>())
            return filter->Initialize(view);
        return engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(manager, LevelConfigFor(popUp), true);
}

void CharacterGridScreen::ParkCursor(UnitCursorController* cursor, engine::Node* home) {
    if (!cursor) return;
    cursor->SetActiveCursor(false);
    // Without a home the cursor is hidden but stays under its present parent.
    if (home) cursor->GetNode()->SetParent(home, false);
}

void CharacterGridScreen::MarkSelected(const CharacterDataList& list,
                                       const std::shared_ptr<CharacterData>& character) {
    // Entries are compared by pointer, so a second object for the same group is unmarked too. A
    // null character just clears the list.
    for (const auto& entry : list)
        if (entry && entry != character && entry->IsSelected()) entry->SetIsSelected(false);
    if (character) character->SetIsSelected(true);
}

bool CharacterGridScreen::IsNewSelection(const std::shared_ptr<CharacterData>& selected,
                                         const std::shared_ptr<CharacterData>& tapped) {
    if (!tapped) return false;
    if (!selected) return true;
    // Compared by Id, because a rebuilt list can hold a new object for the same group. Selected Id
    // 7 and tapped Id 7 give false; if either side has no group, the tap counts as new.
    const auto& x = selected->UserCharacterGroup();
    const auto& y = tapped->UserCharacterGroup();
    return !(x && y && x->Id() == y->Id());
}

engine::RectTransform* CharacterGridScreen::FirstCellRect(UnitGridDataPresenter* grid) {
    if (!grid) return nullptr;
    for (UnitGridCellView* row : grid->RowViews()) {
        // The first row view need not hold the first entry, so the row is picked by its starting
        // index and must be active.
        if (row->StartingIndex() != 0 || !row->GetNode()->ActiveInHierarchy()) continue;
        if (row->rowCellViews.empty() || !row->rowCellViews.front()) return nullptr;
        return row->rowCellViews.front()->GetNode()->GetComponent<engine::RectTransform>();
    }
    return nullptr;
}

engine::Task CharacterGridScreen::PlaceCursorOnFirstCell(engine::Ref<UnitGridDataPresenter> grid,
                                                         engine::Ref<UnitCursorController> cursor) {
    // Both Refs are tested again after each frame, as the screen can close during the wait. The
    // cell is looked for before waiting, so a grid already laid out gets its cursor at once.
    for (int frame = 0; frame < kCursorFrames && grid && cursor; ++frame) {
        if (engine::RectTransform* cell = FirstCellRect(grid.Get())) {
            cursor->SetCursor(cell);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Task CharacterGridScreen::Refill(engine::Ref<UnitGridDataPresenter> grid,
                                         std::optional<CharacterDataList> list, bool shown,
                                         OnFilled onFilled) {
    // onFilled runs here even with no grid, so the caller still learns that there is no first
    // cell.
    if (!list || list->empty() || !grid) {
        if (grid) grid->ReloadData(std::nullopt);
        if (onFilled) onFilled(nullptr);
        co_return;
    }
    if (!shown) {
        grid->ReloadData(std::move(list));
        if (onFilled) onFilled(nullptr);
        co_return;
    }
    co_await grid->ReloadDataAsTask(std::move(list), nullptr);
    // The grid may have gone during the wait, and then onFilled is not called at all. With the
    // grid there it can still receive null, if no first cell stands.
    if (grid && onFilled) onFilled(FirstCellRect(grid.Get()));
}

}  // namespace Tarvik
