/*
 * Runs the notice pop-up, which lists the notices of the selected tab and shows a notice's page
 * over them. Open and OpenWithoutWaiting hang Initialize on the level's load hook and push the
 * level. Initialize binds the fields and fills the first tab; ViewDidCreate then starts the tap
 * loops and shows the notice asked for, if there is one. The tab and back loops lead to
 * RefreshView, which hides the page and rebuilds the cells. Closing pops the level or puts the
 * tutorial pop-up in its place.
 */
#include "game/home/NoticePresenter.h"

#include "engine/core/Log.h"
#include "framework/ext/ExApplication.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/bridges/WebViewManager.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/local/TempTables.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// Drives both the highlighting and the tap loops; a tab added here also needs its case in
// TabButton, which otherwise gives null.
constexpr NewsType kTabs[] = {NewsType::Event, NewsType::Maintenance, NewsType::Issue};

}  // namespace

// The hook captures the notice by value, so the shared pointer keeps it alive until the level has
// loaded. A level without a NoticePresenter gets an empty task.
engine::Task NoticePresenter::Open(std::shared_ptr<const TempNoticeEntity> notice) {
    auto& manager = Vornex::LevelManager::OnViewDidLoad([notice](Vornex::LevelData& level) {
        auto* presenter = level.FindPresenter<NoticePresenter>();
        return presenter ? presenter->Initialize(notice) : engine::Task();
    });
    return Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::Notice), true);
}

