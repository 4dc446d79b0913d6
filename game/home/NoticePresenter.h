// The notice pop-up "Notice": the news in three tabs (event, maintenance, issue), each notice
// opened in the in-game web view or the browser and marked read on the device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/NoticeData.h"
#include "game/home/NoticeListCellView.h"
#include "game/shell/core/enums/NewsType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TempNoticeEntity;

class NoticePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(NoticePresenter)
public:
    static constexpr const char* kSelectedTabSprite = "Kit/tab_on";
    static constexpr const char* kUnSelectedTabSprite = "Kit/tab_off";

    engine::Ref<engine::ScrollRect> noticeListScroller;
    engine::Ref<NoticeListCellView> noticeListCellView;
    engine::Ref<engine::Button> eventButton;
    engine::Ref<engine::Button> maintenanceButton;
    engine::Ref<engine::Button> issueButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Image> blocker;
    engine::Ref<engine::RectTransform> targetRectTransform;
    // Shown when the selected tab lists nothing.
    engine::Ref<engine::Node> emptyText;

    // Opens the pop-up over the top main level (the level below deactivated), on the given
    // notice's page when there is one.
    static engine::Task Open(std::shared_ptr<const TempNoticeEntity> notice);
    static void OpenWithoutWaiting(std::shared_ptr<const TempNoticeEntity> notice);

    engine::Task Initialize(std::shared_ptr<const TempNoticeEntity> notice);
    engine::Task ViewDidCreate() override;
    engine::Task RefreshView() override;
    engine::Task ViewWillUnload() override;

    void ShowBackButton(bool show);
    bool WebViewShown() const { return webViewShown; }
    NewsType SelectedNewsType() const { return selectedNewsType; }
    const std::vector<NoticeData>& NoticeDataList() const { return noticeDataList; }
    // The cells standing now, in list order.
    std::vector<NoticeListCellView*> Cells() const;
    int ReloadCount() const { return reloadCount_; }

    // Shows the page of a notice: the browser for a notice that asks for it, else the
    // in-game web view, only for pages of the site; false when the page is refused.
    static bool ShowPage(const NoticeData& data, NoticePresenter* presenter,
                         std::function<void(const std::string&)> onLoaded);
    static bool IsSitePage(const std::string& url);

    VORNEX_PRESENTER_FIELDS(NoticePresenter, noticeListScroller, noticeListCellView, eventButton,
                            maintenanceButton, issueButton, closeButton, backButton, blocker,
                            targetRectTransform, emptyText)
    VORNEX_OPTIONAL_FIELDS(NoticePresenter, backButton, blocker, emptyText)

private:
    using Self = engine::Ref<NoticePresenter>;
    static engine::Task TabLoop(Self self, NewsType type);
    static engine::Task BackLoop(Self self);
    static engine::Task CloseLoop(Self self);
    engine::Button* TabButton(NewsType type) const;
    void HighlightTab();
    void ReloadList();

    NewsType selectedNewsType = NewsType::Event;
    std::vector<NoticeData> noticeDataList;
    std::vector<engine::Ref<NoticeListCellView>> cells_;
    bool webViewShown = false;
    std::shared_ptr<const TempNoticeEntity> noticeToOpen_;
    bool bound_ = false;
    int reloadCount_ = 0;
};

}  // namespace Tarvik
