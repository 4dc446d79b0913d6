// The settings menu "Other": a unit figure and ten buttons leading to the album, the settings
// pops, the web pages, the help page in the browser and back to the title.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class OtherPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(OtherPresenter)
public:
    static constexpr const char* kTitleQuestion = "タイトルへ戻ります\n\nよろしいですか？";
    static constexpr double kWaitSeconds = 0.75;

    engine::Ref<engine::Node> characterStandTemplateRoot;
    engine::Ref<engine::Button> albumButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> battleButton;
    engine::Ref<engine::Button> notificationButton;
    engine::Ref<engine::Button> migrationButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::Button> contactButton;
    engine::Ref<engine::Button> titleButton;
    engine::Ref<engine::Button> creditButton;
    engine::Ref<engine::Button> contractButton;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillUnload() override;

    engine::Task OnClickAlbumButton();
    engine::Task OnClickSoundButton();
    engine::Task OnClickBattleButton();
    engine::Task OnClickNotificationButton();
    engine::Task OnClickMigrationButton();
    engine::Task OnClickHelpButton();
    engine::Task OnClickCreditButton();
    engine::Task OnClickContractButton();
    engine::Task OnClickContactButton();
    engine::Task OnClickTitleButton();
    // The support page's two buttons.
    static engine::Task OnClickInquiryButton();
    static engine::Task OnClickCloseInquiryButton();

    // One of the player's units, drawn anew at each load; nothing without a unit or a figure.
    void CreateCharacterStandImage();

    VORNEX_PRESENTER_FIELDS(OtherPresenter, characterStandTemplateRoot, albumButton, soundButton,
                            battleButton, notificationButton, migrationButton, helpButton,
                            contactButton, titleButton, creditButton, contractButton)

private:
    using Self = engine::Ref<OtherPresenter>;
    // A click of the button, its sound, then the sub level pushed over this menu.
    static engine::Task PushPop(Self self, engine::Button* button, LevelState level);
    static engine::Task WebPage(Self self, engine::Button* button, const char* title,
                                std::string url);
    static engine::Task Album(Self self);
    static engine::Task Help(Self self);
    static engine::Task Contact(Self self);
    static engine::Task Title(Self self);
};

}  // namespace Tarvik
