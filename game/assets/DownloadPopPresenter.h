// The download popup: how much the update will fetch, with "download all" and "back to the
// title".
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class DownloadPopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(DownloadPopPresenter)
public:
    static constexpr const char* kTitle = "データロード";
    static constexpr const char* kFirstTimeMessage =
        "初回ゲームデータをダウンロードします\nWi-"
        "Fiに接続してダウンロードすることをお勧めいたします\n\n{0}";
    static constexpr const char* kUpdateMessage =
        "更新データをダウンロードします\nWi-Fiに接続してダウンロードすることをお勧めいたします\n\n{"
        "0}";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> allButton;

    engine::Task ViewDidLoad() override;

    engine::Task OnClickPopupCancelButton();
    engine::Task OnClickPopupAllButton();

    // The message for the flag and the size of the whole difference.
    static std::string MessageFor(bool isFirstTime, std::int64_t size);

    VORNEX_PRESENTER_FIELDS(DownloadPopPresenter, titleText, messageText, cancelButton, allButton)

private:
    static engine::Task CancelHandler(engine::Ref<DownloadPopPresenter> self);
    static engine::Task AllHandler(engine::Ref<DownloadPopPresenter> self);
};

}  // namespace Tarvik
