// "QuestDetailsChallengeMission": the stage's up to three challenge missions with their
// condition, reward and cleared mark.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MasterChallengeMissionEntity;
class MasterStageEntity;

// One row of the pop-up. It can be filled again, and shows or hides its whole node depending on
// whether it gets a mission.
class QuestChallengeMissionObjectPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestChallengeMissionObjectPresenter)
public:
    static constexpr const char* kClearedMissionIconSprite = "Kit/check";

    engine::Ref<engine::Image> missionIconImage;
    engine::Ref<engine::Image> rewardIconImage;
    // Holds the mission's condition as text, taken from ToContentsString.
    engine::Ref<engine::Text> challengeMissionTitleText;
    // Shown with a times sign in front, so a quantity of 5 reads "×5".
    engine::Ref<engine::Text> rewardQuantityText;

    // Without a mission the row hides itself.
    void Initialize(const MasterChallengeMissionEntity* mission, bool isClear);

    VORNEX_BIND_FIELDS(QuestChallengeMissionObjectPresenter, missionIconImage, rewardIconImage,
                       challengeMissionTitleText, rewardQuantityText)
};

// Pushed as a sub level by the stage detail, which passes the stage in through Initialize when the
// level loads.
class QuestDetailsChallengeMissionPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(QuestDetailsChallengeMissionPresenter)
public:
    engine::Ref<engine::Button> closeButton;
    // The number is the challenge type, so the three must be laid out in that order.
    engine::Ref<QuestChallengeMissionObjectPresenter> missionObjectPresenter1;
    engine::Ref<QuestChallengeMissionObjectPresenter> missionObjectPresenter2;
    engine::Ref<QuestChallengeMissionObjectPresenter> missionObjectPresenter3;

    engine::Task ViewDidLoad() override;
    // Accepts a null stage, which is looked up as id 0. Everything is filled before it returns.
    engine::Task Initialize(std::shared_ptr<MasterStageEntity> stage);
    engine::Task ViewDidCreate() override;
    // Starts one wait for a tap; ViewDidCreate subscribes it as a loop.
    engine::Task OnClickCloseButton();

    VORNEX_PRESENTER_FIELDS(QuestDetailsChallengeMissionPresenter, closeButton,
                            missionObjectPresenter1, missionObjectPresenter2,
                            missionObjectPresenter3)

private:
    // Static and given a Ref, so the wait does not depend on the pop-up still being there.
    static engine::Task Close(engine::Ref<QuestDetailsChallengeMissionPresenter> self);
};

}  // namespace Tarvik
