// The home screen "Home": the hub's nine buttons, its badges and campaign marks, the favourite
// character and the banner strip, and what the login left to announce on arrival.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/HomeBannerPresenter.h"
#include "game/home/HomeCharacterController.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class HomePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(HomePresenter)
public:
    static constexpr const char* kPartyAddedLine = "編成数が追加されました";
    static constexpr const char* kRankShopAddedLine = "段位ショップにアイテムが追加されました";
    // The full reload, the tutorial movie and the cross-promotion buttons are developer tools:
    // a product build neither arms them nor keeps their nodes.
    static bool DeveloperButtonsEnabled();

    engine::Ref<engine::Button> questButton;
    engine::Ref<engine::Button> unitButton;
    engine::Ref<engine::Button> cafeButton;
    engine::Ref<engine::Button> newsButton;
    engine::Ref<engine::Button> storageButton;
    engine::Ref<engine::Button> missionButton;
    engine::Ref<engine::Button> presentBoxButton;
    engine::Ref<engine::Button> playerInfoButton;
    engine::Ref<engine::Button> gachaButton;
    engine::Ref<engine::Node> questStaminaCampaign;
    engine::Ref<engine::Node> questExperienceCampaign;
    engine::Ref<engine::Node> cafeButch;
    engine::Ref<engine::Node> newsButch;
    engine::Ref<engine::Node> storageButch;
    engine::Ref<engine::Node> missionButch;
    engine::Ref<engine::Node> presentBoxButch;
    engine::Ref<HomeCharacterController> homeCharacterController;
    engine::Ref<engine::Button> receiveButton;
    engine::Ref<engine::Button> testButton;
    engine::Ref<engine::Button> urlScemeButton;
    engine::Ref<HomeBannerPresenter> homeBannerPresenter;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewDidActive() override;
    engine::Task ViewDidDisplay() override;
    engine::Task ViewWillDisappear() override;
    engine::Task ViewWillUnload() override;
    engine::Task RefreshView() override;
    engine::Task ViewDidCreate() override;

    engine::Task OnClickQuestButton();
    engine::Task OnClickUnitButton();
    engine::Task OnClickCafeButton();
    engine::Task OnClickNewsButton();
    engine::Task OnClickStorageButton();
    engine::Task OnClickMissionButton();
    engine::Task OnClickPresentBoxButton();
    engine::Task OnClickPlayerInfoButton();
    engine::Task OnClickGachaButton();
    engine::Task OnClickReceiveButton();
    engine::Task OnClickTestButton();
    engine::Task OnClickUrlScemeButton();

    // The rank-up message: what the ranks gained since the saved last rank unlocked; shown
    // without waiting, and the last rank saved only when there is something to say.
    void ReleasedPopup();
    // The message ReleasedPopup would show now; empty when nothing was unlocked.
    static std::string ReleasedMessage();
    // True once the arrival's dialogs and pop-ups are settled and the buttons are armed.
    bool ButtonsArmed() const { return buttonsArmed_; }

    VORNEX_PRESENTER_FIELDS(HomePresenter, questButton, unitButton, cafeButton, newsButton,
                            storageButton, missionButton, presentBoxButton, playerInfoButton,
                            gachaButton, questStaminaCampaign, questExperienceCampaign, cafeButch,
                            newsButch, storageButch, missionButch, presentBoxButch,
                            homeCharacterController, receiveButton, testButton, urlScemeButton,
                            homeBannerPresenter)
    VORNEX_OPTIONAL_FIELDS(HomePresenter, questStaminaCampaign, questExperienceCampaign, cafeButch,
                           newsButch, storageButch, missionButch, presentBoxButch, receiveButton,
                           testButton, urlScemeButton, homeCharacterController, homeBannerPresenter)

private:
    using Self = engine::Ref<HomePresenter>;
    static engine::Task Arrive(Self self);
    static engine::Task Push(Self self, engine::Button* button, LevelState level, bool withArgument,
                             std::int64_t argument);
    static engine::Task OpenNotice(Self self);
    static engine::Task Reload(Self self);
    static engine::Task PlainPushSub(Self self, engine::Button* button, LevelState level,
                                     bool shouldInActive);
    void ArmButtons();
    void SetBadges();
    bool buttonsArmed_ = false;
};

}  // namespace Tarvik
