// "BattleResult": the won quest battle's outcome as a chain of phases (entrance, experience
// count-up, the reward boxes opening, the challenges lighting up) that a tap skips, then
// Next (next stage, the ending scenario on a first clear, or back into the tutorial) and Retry.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/battle_screen/result/BattleResultData.h"
#include "game/battle_screen/result/BattleResultElements.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Holds the state of the result screen and declares the steps that work on it. The view hooks and
// Update are the overridden entry points, SetPhase changes the phase, and the longer steps are
// static tasks that receive the presenter as an argument. Phase, skip flag, displayed experience
// and the two element lists live in the presenter, so they outlast any single step, and other code
// reads them through const accessors. Tapping is kept apart from the phase: Skip raises a flag and
// does not move the chain itself.
class BattleResultPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(BattleResultPresenter)
public:
    // Numbered from 0 in the order of the chain. The four middle phases have a static task of the
    // same name below; ReadBattleResult, the initial value, and WaitNextAction have none.
    enum class Phase {
        ReadBattleResult = 0,
        AppearCharacters = 1,
        CountupAcquiredExp = 2,
        OpenRewards = 3,
        OpenChallengeRewards = 4,
        WaitNextAction = 5
    };
    static constexpr double TimeAfterAppearCharacters = 0.5;
    static constexpr double CountupSpeedRateByEveryFrame = 1.2;
    static constexpr double TimeAfterCountupAcquiredExp = 0.5;
    static constexpr double RewardOpeningInterval = 1.0;
    static constexpr double TimeAfterOpenRewards = 0.5;
    static constexpr double ChallengeRewardOpeningInterval = 1.0;
    static constexpr double TimeAfterOpenChallengeRewards = 0.5;
    static constexpr std::int64_t kTutorialStoryCharacter = 500701;

    BattleResultPresenter() = default;
    // Copies the base part only. The members declared here take their default initialisers, so a
    // copy begins at ReadBattleResult with lowered flags and empty lists, and its references are
    // not those of the source.
    BattleResultPresenter(const BattleResultPresenter& other) : TarvikPresenter(other) {}

    engine::Ref<engine::Button> touchTrigger;
    engine::Ref<engine::Node> standingPicture;
    engine::Ref<engine::Image> standingImage;
    engine::Ref<engine::Text> acquiredExpText;
    engine::Ref<BattleResultStrongBoxPresenter> strongBoxTemplate;
    engine::Ref<BattleResultChallengeRewardPresenter> challengeTemplate;
    engine::Ref<engine::Node> nextButtonRoot, retryButtonRoot;
    engine::Ref<engine::Button> nextButton, retryButton;
    engine::Ref<engine::Node> itemDetailsPopup;
    engine::Ref<engine::Image> itemDetailsIcon;
    // The characters' entrance, played by its "In" state; none in a layout without it.
    engine::Ref<engine::Animator> characterAppearAnimator;
    // Names each reference declared above except characterAppearAnimator, the one a layout may
    // lack. A new reference has to be added here as well to be handled like the others.
    VORNEX_PRESENTER_FIELDS(BattleResultPresenter, touchTrigger, standingPicture, standingImage,
                            acquiredExpText, strongBoxTemplate, challengeTemplate, nextButtonRoot,
                            retryButtonRoot, nextButton, retryButton, itemDetailsPopup,
                            itemDetailsIcon)
public:
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewDidCreate() override;
    engine::Task ViewWillUnload() override;

    void SetPhase(Phase next);
    Phase CurrentPhase() const { return phase; }
    const BattleResultData& ResultData() const { return battleResultData; }
    int DisplayedAcquiredExp() const { return displayedAcquiredExp; }
    // Hands out the presenter's own list, not a copy: the reference must not outlive the
    // presenter, and iterators into it break if the list grows.
    const std::vector<engine::Ref<BattleResultStrongBoxPresenter>>& RewardBoxes() const {
        return rewardStrongBoxList;
    }
    const std::vector<engine::Ref<BattleResultChallengeRewardPresenter>>& ChallengeRows() const {
        return challengeRewardElementList;
    }
    // The character whose standing picture shows; 0 for the player's hero.
    std::int64_t StandingCharacterId() const { return standingCharacterId; }
    // A tap on the skip area.
    void Skip() { skip = true; }
    engine::Task ShowItemDetail(engine::Ref<engine::Button> button, std::int64_t itemId,
                                RelationType relationType);

    engine::Task OnClickNextButton();
    engine::Task OnClickRetryButton();

private:
    using Self = engine::Ref<BattleResultPresenter>;
    void CharacterSelection();
    // Returns nothing, unlike the tasks below, so a caller has no task to await or stop.
    void RunButtonLoopOf(Self self);
    void RefreshAcquiredExpText();
    void HideItemDetail();
    // Static, so there is no implicit this: the coroutine frame keeps its own copy of the Self
    // reference across suspensions and reaches the presenter through that.
    static engine::Task AppearCharacters(Self self);
    static engine::Task CountupAcquiredExp(Self self);
    static engine::Task OpenRewards(Self self);
    static engine::Task OpenChallengeRewards(Self self);
    static engine::Task WaitSkipArea(Self self);
    static engine::Task ShowItemDetailOf(Self self, engine::Ref<engine::Button> button,
                                         std::int64_t itemId, RelationType relationType);
    static engine::Task Next(Self self);
    static engine::Task Retry(Self self);
    static engine::Task LoadScenarioScene(Self self);

    Phase phase = Phase::ReadBattleResult;
    // One flag serves the whole chain. Skip only raises it, so a tap that nobody lowers again
    // still reads as set in a later phase.
    bool skip = false;
    bool bound = false;
    bool leaving = false;
    int displayedAcquiredExp = 0;
    int fingers = -1;
    // The initial 0 is also the value that stands for the player's hero, so it cannot be used to
    // tell that no character has been chosen yet.
    std::int64_t standingCharacterId = 0;
    BattleResultData battleResultData;
    std::vector<engine::Ref<BattleResultStrongBoxPresenter>> rewardStrongBoxList;
    std::vector<engine::Ref<BattleResultChallengeRewardPresenter>> challengeRewardElementList;

protected:
    void Update() override;
};

}  // namespace Tarvik
