// One row of the notice list: date, title, banner icon and new mark; a tap opens its page.
#pragma once

#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/NoticeData.h"

namespace Tarvik {

class NoticePresenter;

class NoticeListCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(NoticeListCellView)
public:
    engine::Ref<engine::Button> noticeButton;
    engine::Ref<engine::Text> createDateText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> bannerIcon;
    engine::Ref<engine::Node> newIcon;

    // Once per created cell: binds the fields and starts the tap loop.
    void Initialize(NoticePresenter* presenter);
    void SetData(std::optional<NoticeData> data);
    // The in-game page has loaded: the notice counts as read.
    void OnLoaded(const std::string& url);
    const std::optional<NoticeData>& Data() const { return noticeData_; }
    // Starts the tap loop unless it runs; a cell's loop stops while the cell is switched off.
    void Arm();
    // Passes of the tap loop so far (each waits for a tap or gives a frame back).
    int TapPasses() const { return tapPasses_; }

    VORNEX_PRESENTER_FIELDS(NoticeListCellView, noticeButton, createDateText, titleText, bannerIcon,
                            newIcon)

private:
    void OnEnable() override { Arm(); }
    static engine::Task TapLoop(engine::Ref<NoticeListCellView> self);
    static engine::Task Tap(engine::Ref<NoticeListCellView> self);
    engine::Ref<NoticePresenter> presenter_;
    std::optional<NoticeData> noticeData_;
    int tapPasses_ = 0;
    engine::TaskHandle loop_;
    bool bound_ = false;
};

}  // namespace Tarvik
