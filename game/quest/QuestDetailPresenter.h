// The stage detail: the stage, its cost, the party pages, the amulets, rewards and challenges
// with their pop-ups, and the start button with its checks, the start call, the battle record
// and the hand-over to the opening scenario or the battle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/quest/QuestDetailItemButtonController.h"
#include "game/quest/QuestDetailsPartyContentPresenter.h"
#include "game/quest/QuestPartyPageButton.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class ApiCallWait;
// The header only names this type inside shared_ptr, so a forward declaration is enough, and code
// that calls its methods includes the entity itself.
class MasterStageEntity;
class UserStageEntity;

// Shows one stage at a time and can be given another through Initialize. The public Ref fields are
// empty until Bind has run, and any of them may stay empty, which is why the code tests them
// before use.
class QuestDetailPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(QuestDetailPresenter)
public:
    static constexpr const char* kClosedTitle = "開催期間外";
    static constexpr const char* kClosedMessage = "開催期間外です\n\nタイトルに戻ります";
    static constexpr const char* kPartyErrorTitle = "編成エラー";
    static constexpr const char* kPartyErrorMessage = "キャラクターをセットしてください";
    static constexpr const char* kGemShortTitle = "幻金石不足";
    static constexpr const char* kGemShortMessage =
        "幻金石が不足しています\n幻金石を購入しますか？";
    static constexpr const char* kPlotTitle = "あらすじ";
    // Key of the integer preference written after a successful start call, before the scene
    // changes.
    static constexpr const char* kNextScenarioTypeId = "NextScenarioTypeId";
    static constexpr const char* kFromAlbum = "FromAlbum";

    engine::Ref<engine::Button> battleStartButton;
    engine::Ref<engine::Button> unitEditButton;
    // Each amulet button holds its own on or off state. The start reads it twice, once for the
    // items of the call and once for the saved battle record.
    engine::Ref<QuestDetailItemButtonController> amuletAutoFamiliarButtonPresenter;
    engine::Ref<QuestDetailItemButtonController> amuletExperienceButtonPresenter;
    engine::Ref<QuestDetailItemButtonController> amuletTreasureButtonPresenter;
    engine::Ref<QuestDetailItemButtonController> amuletSniperButtonPresenter;
    engine::Ref<engine::Button> plotButton;
    // Shared by the four amulet buttons, together with the icon below.
    engine::Ref<engine::Node> itemDetailsPopup;
    engine::Ref<engine::Image> itemDetailsIcon;
    engine::Ref<engine::Button> itemDetailsCloseButton;
    engine::Ref<engine::Button> challengeMissionButton;
    // The three icons stand for challenge types 1 to 3 in this order, and each needs a child named
    // "ClearIcon" to show its cleared mark.
    engine::Ref<engine::Node> challengeMissionIcon01;
    engine::Ref<engine::Node> challengeMissionIcon02;
    engine::Ref<engine::Node> challengeMissionIcon03;
    engine::Ref<engine::Button> stageClearRewardButton;
    // Lit from the first on, so the third shows only with three rewards or more.
    engine::Ref<engine::Node> treasureIcon01;
    engine::Ref<engine::Node> treasureIcon02;
    engine::Ref<engine::Node> treasureIcon03;
    engine::Ref<engine::Text> stageInformationText;
    engine::Ref<engine::Text> stageNameText;
    engine::Ref<engine::Text> consumeStaminaText;
    engine::Ref<QuestDetailsPartyContentPresenter> questDetailsPartyContentPresenter;
    // A template, never shown itself. Its parent also becomes the parent of the cloned pages.
    engine::Ref<QuestPartyPageButton> unitPageIndicator;

    // Binds the fields once; the quest screen calls it when the level is set up.
    void Bind();
    // Calls Bind itself, so it may run before the view is ever shown. The work is done when it
    // returns, and the task is empty.
    engine::Task Initialize(std::shared_ptr<MasterStageEntity> stage);
    // The amulets and the button loops (run by the screen stack once the level stands).
    engine::Task ViewDidCreate() override;
    // The party last chosen (the unit screen may have changed it).
    engine::Task RefreshView() override;

    // Goes before InitializeAmulet when the loops start, and runs only that once.
    void InitializeAmuletButton();
    void InitializeAmulet();
    void InitializeStageReward();
    void InitializeUserChallenge();
    // Also called directly to show the stored party without any click, so it must work before a
    // page has been tapped.
    void OnClickPageButton(std::int32_t partyNumber);

    // Each of these waits for one click on its button, so calling one does not act by itself.
    engine::Task LoadStage();
    engine::Task OnClickFormationButton();
    engine::Task OnClickChallengeMissionButton();
    engine::Task OnClickClearRewardButton();
    engine::Task OnClickPlotButton();
    engine::Task OnClickItemDetailsCloseButton();

    // Null before the first Initialize and after one with a null stage.
    const std::shared_ptr<MasterStageEntity>& MasterStage() const { return masterStage; }
    std::int64_t MasterChapterId() const { return masterChapterId; }
    // The pointers are borrowed: the next Initialize destroys these pages, so they must not be
    // kept.
    std::vector<QuestPartyPageButton*> PageButtons() const;

    // Names every public Ref above. The page list is not among them, since Initialize fills it
    // with clones.
    VORNEX_PRESENTER_FIELDS(QuestDetailPresenter, battleStartButton, unitEditButton,
                            amuletAutoFamiliarButtonPresenter, amuletExperienceButtonPresenter,
                            amuletTreasureButtonPresenter, amuletSniperButtonPresenter, plotButton,
                            itemDetailsPopup, itemDetailsIcon, itemDetailsCloseButton,
                            challengeMissionButton, challengeMissionIcon01, challengeMissionIcon02,
                            challengeMissionIcon03, stageClearRewardButton, treasureIcon01,
                            treasureIcon02, treasureIcon03, stageInformationText, stageNameText,
                            consumeStaminaText, questDetailsPartyContentPresenter,
                            unitPageIndicator)

protected:
    // Does nothing until Bind has run, because the node can be enabled before its fields are set.
    void OnEnable() override;

private:
    using Self = engine::Ref<QuestDetailPresenter>;
    // Static, so that no code after a wait can use a member except through self, which has to be
    // tested first.
    static engine::Task Start(Self self);
    static engine::Task Formation(Self self);
    static engine::Task ChallengeMission(Self self);
    static engine::Task ClearReward(Self self);
    static engine::Task Plot(Self self);
    static engine::Task CloseItemDetails(Self self);
    // The flag is the state from before the call, so it is passed along and not looked up again
    // here.
    static engine::Task OnSuccessStartBattleApi(Self self, std::shared_ptr<ApiCallWait> reply,
                                                bool hadStageRow);
    static engine::Task LoadBattleScene();
    static engine::Task LoadScenarioScene();
    void TrackEvent(CustomEventName name) const;

    // Set once and never cleared, so the fields are looked up a single time.
    bool bound = false;
    // Guards the loops. Subscribing twice would leave two handlers waiting on the same button.
    bool buttonsStarted = false;
    // Shared, so that pop-ups and running handlers can keep the stage while the detail moves on to
    // another.
    std::shared_ptr<MasterStageEntity> masterStage;
    // 0 until a stage has been set.
    std::int64_t masterChapterId = 0;
    // The index in this list is the party number, so entries must stay in the order they were
    // made.
    std::vector<engine::Ref<QuestPartyPageButton>> unitPageIndicatorList;
};

}  // namespace Tarvik
