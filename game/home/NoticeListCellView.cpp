/*
 * Shows one notice in a list cell and runs a tap loop that opens its page. Initialize binds the
 * fields and arms the loop, SetData supplies or replaces the notice, and Tap reads the current one
 * after each click. Taps are acted on only while no web page is shown. A notice that goes to the
 * browser is marked read at once, any other when OnLoaded is called for its page.
 */
#include "game/home/NoticeListCellView.h"

#include "engine/render/Texture2D.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/WebViewManager.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterHomeBannerRepository.h"
#include "game/home/NoticePresenter.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void NoticeListCellView::Initialize(NoticePresenter* presenter) {
    SetFieldsFromSceneNodes();
    bound_ = true;
    presenter_ = engine::Ref<NoticePresenter>(presenter);
    Arm();
}

// Can be called repeatedly: a running loop is left alone, so the cell does not get a second one.
// The node must be active in the hierarchy.
void NoticeListCellView::Arm() {
    // Not before its fields are bound: a copy is switched on before it is initialized.
    if (!bound_ || loop_.IsRunning() || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    loop_ = StartCoroutine(TapLoop(engine::Ref<NoticeListCellView>(this)));
}

void NoticeListCellView::SetData(std::optional<NoticeData> data) {
    // Hidden first, so a reused or emptied cell does not keep the mark of its previous notice.
    // Empty data leaves the texts and the picture as they were.
    if (engine::Node* icon = newIcon.Get()) icon->SetActive(false);
    noticeData_ = std::move(data);
    if (!noticeData_) return;
    const auto& notice = *noticeData_->Notice();
    if (engine::Node* icon = newIcon.Get()) icon->SetActive(noticeData_->IsNew());
    if (engine::Text* text = createDateText.Get()) text->SetText(noticeData_->GetCreateDate());
    if (engine::Text* text = titleText.Get()) text->SetText(notice.Title().value_or(""));
    engine::Image* image = bannerIcon.Get();
    if (!image) return;
    std::shared_ptr<engine::Texture2D> sprite;
    if (notice.IconName() && !notice.IconName()->empty())
        if (auto banner = MasterHomeBannerRepository::FindByImageName(notice.IconName()))
            sprite = banner->LoadBannerSprite();
    // Without a picture the image node is switched off; a later notice with one switches it on
    // again.
    image->GetNode()->SetActive(sprite != nullptr);
    // The downloaded picture is drawn under its own name once the sprite library knows it.
    if (sprite)
        image->SetSprite(
            UnitIcons::DrawnSpriteName(sprite, *notice.IconName()),
            {static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
}

void NoticeListCellView::OnLoaded(const std::string&) {
    if (!noticeData_) return;
    noticeData_->SetRead();
    if (engine::Node* icon = newIcon.Get()) icon->SetActive(false);
}

engine::Task NoticeListCellView::TapLoop(engine::Ref<NoticeListCellView> self) {
    while (self) co_await Tap(self);
}

engine::Task NoticeListCellView::Tap(engine::Ref<NoticeListCellView> self) {
    ++self->tapPasses_;
    NoticePresenter* presenter = self->presenter_.Get();
    // While a page is shown the cells take no taps; the pass gives the frame back instead of
    // spinning.
    if (WebViewManager::GetVisibility() || (presenter && presenter->WebViewShown())) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await Vornex::ExTrigger::OnClickAsCoroutine(self->noticeButton.Get());
    if (!self) co_return;
    if (!TarvikPresenter::IsTapTarget(self->noticeButton.Get())) {
        co_await engine::NextFrame();
        co_return;
    }
    // A tap that lands while a page has opened meanwhile is not one for this cell.
    presenter = self->presenter_.Get();
    if (!self->noticeData_ || (presenter && presenter->WebViewShown())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOpen001));
    // A copy, so the calls below keep working on this notice even if noticeData_ is replaced.
    const NoticeData data = *self->noticeData_;
    if (data.Notice()->OpenBrowser()) {
        NoticePresenter::ShowPage(data, presenter, {});
        // The browser case passes an empty load callback, so the notice is marked read here.
        data.SetRead();
        if (engine::Node* icon = self->newIcon.Get()) icon->SetActive(false);
        co_return;
    }
    // The callback may run after the cell is gone, so it holds a Ref and looks the cell up when
    // called.
    engine::Ref<NoticeListCellView> cell = self;
    if (NoticePresenter::ShowPage(data, presenter, [cell](const std::string& url) {
            if (auto* c = cell.Get()) c->OnLoaded(url);
        }))
        if (presenter) presenter->ShowBackButton(true);
}

}  // namespace Tarvik
