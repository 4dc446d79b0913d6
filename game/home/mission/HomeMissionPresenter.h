// The mission screen "HomeMission": five category tabs and panels (achievements and symbols
// filled), one claim per row, and the receive-all over every category.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/mission/MissionListPresenter.h"
#include "game/shell/core/enums/MissionCategoryType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Declares the mission screen, its scene fields and the texts of its claim dialogs. Tab taps go
// through Tab to SetActiveMissionList, row taps through CellLoop, and the receive-all button
// through AllReceive. The tasks that wait are static and take a Ref to the screen, which lets them
// notice after a wait that it has gone. ArmCells links the rows of the panels to those loops.
class MasterMissionEntity;

class HomeMissionPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(HomeMissionPresenter)
public:
    static constexpr const char* kRewardTitle = "任務報酬";
    // Used for symbol items. {0} takes the mission's name and {1} the reward text; a translation
    // has to keep both marks.
    static constexpr const char* kReceivedFormat = "{0}の報酬として\n{1}を受け取りました";
    // Used for characters and for items that are not symbols, with the same two marks.
    static constexpr const char* kSentFormat =
        "{0}の報酬として\n{1}をプレゼントボックスに送りました";
    static constexpr const char* kConfirmTitle = "確 認";
    static constexpr const char* kNothingMessage = "達成している任務がありません";
    static constexpr const char* kAllSentMessage =
        "達成しているすべての任務の報酬を\nプレゼントボックスに送りました";
    // Follows each claim of a receive-all, the last one included: three claims add 3 x 0.8 = 2.4
    // seconds.
    static constexpr double kReceiveAllWaitSeconds = 0.8;
    static constexpr const char* kSelectedTabSprite = "Kit/tab_on";
    static constexpr const char* kUnSelectedTabSprite = "Kit/tab_off";

    // Only the achievement and symbol panels are given missions; the normal, monthly and event
    // panels are just switched on and off.
    engine::Ref<MissionListPresenter> normalMissionPresenter;
    engine::Ref<MissionListPresenter> monthlyMissionPresenter;
    engine::Ref<MissionListPresenter> achievementMissionPresenter;
    engine::Ref<MissionListPresenter> symbolMissionPresenter;
    engine::Ref<MissionListPresenter> eventMissionPresenter;
    engine::Ref<engine::Button> normalButton;
    engine::Ref<engine::Button> monthlyButton;
    engine::Ref<engine::Button> achievementButton;
    engine::Ref<engine::Button> symbolButton;
    engine::Ref<engine::Button> eventButton;
    engine::Ref<engine::Button> allReceiveButton;
    // Visible only while the normal tab is active, as eventMissionExpirationDate is for the event
    // tab.
    engine::Ref<engine::Node> normalMissionChangeableTime;
    engine::Ref<engine::Text> normalMissionChangeableTimeText;
    engine::Ref<engine::Node> eventMissionExpirationDate;
    engine::Ref<engine::Text> eventMissionExpirationDateText;

    VORNEX_PRESENTER_FIELDS(HomeMissionPresenter, normalMissionPresenter, monthlyMissionPresenter,
                            achievementMissionPresenter, symbolMissionPresenter,
                            eventMissionPresenter, normalButton, monthlyButton, achievementButton,
                            symbolButton, eventButton, allReceiveButton,
                            normalMissionChangeableTime, normalMissionChangeableTimeText,
                            eventMissionExpirationDate, eventMissionExpirationDateText)
public:
    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;
    engine::Task RefreshView() override;
    engine::Task ViewWillUnload() override;

    // Changes the visible panel without reloading its rows.
    void SetActiveMissionList(MissionCategoryType category);
    MissionCategoryType ActiveCategory() const { return activeCategory_; }
    // May return null, as may TabOf, when the field is unbound.
    MissionListPresenter* PanelOf(MissionCategoryType category) const;
    engine::Button* TabOf(MissionCategoryType category) const;
    // The claim dialog's message for a mission's reward; empty when no dialog is shown.
    static std::string RewardMessage(const MasterMissionEntity& mission);

private:
    using Self = engine::Ref<HomeMissionPresenter>;
    // The six handlers only pass a Ref of this screen to the static tasks below.
    engine::Task OnClickNormalButton();
    engine::Task OnClickMonthlyButton();
    engine::Task OnClickAchievementButton();
    engine::Task OnClickSymbolButton();
    engine::Task OnClickEventButton();
    engine::Task OnClickAllReceiveButton();
    static engine::Task Tab(Self self, MissionCategoryType category);
    static engine::Task AllReceive(Self self);
    static engine::Task CellLoop(Self self, engine::Ref<MissionListCellPresenter> cell);
    static engine::Task OnSuccessReceiveMissionRewardApi(
        std::shared_ptr<MasterMissionEntity> mission);
    // Can be called repeatedly: rows already armed are skipped.
    void ArmCells();
    void RefreshLists();

    // Matches the tab ViewDidLoad opens with; afterwards SetActiveMissionList alone changes it.
    MissionCategoryType activeCategory_ = MissionCategoryType::Achieve;
};

}  // namespace Tarvik