// Same hook and push as Open, but the caller gets no task to await.
void NoticePresenter::OpenWithoutWaiting(std::shared_ptr<const TempNoticeEntity> notice) {
    auto& manager = Vornex::LevelManager::OnViewDidLoad([notice](Vornex::LevelData& level) {
        auto* presenter = level.FindPresenter<NoticePresenter>();
        return presenter ? presenter->Initialize(notice) : engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(manager, LevelConfigFor(LevelState::Notice),
                                                     true);
}

engine::Task NoticePresenter::Initialize(std::shared_ptr<const TempNoticeEntity> notice) {
    // Binding happens once; a second call only resets the tab, the list and the notice to open.
    if (!bound_) {
        SetFieldsFromSceneNodes();
        bound_ = true;
        // The scene's own cell is the template that ReloadList copies, so it is hidden and never
        // serves as a row.
        if (auto* cell = noticeListCellView.Get()) cell->GetNode()->SetActive(false);
    }
    selectedNewsType = NewsType::Event;
    HighlightTab();
    // RefreshView clears noticeToOpen_, so the notice has to be stored after this call; the other
    // way round ViewDidCreate would find null.
    RefreshView();
    noticeToOpen_ = std::move(notice);
    return {};
}

engine::Task NoticePresenter::ViewDidCreate() {
    // Opened without the hook (by name alone): the list of the first tab.
    if (!bound_) Initialize(nullptr);
    // The loops get a Ref instead of this, so after a wait they can tell that the screen is gone.
    StartCoroutine(CloseLoop(Self(this)));
    for (NewsType type : kTabs) StartCoroutine(TabLoop(Self(this), type));
    StartCoroutine(BackLoop(Self(this)));
    if (auto notice = noticeToOpen_) {
        NoticeData data(notice);
        // Marked read before the page shows, so the list behind it is up to date.
        data.SetRead();
        // The back button goes up only for a page shown in the web view; a refused page or one
        // sent to the browser leaves the plain list.
        if (!notice->OpenBrowser() && ShowPage(data, this, {})) ShowBackButton(true);
        if (notice->OpenBrowser()) ShowPage(data, this, {});
    }
    return {};
}

bool NoticePresenter::ShowPage(const NoticeData& data, NoticePresenter*,
                               std::function<void(const std::string&)> onLoaded) {
    const std::string url = data.WebSiteUrl();
    // Decided before the site check below, and the result is that of OpenURL.
    if (data.Notice()->OpenBrowser()) return Vornex::ExApplication::OpenURL(url);
    if (!IsSitePage(url)) {
        engine::Log::Error("notice: a page outside the site is not shown: " + url);
        return false;
    }
    if (onLoaded)
        WebViewManager::Show(url, std::move(onLoaded));
    else
        WebViewManager::Show(url);
    return true;
}

bool NoticePresenter::IsSitePage(const std::string& url) {
    return NoticeData::IsSitePage(url);
}

// Holds no co_await, so the page is hidden and the list rebuilt by the time it returns, even for a
// caller that drops the task.
engine::Task NoticePresenter::RefreshView() {
    noticeToOpen_ = nullptr;
    WebViewManager::Hide();
    ShowBackButton(false);
    noticeDataList = NoticeData::FindAllByNewsType(selectedNewsType);
    ReloadList();
    return {};
}

engine::Task NoticePresenter::ViewWillUnload() {
    WebViewManager::Hide();
    ShowBackButton(false);
    return {};
}

void NoticePresenter::ShowBackButton(bool show) {
    // The button is an optional field; without it neither webViewShown nor the blocker changes.
    if (!backButton) return;
    backButton->GetNode()->SetActive(show);
    webViewShown = show;
    if (engine::Image* image = blocker.Get()) image->GetNode()->SetActive(show);
}

engine::Button* NoticePresenter::TabButton(NewsType type) const {
    switch (type) {
        case NewsType::Event:
            return eventButton.Get();
        case NewsType::Maintenance:
            return maintenanceButton.Get();
        case NewsType::Issue:
            return issueButton.Get();
        default:
            return nullptr;
    }
}

void NoticePresenter::HighlightTab() {
    for (NewsType type : kTabs) {
        engine::Button* button = TabButton(type);
        if (!button) continue;
        if (auto* image = button->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(type == selectedNewsType ? kSelectedTabSprite : kUnSelectedTabSprite);
        if (auto* label = button->GetNode()->GetComponentInChildren<engine::Text>(true))
            label->SetColor(type == selectedNewsType ? engine::Color{1, 1, 1, 1}
                                                     : engine::Color{0.35f, 0.3f, 0.25f, 1});
    }
}

// Leaves out cells that are gone, so an index here matches noticeDataList only while all the cells
// stand.
std::vector<NoticeListCellView*> NoticePresenter::Cells() const {
    std::vector<NoticeListCellView*> out;
    for (const auto& cell : cells_)
        if (cell) out.push_back(cell.Get());
    return out;
}

void NoticePresenter::ReloadList() {
    // Counted before the early return below, so a reload without a template or scroller counts
    // too.
    ++reloadCount_;
    for (auto& cell : cells_)
        if (cell) engine::DestroyImmediate(cell->GetNode());
    cells_.clear();
    if (engine::Node* empty = emptyText.Get()) empty->SetActive(noticeDataList.empty());
    NoticeListCellView* original = noticeListCellView.Get();
    engine::ScrollRect* scroller = noticeListScroller.Get();
    if (!original || !scroller) return;
    // Rows go under the scroller's content, or under the scroller itself when it has none.
    engine::Node* content =
        scroller->Content() ? scroller->Content()->GetNode() : scroller->GetNode();
    for (std::size_t i = 0; i < noticeDataList.size(); ++i) {
        engine::Node* node = engine::Instantiate(original->GetNode(), content);
        // Three notices give notice_0 to notice_2. The copy comes from a hidden template, so it
        // has to be switched on as well.
        node->SetName("notice_" + std::to_string(i));
        node->SetActive(true);
        auto* cell = node->GetComponent<NoticeListCellView>();
        cell->Initialize(this);
        cell->SetData(noticeDataList[i]);
        cells_.emplace_back(cell);
    }
    // The list starts at its top.
    if (auto* rect = content->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
}

engine::Task NoticePresenter::TabLoop(Self self, NewsType type) {
    while (self) {
        engine::Button* button = self->TabButton(type);
        co_await self->OnAnimationClickAsCoroutine(button);
        if (!self) co_return;
        // The wait can end without a usable tap; giving back a frame keeps the loop from spinning
        // on such a button.
        if (!IsTapTarget(button)) {
            co_await engine::NextFrame();
            continue;
        }
        Play(SoundNameEnum::SeOk001);
        // A tap on the tab already selected makes the sound but reloads nothing, so an open page
        // stays.
        if (self->selectedNewsType == type) continue;
        self->selectedNewsType = type;
        self->HighlightTab();
        co_await self->RefreshView();
    }
}

engine::Task NoticePresenter::BackLoop(Self self) {
    while (self) {
        engine::Button* button = self->backButton.Get();
        // Without the optional button there is nothing to wait for, and the loop ends at once.
        if (!button) co_return;
        co_await self->OnAnimationClickAsCoroutine(button);
        if (!self) co_return;
        if (!IsTapTarget(button)) {
            co_await engine::NextFrame();
            continue;
        }
        Play(SoundNameEnum::SeOk001);
        co_await self->RefreshView();
    }
}

engine::Task NoticePresenter::CloseLoop(Self self) {
    while (self) {
        engine::Button* button = self->closeButton.Get();
        co_await self->OnAnimationClickAsCoroutine(button);
        if (!self) co_return;
        if (!IsTapTarget(button)) {
            co_await engine::NextFrame();
            continue;
        }
        Play(SoundNameEnum::SeClose001);
        co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
        // Needs no self, so the web view is hidden even if the screen went away during the refresh
        // above.
        WebViewManager::Hide();
        if (self) self->ShowBackButton(false);
        // Once the home help has been read the pop-up is simply popped; until then closing it
        // leads to the tutorial pop-up for Home.
        if (LocalUserRepository::IsReadHelpByGameExplanationType(GameExplanationType::Home)) {
            co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
        } else {
            co_await ScreenEntrance::ReplaceSubLevelAsCoroutine(
                LevelState::TutorialFastPopup,
                static_cast<std::int64_t>(GameExplanationType::Home));
        }
        // One accepted tap ends the loop, so a second tap cannot pop a further level.
        co_return;
    }
}

}  // namespace Tarvik
