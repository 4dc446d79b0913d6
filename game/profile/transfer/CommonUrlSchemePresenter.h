// "CommonTobble": three campaign buttons that lead to the maker's other game (a deep link
// when it is installed, else the tracker's link to its store page) and a close button.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CommonUrlSchemePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonUrlSchemePresenter)
public:
    // The other game on the store, its URL scheme and authority, the tracker's link address
    // and the campaign's token.
    static constexpr const char* kPackageName = "example.tarvik.sister";
    static constexpr const char* kDeepLinkBase = "tarviksister://campaign";
    static constexpr const char* kTrackerBase = "https://track.tarvik-game.example";
    static constexpr const char* kCampaignToken = "k3x9fz";

    engine::Ref<engine::Button> clearTutorialButton;
    engine::Ref<engine::Button> clearRankButton;
    engine::Ref<engine::Button> clearStageButton;
    engine::Ref<engine::Button> closeButton;

    engine::Task ViewDidLoad() override;
    engine::Task OnClickClearTutorialButton();
    engine::Task OnClickRankTutorialButton();
    engine::Task OnClickStageTutorialButton();
    engine::Task OnClickCloseButton();

    // The address of campaign button 1, 2 or 3, as the installed check decides it now.
    static std::string CampaignUrl(int campaign);

    VORNEX_PRESENTER_FIELDS(CommonUrlSchemePresenter, clearTutorialButton, clearRankButton,
                            clearStageButton, closeButton)

private:
    using Self = engine::Ref<CommonUrlSchemePresenter>;
    static engine::Task Campaign(Self self, engine::Button* button, int campaign);
    static engine::Task Close(Self self);
};

}  // namespace Tarvik
