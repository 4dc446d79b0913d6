// "Cafe": the café room with the state of the player's outing, and the way on to the player
// abilities, the sales top, the sales result and the item shop.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/cafe/CafeTopCharacterPresenter.h"
#include "game/cafe/CafeTopFoodPresenter.h"
#include "game/cafe/CafeTopSalesWorkingController.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CafePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CafePresenter)
public:
    engine::Ref<engine::Button> abilityButton;
    engine::Ref<engine::Button> salesBeforeButton;
    engine::Ref<engine::Button> salesWorkingButton;
    engine::Ref<engine::Button> salesAfterButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Animator> bgAnimator;
    engine::Ref<engine::Node> salesCharacterBefore;
    engine::Ref<CafeTopSalesWorkingController> salesCharacterWorking;
    engine::Ref<engine::Node> salesCharacterAfter;
    engine::Ref<CafeTopCharacterPresenter> cafeCharacterPresenter;
    engine::Ref<CafeTopFoodPresenter> cafeTopFoodPresenter;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewDidActive() override;
    engine::Task ViewWillDisappear() override;
    engine::Task ViewWillUnload() override;

    // The button and figure of the outing state as it is now.
    void InitializeSalesCharacter();
    void SetActiveCharacter(engine::Node* button, engine::Node* figure);

    engine::Task OnClickAbilityButton();
    engine::Task OnClickSalesBeforeButton();
    engine::Task OnClickSalesWorkingButton();
    engine::Task OnClickSalesAfterButton();
    engine::Task OnClickShopButton();

    VORNEX_PRESENTER_FIELDS(CafePresenter, abilityButton, salesBeforeButton, salesWorkingButton,
                            salesAfterButton, shopButton, bgAnimator, salesCharacterBefore,
                            salesCharacterWorking, salesCharacterAfter, cafeCharacterPresenter,
                            cafeTopFoodPresenter)

private:
    using Self = engine::Ref<CafePresenter>;
    static engine::Task Open(Self self, engine::Button* button, LevelState level, bool popup);
    static engine::Task OpenShop(Self self);
};

}  // namespace Tarvik
