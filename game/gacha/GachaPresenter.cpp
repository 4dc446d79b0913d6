/*
 * Runs the gacha lobby: it lists the gachas on offer as banners and shows the selected one in the
 * page area. Build fills the gacha list and the banner list in the same order, so one index, kept
 * in gachaNumber, serves both. Select makes a new choice and sets up its page, whether asked by a
 * click, by Build or by Refresh, which disables banners that can no longer be drawn. The view
 * hooks build the lobby if nobody has yet, scroll to a requested banner and reselect the current
 * gacha on return.
 */
#include "game/gacha/GachaPresenter.h"

#include <algorithm>
#include <utility>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

constexpr const char* kAssetCategory = "Gacha";

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// A row with a quantity of 0 counts as holding no ticket.
bool HoldsExchangeTicket() {
    auto row = UserItemRepository::FindByItemType(GachaPresenter::kExchangeTicket);
    return row && row->Quantity() > 0;
}

// Asked again on refresh, because a gacha listed by Build can close or reach its limit while the
// lobby is open.
bool Drawable(const MasterGachaEntity& gacha) {
    return gacha.IsOpen() && !gacha.IsLimitReached();
}

}  // namespace

// A null answer from the repository gives an empty list, which Build presents as the empty lobby.
// Ticket gachas are listed only while an exchange ticket is held.
std::vector<std::shared_ptr<MasterGachaEntity>> GachaPresenter::ListedGachas() {
    std::vector<std::shared_ptr<MasterGachaEntity>> list;
    auto open = MasterGachaRepository::FindAllOpenGacha();
    if (!open) return list;
    for (auto& gacha : *open)
        if (gacha && !gacha->IsLimitReached()) list.push_back(gacha);
    // Lower priority values come first, and the stable sort keeps the repository's order among
    // equals: priorities 2, 1, 2 become 1, 2, 2 with the two 2s in their former order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    const bool ticket = HoldsExchangeTicket();
    std::erase_if(list, [ticket](const auto& gacha) {
        return GachaTypeExtensions::IsTicket(gacha->Type()) && !ticket;
    });
    return list;
}

engine::Task GachaPresenter::Initialize(int selectedGachaId) {
    return Build(Self(this), selectedGachaId);
}

engine::Task GachaPresenter::Build(Self self, int selectedGachaId) {
    if (self->initialized_) co_return;  // the lists are built once per lobby
    // Set before the first co_await, so that a ViewDidLoad arriving while this build is waiting
    // does not start another.
    self->initialized_ = true;
    self->SetFieldsFromSceneNodes();
    self->masterGachaList = ListedGachas();
    engine::Node* content = self->bannerContent.Get();
    GachaBannerPresenter* source = self->gachaBannerPresenter.Get();
    if (source) source->GetNode()->SetActive(false);
    for (std::size_t i = 0; i < self->masterGachaList.size() && content && source; ++i) {
        engine::Node* node = engine::Instantiate(source->GetNode(), content);
        node->SetName("gacha_banner_" + std::to_string(i));
        // The template was switched off above, so each copy is switched on explicitly.
        node->SetActive(true);
        auto* banner = node->GetComponent<GachaBannerPresenter>();
        // The callback holds a Ref, so a banner clicked after the lobby is gone gets an empty task
        // instead of a call on a dead object.
        engine::Ref<GachaPresenter> lobby = self;
        banner->Initialize(self->masterGachaList[i], static_cast<int>(i), [lobby](int index) {
            return lobby ? lobby->OnClickGachaBannerButton(index) : engine::Task();
        });
        self->gachaBannerPresenterList.emplace_back(banner);
    }
    if (content && self->bannerScrollRect)
        self->bannerScrollRect->SetVertical(content->ChildCount() > kMaxUnscrolledBanners);
    self->SubscribeButtonLoop(&GachaPresenter::OnClickStorageButton);
    // Comes before the first page is set up; the Initialize calls that follow then arm whichever
    // page they show.
    if (auto* page = self->gachaPageContentPresenter.Get()) page->Subscribe();
    // With no gacha open there is no first page to show.
    if (self->masterGachaList.empty()) {
        self->ShowEmpty(true);
        co_return;
    }
    self->ShowEmpty(false);
    if (auto* page = self->gachaPageContentPresenter.Get())
        page->Initialize(self->masterGachaList[0]);
    // An id of 0 means no preference. With ids 11, 12 and 13 listed, asking for 12 gives position
    // 1; an id that is not listed, or one found at index 0, leaves position at gachaNumber.
    int position = self->gachaNumber;
    if (selectedGachaId != 0) {
        const auto wanted = static_cast<std::int64_t>(selectedGachaId);
        for (std::size_t i = 0; i < self->masterGachaList.size(); ++i)
            if (self->masterGachaList[i]->Id() == wanted) {
                if (i >= 1) position = static_cast<int>(i);
                break;
            }
    }
    co_await Select(self, position);
    if (!self) co_return;
    // A banner named by the opener may lie below the list's fold: once the lobby is shown and
    // laid out, the list is moved to show it.
    if (position > 0) self->pendingScroll_ = position;
}

