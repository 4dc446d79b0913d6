// The read-only browser of the owned collection: one grid with a units tab and a familiars
// tab (evolved forms as entries of their own), sort and filter, the album detail on a tap.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"

namespace Tarvik {

// Keeps no list and no selection of its own: a refresh builds the entries and hands them to the
// grid, and the tab is the state that lasts between refreshes.
class UnitListPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(UnitListPresenter)
public:
    engine::Ref<engine::Button> unitButton;
    engine::Ref<engine::Button> familiarButton;
    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Button> filterButton;
    engine::Ref<engine::Text> sortText;
    // The two dummies work as a pair, with one on and the other off after SetActiveDummyObject is
    // given either tab's type.
    engine::Ref<engine::Node> dummyUnitObject;
    engine::Ref<engine::Node> dummyFamiliarObject;
    engine::Ref<UnitGridDataPresenter> unitGridDataPresenter;

    engine::Task ViewDidLoad() override;
    engine::Task RefreshView() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickBackButton() override;

    UnitViewType ViewType() const { return unitViewType_; }
    // Changes just the two dummies; the stored tab and the grid stay as they are, so it does not
    // switch tabs by itself.
    void SetActiveDummyObject(UnitViewType type);

    engine::Task OnClickUnitButton();
    engine::Task OnClickFamiliarButton();
    engine::Task OnClickSortButton();
    engine::Task OnClickFilterButton();

    VORNEX_PRESENTER_FIELDS(UnitListPresenter, unitButton, familiarButton, sortButton, filterButton,
                            sortText, dummyUnitObject, dummyFamiliarObject, unitGridDataPresenter)

private:
    using Self = engine::Ref<UnitListPresenter>;
    // Takes the Ref by value to test it after the click animation, when the presenter may be gone.
    static engine::Task Tab(Self self, engine::Button* button, UnitViewType view);
    static engine::Task Back(Self self);

    // Starts on the units tab, the same value that ViewDidLoad sets, so ViewType() is valid before
    // loading too.
    UnitViewType unitViewType_ = UnitViewType::Weapon;
};

}  // namespace Tarvik
