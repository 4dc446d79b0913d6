// The sort pop-up "UnitSort": the player picks the sort key and direction of one character
// list; a change is stored on closing and the list underneath is rebuilt.
#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/CharacterSortCategoryType.h"
#include "game/shell/core/enums/CharacterSortOrderType.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UnitSortPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitSortPresenter)
public:
    // The looks of a chosen and an unchosen key or direction.
    static constexpr const char* kSelectedSprite = "Kit/button_orange";
    static constexpr const char* kUnselectedSprite = "Kit/button_grey";

    engine::Ref<engine::Button> levelButton;
    engine::Ref<engine::Button> costButton;
    engine::Ref<engine::Button> addPointButton;
    engine::Ref<engine::Button> rarityButton;
    engine::Ref<engine::Button> getOrderButton;
    engine::Ref<engine::Button> charaButton;
    engine::Ref<engine::Button> descendingOrderButton;
    engine::Ref<engine::Button> orderButton;
    engine::Ref<engine::Button> closeButton;

    // Run from the push's load hook; ends at once. A pop-up opened without it edits the
    // unit list's setting.
    engine::Task Initialize(UnitViewType unitViewType);
    engine::Task ViewDidLoad() override;

    CharacterSortCategoryType SelectedCategoryType() const { return selectedCategoryType; }
    CharacterSortOrderType SelectedOrderType() const { return selectedOrderType; }
    UnitViewType ViewType() const { return unitViewType; }
    // The key's button, null for a value outside the keys.
    engine::Button* CategoryButton(CharacterSortCategoryType category) const;
    engine::Button* OrderButton(CharacterSortOrderType order) const;

    engine::Task OnClickCloseButton();
    engine::Task OnClickLevelButton();
    engine::Task OnClickCostButton();
    engine::Task OnClickAddPointButton();
    engine::Task OnClickRarityButton();
    engine::Task OnClickGetOrderButton();
    engine::Task OnClickCharaButton();
    engine::Task OnClickOrderButton();
    engine::Task OnClickDescendingOrderButton();

    VORNEX_PRESENTER_FIELDS(UnitSortPresenter, levelButton, costButton, addPointButton,
                            rarityButton, getOrderButton, charaButton, descendingOrderButton,
                            orderButton, closeButton)

private:
    using Self = engine::Ref<UnitSortPresenter>;
    static engine::Task Category(Self self, engine::Button* button,
                                 CharacterSortCategoryType value);
    static engine::Task Order(Self self, engine::Button* button, CharacterSortOrderType value);
    static engine::Task Close(Self self);

    bool initialized_ = false;
    UnitViewType unitViewType = UnitViewType::Weapon;
    CharacterSortCategoryType selectedCategoryType = CharacterSortCategoryType::Level;
    CharacterSortOrderType selectedOrderType = CharacterSortOrderType::DescendingOrder;
};

}  // namespace Tarvik