engine::Task GachaPresenter::ViewDidDisplay() {
    // The exchange clears the request as it is read, so the list is moved once and later displays
    // leave the scroll position alone.
    if (pendingScroll_ > 0) ScrollToBanner(std::exchange(pendingScroll_, -1));
    return {};
}

// Shifts the list just far enough to show the banner. It measures in world units, where banner and
// viewport can be compared, and converts the result to the content's local units at the end. A
// list that does not scroll is left alone.
void GachaPresenter::ScrollToBanner(int index) {
    engine::ScrollRect* scroll = bannerScrollRect.Get();
    if (!scroll || !scroll->Vertical() || !bannerContent) return;
    if (index < 0 || static_cast<std::size_t>(index) >= gachaBannerPresenterList.size()) return;
    auto& banner = gachaBannerPresenterList[static_cast<std::size_t>(index)];
    auto* content = bannerContent->GetComponent<engine::RectTransform>();
    auto* viewport = scroll->Viewport() ? scroll->Viewport()
                     : content          ? content->ParentRect()
                                        : nullptr;
    if (!banner || !content || !viewport) return;
    auto* rect = banner->GetNode()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The corners read next depend on the layout, so it is brought up to date first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const auto b = rect->GetWorldCorners();
    const auto v = viewport->GetWorldCorners();
    const float localHeight = viewport->GetRect().height;
    if (localHeight <= 0) return;
    // A viewport 5 world units tall with a local height of 500 gives 0.01, so a shift of 0.3 moves
    // the content by 30. The guards around this line keep both divisions away from zero.
    const float worldPerLocal = (v[1].y - v[0].y) / localHeight;
    if (worldPerLocal <= 0) return;
    float shift = 0;
    if (b[0].y < v[0].y) shift = v[0].y - b[0].y;  // below the fold: the list moves up
    // The top edge has the last word: a banner taller than the viewport is aligned by its top.
    // This also brings back a banner above the viewport: with the view from 0 to 5 and the banner
    // from 6 to 7, the shift is -2.
    if (b[1].y + shift > v[1].y) shift = v[1].y - b[1].y;
    if (shift == 0) return;
    engine::Vector2 position = content->AnchoredPosition();
    position.y += shift / worldPerLocal;
    content->SetAnchoredPosition(position);
}

engine::Task GachaPresenter::OnClickGachaBannerButton(int index) {
    return Select(Self(this), index);
}

// An index out of range, -1 included, leaves the selection as it is. Choosing the current index
// again is not skipped: it sets the page up anew, which ViewDidActive relies on.
engine::Task GachaPresenter::Select(Self self, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= self->masterGachaList.size()) co_return;
    self->gachaNumber = index;
    // All banners are stopped before the chosen one is played, so that no earlier choice keeps
    // animating.
    for (auto& banner : self->gachaBannerPresenterList)
        if (banner) banner->StopGachaBannerAnimator();
    if (auto& banner = self->gachaBannerPresenterList[static_cast<std::size_t>(index)])
        banner->PlayGachaBannerAnimator();
    if (auto* page = self->gachaPageContentPresenter.Get())
        page->Initialize(self->masterGachaList[static_cast<std::size_t>(index)]);
}

