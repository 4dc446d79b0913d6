// The unit screen: one party page at a time over an editing copy of the player's parties,
// numbered page buttons, the ways to the growth screens, and the save question on leaving.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitPageIndicator.h"
#include "game/unit/UnitPagePresenter.h"

namespace Tarvik {

class ApiCallWait;

class UnitPresenter : public TarvikPresenter, public IBackButtonHandler, public IHomeButtonHandler {
    ENGINE_COMPONENT(UnitPresenter)
public:
    static constexpr const char* kSaveTitle = "確 認";
    static constexpr const char* kSaveMessage = "編成情報が更新されています\n更新しますか？";
    using LeaveAction = std::function<engine::Task()>;

    engine::Ref<engine::Button> growthButton;
    engine::Ref<engine::Button> forgeButton;
    engine::Ref<engine::Button> listButton;
    engine::Ref<UnitPagePresenter> unitPagePresenter;
    engine::Ref<UnitPageIndicator> pageButtonTemplate;
    engine::Ref<engine::Node> pageButtonContainer;

    // Runs in the load hook, before ViewDidLoad: fills the copy and shows that party.
    engine::Task Initialize(std::int32_t partyNumber);

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewWillUnload() override;
    engine::Task RefreshView() override;
    engine::Task OnClickBackButton() override;
    engine::Task OnClickHomeButton() override;

    engine::Task OnClickPageButton(std::int32_t partyNumber);
    const std::vector<engine::Ref<UnitPageIndicator>>& PageButtons() const { return pageButtons_; }

    // The unit screen's load hook for a push from elsewhere (Home passes 0).
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int32_t partyNumber);

    VORNEX_PRESENTER_FIELDS(UnitPresenter, growthButton, forgeButton, listButton, unitPagePresenter,
                            pageButtonTemplate, pageButtonContainer)

private:
    using Self = engine::Ref<UnitPresenter>;
    static engine::Task ExecuteChangePartyHttpApi(Self self, LeaveAction leave);
    static engine::Task OnSuccessChangeParty(Self self, std::shared_ptr<ApiCallWait> reply);
    static engine::Task GrowthLoop(Self self, engine::Button* button, LevelState level);
    engine::Task OnClickGrowthButton();
    engine::Task OnClickForgeButton();
    engine::Task OnClickListButton();
    void EnsureInitialized();

    std::vector<engine::Ref<UnitPageIndicator>> pageButtons_;
    LeaveAction callback_;
    bool initialized_ = false;
};

}  // namespace Tarvik
