// The screen where a finished outing is completed: the bus brings the idols back, the complete
// button settles the outing with the server, the generated report is revealed line by line,
// the rewards and a new scenario are shown, and the idols' gauge fills with a pop per level.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonValue.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/api/ApiCallWait.h"
#include "game/cafe/result/CafeHeader.h"
#include "game/cafe/result/CafeSalesReport.h"
#include "game/cafe/result/CafeSalesResultReportNodePresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/GageController.h"

namespace Tarvik {

class CafeSalesResultPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CafeSalesResultPresenter)
public:
    static constexpr const char* kRewardTitle = "獲得報酬";
    static constexpr const char* kIdolExperienceName = "アイドル経験値";
    static constexpr const char* kScenarioTitle = "解放シナリオ";

    engine::Ref<engine::Text> reportOverview;
    engine::Ref<CafeSalesResultReportNodePresenter> textNode;
    engine::Ref<engine::RectTransform> textNodeParet;
    engine::Ref<engine::Button> getRewardButton;
    engine::Ref<engine::Animator> reportImage;
    engine::Ref<engine::Button> compleatSalesButton;
    engine::Ref<engine::RectTransform> verticalScrollView;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Node> idleLevel;
    engine::Ref<engine::Text> salesLevelText;
    engine::Ref<GageController> gageController;
    engine::Ref<engine::Animator> busAnimator;
    engine::Ref<engine::Animator> charactersAnimator;
    engine::Ref<engine::Node> touchScreen;
    engine::Ref<engine::Image> idolIcon;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillAppear() override;
    engine::Task ViewDidDisplay() override;
    engine::Task ViewWillUnload() override;

    engine::Task WaitForClickOfCompleteSalesButton();
    engine::Task WaitForClickOfGetRewardButton();
    // Reveals the next hidden line and keeps the newest one in sight.
    engine::Task ShowReportAtFirst();

    // What the screen holds of the outing and its report.
    std::int64_t PlaceId() const { return placeId_; }
    std::int32_t BeforeSalesLevel() const { return beforeSalesLevel_; }
    const std::string& RewardIdListString() const { return rewardIdListString_; }
    const std::vector<engine::JsonValue>& NewScenarioList() const { return newScenarioList_; }
    // The report's line views in display order (the template excluded once it is gone).
    std::vector<CafeSalesResultReportNodePresenter*> ReportLines() const;
    int ShownLineCount() const;
    bool IsRevealing() const;

    // "{0}で{1}": the place's name and its kind's name; empty text without the place.
    static std::string OverviewText(std::int64_t placeId);
    // The gauge's fill for an experience at a level; full without a row or a need above 0.
    static float GaugeFraction(std::int32_t level, std::int32_t experience);

    VORNEX_PRESENTER_FIELDS(CafeSalesResultPresenter, reportOverview, textNode, textNodeParet,
                            getRewardButton, reportImage, compleatSalesButton, verticalScrollView,
                            content, idleLevel, salesLevelText, gageController, busAnimator,
                            charactersAnimator, touchScreen, idolIcon)

private:
    using Self = engine::Ref<CafeSalesResultPresenter>;
    CafeHeader header_;
    static engine::Task PlayBusBackAnimation(Self self);
    static engine::Task CompleteSales(Self self);
    static engine::Task OnSuccessSalesResultApi(Self self, std::shared_ptr<ApiCallWait> call);
    static engine::Task Reveal(Self self);
    static engine::Task GetReward(Self self);
    static engine::Task PopupScenario(Self self);
    static engine::Task AddIdleExperience(Self self);
    static engine::Task PlayExperienceGageEffect(Self self);
    static engine::Task WaitForState(engine::Animator* animator);
    void StartReveal();
    // Lines one under another, the shown ones only, and the content as tall as they are.
    void StackShownLines();
    engine::Node* FirstHiddenLine() const;

    std::int64_t placeId_ = 0;
    std::int32_t beforeSalesLevel_ = 0;
    std::deque<std::int64_t> itemIdList_;
    std::vector<engine::JsonValue> newScenarioList_;
    std::string rewardIdListString_;
    std::int32_t placeExperience_ = 0;
};

}  // namespace Tarvik
