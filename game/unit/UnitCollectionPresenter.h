// The unit screen in its least form: the player's collection in the character grid, one tab
// per view (units; familiars and artifacts), with the sort and filter pop-ups.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitCursorController.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"

namespace Tarvik {

// The handlers without parameters are thin: they bind a button and a view or level, then pass on
// to the static coroutines below, which do the waiting and the work.
class UnitCollectionPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitCollectionPresenter)
public:
    static constexpr const char* kEmptyText = "表示できるキャラクターがいません";

    // These references may be empty; the code tests Get() before using a grid, cursor or label, so
    // a scene without one of them still loads.
    engine::Ref<UnitGridDataPresenter> unitGridDataPresenter;
    engine::Ref<UnitCursorController> unitCursorController;
    engine::Ref<engine::Button> weaponTabButton;
    engine::Ref<engine::Button> familiarTabButton;
    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Button> filterButton;
    engine::Ref<engine::Text> sortText;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> emptyText;

    engine::Task ViewDidLoad() override;
    engine::Task RefreshView() override;

    // Changes only through a tab tap, and is also the view handed to the sort and filter pop-ups.
    UnitViewType ViewType() const { return unitViewType_; }
    // Rebuilds the list of the current view from the tables and its stored settings.
    void Reload();

    engine::Task OnClickWeaponTabButton();
    engine::Task OnClickFamiliarTabButton();
    engine::Task OnClickSortButton();
    engine::Task OnClickFilterButton();

    VORNEX_PRESENTER_FIELDS(UnitCollectionPresenter, unitGridDataPresenter, unitCursorController,
                            weaponTabButton, familiarTabButton, sortButton, filterButton, sortText,
                            countText, emptyText)

private:
    using Self = engine::Ref<UnitCollectionPresenter>;
    // Waits for one tap on the button, then switches to the given view and reloads, unless that
    // view is already open.
    static engine::Task Tab(Self self, engine::Button* button, UnitViewType view);
    static engine::Task PushPop(Self self, engine::Button* button, LevelState level);
    static engine::Task OnClickCharacterCell(Self self, std::shared_ptr<CharacterData> view,
                                             engine::RectTransform* cell);
    void ShowTabs();

    // The first view shown; ViewDidLoad draws the tabs and the list from it without any tap.
    UnitViewType unitViewType_ = UnitViewType::Weapon;
    // The list the grid returned after its last reload, not the one passed in. It stays null until
    // a reload has found a grid, hence the test before marking.
    std::shared_ptr<const CharacterDataList> shown_;
};

}  // namespace Tarvik
