// Forging: the player's units in the grid, the selected unit's materials, and one
// "ForgingWeapon" call per tap on the forge button, then the effect with input locked a second.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"
#include "game/unit/growth/UnitForgeView.h"

namespace Tarvik {

// A forward declaration is enough, as the type appears here only inside a shared_ptr parameter.
class ApiCallWait;

// Holds the selection and the list, while the view draws them and decides whether forging is open.
class UnitForgePresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(UnitForgePresenter)
public:
    engine::Ref<UnitForgeView> unitForgeView;
    engine::Ref<engine::Button> forgeButton;
    engine::Ref<engine::Button> sortButton;
    engine::Ref<engine::Button> filterButton;
    engine::Ref<UnitGridDataPresenter> unitGridDataPresenter;

    engine::Task ViewDidLoad() override;
    engine::Task RefreshView() override;
    engine::Task ViewDidDisplay() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickBackButton() override;

    // Null while nothing is selected, for instance after a refresh that found no units.
    const std::shared_ptr<CharacterData>& Selected() const { return selectedCharacterData_; }
    const CharacterDataList& List() const { return characterDataList_; }
    // The one place that changes the selection; setting the member alone would leave marks, cursor
    // and panel on the previous unit.
    void UpdaterView(std::shared_ptr<CharacterData> character, engine::RectTransform* cell);

    engine::Task OnClickForgeButton();
    engine::Task OnClickSortButton();
    engine::Task OnClickFilterButton();

    VORNEX_PRESENTER_FIELDS(UnitForgePresenter, unitForgeView, forgeButton, sortButton,
                            filterButton, unitGridDataPresenter)

private:
    using Self = engine::Ref<UnitForgePresenter>;
    // These tasks take the Ref by value: it lives in the coroutine and can be tested after an
    // await, which a raw this cannot.
    static engine::Task Forge(Self self);
    static engine::Task OnSuccessForgingWeapon(Self self, std::shared_ptr<ApiCallWait> call);
    static engine::Task Back(Self self);

    // After a refresh this is the same object as the front entry of the list below, not a copy of
    // it.
    std::shared_ptr<CharacterData> selectedCharacterData_;
    CharacterDataList characterDataList_;
};

}  // namespace Tarvik
