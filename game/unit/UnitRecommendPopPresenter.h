// The auto-formation's confirmation: the ten proposed members in slot order, Yes and No.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/unit/UnitRecommend.h"

namespace Tarvik {

// Draws one slot of the proposal. A null group is valid input and gives the blank look.
class UnitRecommendUnitCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitRecommendUnitCellPresenter)
public:
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> attackStyleImage;
    engine::Ref<engine::Text> levelText;
    // Sprite names shown for a slot without a member.
    std::string blankCharacterSprite = "Kit/icon_unit";
    std::string blankClassIconSprite = "Kit/circle";

    void Initialize(const UnitRecommend::Row& group);
    VORNEX_PRESENTER_FIELDS(UnitRecommendUnitCellPresenter, characterImage, attackStyleImage,
                            levelText)
};

// Confirmation pop-up that changes no party itself: the effect of Yes lies entirely in the
// YesAction given to Initialize.
class UnitRecommendPopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitRecommendPopPresenter)
public:
    using YesAction = std::function<engine::Task(UnitRecommend::Proposal)>;

    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    // The index is the slot position, so the order of the cells must match that of the proposal.
    std::vector<engine::Ref<UnitRecommendUnitCellPresenter>> unitRecommendUnitCell;

    engine::Task Initialize(UnitRecommend::Proposal proposal, YesAction yes);
    engine::Task ViewDidActive() override;
    const UnitRecommend::Proposal& Proposal() const { return proposal_; }

    VORNEX_PRESENTER_FIELDS(UnitRecommendPopPresenter, yesButton, noButton, unitRecommendUnitCell)

private:
    engine::Task OnClickYesButton();
    engine::Task OnClickNoButton();
    // Entries may be null, and the list may be shorter than the cells.
    UnitRecommend::Proposal proposal_;
    // May be empty; Yes then only closes the pop-up.
    YesAction yes_;
    // Set once the button loops run, so repeated Initialize calls do not add more.
    bool looping_ = false;
    // Tells ViewDidActive that a proposal was supplied and must not be replaced.
    bool initialized_ = false;
};

}  // namespace Tarvik
