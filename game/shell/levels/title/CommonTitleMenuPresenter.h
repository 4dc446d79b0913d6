// The title menu "CommonTitleMenuPop": account takeover, cache clearing, the social page, the
// contact page and closing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CommonTitleMenuPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonTitleMenuPresenter)
public:
    static constexpr const char* kCacheTitle = "キャッシュクリア";
    static constexpr const char* kCacheQuestion =
        "現在保存されているキャッシューデータをクリアします\n\n※プレイ中のセーブデータは削除されま"
        "せん\n"
        "※ダウンロードに時間がかかる場合がありますので\nできるだけ通信環境の良い場所で実行してくだ"
        "さい"
        "\n\nよろしいですか？";
    static constexpr const char* kCacheDone = "キャッシュデータのクリアが完了しました";
    static constexpr double kSocialWaitSeconds = 0.75;

    engine::Ref<engine::Button> migrationButton;
    engine::Ref<engine::Button> clearCacheButton;
    engine::Ref<engine::Button> socialButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> clearUserDataButton;
    engine::Ref<engine::Button> tutorialSkipButton;
    engine::Ref<engine::Button> contactButton;

    engine::Task ViewDidLoad() override;

    engine::Task OnClickMigrationButton();
    engine::Task OnClickClearCacheButton();
    engine::Task OnClickSocialButton();
    engine::Task OnClickCloseButton();
    engine::Task OnClickClearUserDataButton();
    engine::Task OnClickContactButton();
    // The contact page's two buttons.
    static engine::Task OnClickInquiryButton();
    static engine::Task OnClickCloseInquiryButton();

    // Empties the downloaded cache: the version folder and tables, then the bundle folder,
    // on a worker while the caller waits; the tables in memory on the main thread.
    static engine::Task ClearCache();

    VORNEX_PRESENTER_FIELDS(CommonTitleMenuPresenter, migrationButton, clearCacheButton,
                            socialButton, closeButton, clearUserDataButton, tutorialSkipButton,
                            contactButton)

private:
    static engine::Task Migration(engine::Ref<CommonTitleMenuPresenter> self);
    static engine::Task Cache(engine::Ref<CommonTitleMenuPresenter> self);
    static engine::Task Social(engine::Ref<CommonTitleMenuPresenter> self);
    static engine::Task Close(engine::Ref<CommonTitleMenuPresenter> self);
    static engine::Task ClearUserData(engine::Ref<CommonTitleMenuPresenter> self);
    static engine::Task Contact(engine::Ref<CommonTitleMenuPresenter> self);
};

}  // namespace Tarvik