// A selection whose banner node has been switched off counts as none.
bool GachaPresenter::HasSelection() const {
    if (gachaNumber < 0 || static_cast<std::size_t>(gachaNumber) >= masterGachaList.size())
        return false;
    auto& banner = gachaBannerPresenterList[static_cast<std::size_t>(gachaNumber)];
    return banner && banner->GetNode()->ActiveSelf();
}

// Searches in a circle: with 4 gachas and from = 1 the order is 1, 2, 3, 0. An empty list skips
// the loop, so the modulo never divides by zero, and -1 reports that nothing is left.
int GachaPresenter::NextShownBanner(std::size_t from) const {
    const std::size_t n = masterGachaList.size();
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t i = (from + step) % n;
        auto& banner = gachaBannerPresenterList[i];
        if (banner && banner->GetNode()->ActiveSelf() && Drawable(*masterGachaList[i]))
            return static_cast<int>(i);
    }
    return -1;
}

void GachaPresenter::ShowEmpty(bool empty) {
    if (emptyText) emptyText->GetNode()->SetActive(empty);
    if (auto* page = gachaPageContentPresenter.Get()) page->GetNode()->SetActive(!empty);
}

// Goes on through the whole list after the selection has moved, to disable the remaining banners.
// NextShownBanner tests Drawable itself, so it cannot pick a later gacha that this loop has yet to
// disable.
engine::Task GachaPresenter::Refresh(Self self) {
    for (std::size_t i = 0; i < self->masterGachaList.size(); ++i) {
        if (Drawable(*self->masterGachaList[i])) continue;
        auto& banner = self->gachaBannerPresenterList[i];
        if (banner) banner->Disable();
        if (self->gachaNumber != static_cast<int>(i)) continue;
        // The next banner that is still shown and open, in turn from the usual fallback.
        const int next = self->NextShownBanner(i == 0 ? 1 : 0);
        if (next < 0) {
            // No index equals -1, so the rest of the loop only disables banners, and HasSelection
            // is false from here on.
            self->gachaNumber = -1;
            self->ShowEmpty(true);
            continue;
        }
        co_await Select(self, next);
        if (!self) co_return;
    }
    if (auto* page = self->gachaPageContentPresenter.Get())
        if (auto* rare = page->gachaRarePresenter.Get()) rare->RefreshHeldGems();
}

engine::Task GachaPresenter::OnClickStorageButton() {
    return Storage(Self(this));
}

engine::Task GachaPresenter::Storage(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->storageButton.Get());
    if (!self || !IsTapTarget(self->storageButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    if (auto config = LevelConfigFor(LevelState::Storage))
        Vornex::LevelManager::PushLevel(config, true);
}

engine::Task GachaPresenter::ViewDidLoad() {
    // Opened without its creation hook: the list as for no preference.
    return initialized_ ? engine::Task() : Initialize(0);
}

engine::Task GachaPresenter::ViewWillActive() {
    SoundManager::StopAllVoice();
    Play(SoundNameEnum::BgmHome001);
    if (auto* page = gachaPageContentPresenter.Get())
        if (auto* rare = page->gachaRarePresenter.Get()) rare->RefreshGachas();
    return {};
}

// Reselecting runs the page's Initialize again. For the familiar page this rereads the tickets and
// enables the detail button that a draw had switched off.
engine::Task GachaPresenter::ViewDidActive() {
    return HasSelection() ? OnClickGachaBannerButton(gachaNumber) : engine::Task();
}

engine::Task GachaPresenter::RefreshView() {
    return Refresh(Self(this));
}

engine::Task GachaPresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(kAssetCategory, true);
    return {};
}

}  // namespace Tarvik
