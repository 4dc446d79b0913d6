/*
 * Runs the ability screen: the held fragments, a pager with one page per master ability, and the
 * description of the page in view. ViewDidLoad draws the fragments and starts Load, which sets up
 * the pager; the pager then asks this object for pages, cloned in InitializePageScroll and
 * refilled in GetPageContent. Once displayed, WatchFragments checks the fragment total each frame
 * and redraws the pages when it changes. A strengthened page reports back through its callback,
 * which refreshes the fragment counts.
 */
#include "game/cafe/ability/CafeAbilityPresenter.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// Item ids in the order of the icon and label arrays below: index 0 goes with fragmentLv1Image and
// fragmentLv1Text.
constexpr std::int64_t kFragments[] = {40101, 40102, 40103};

}  // namespace

engine::Task CafeAbilityPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The template itself stays hidden; its clones are switched on one by one as they are made.
    if (CafeAbilityPageContent* page = cafeAbilityPageContent.Get())
        page->GetNode()->SetActive(false);
    engine::Image* icons[] = {fragmentLv1Image.Get(), fragmentLv2Image.Get(),
                              fragmentLv3Image.Get()};
    for (int i = 0; i < 3; ++i) {
        auto item = MasterItemRepository::FindById(kFragments[i]);
        if (icons[i])
            UnitIcons::ShowIcon(
                icons[i], item ? item->LoadIconSprite(AssetBundleCategoryType::Cafe) : nullptr);
    }
    SetFragmentItem();
    return Load(Self(this));
}

engine::Task CafeAbilityPresenter::Load(Self self) {
    Vornex::UI::HorizontalPageScrollRect* pager = self->horizontalPageScrollRect.Get();
    if (!pager) co_return;
    // The pager scrolls the node named "content" under it when the layout leaves it unset.
    if (!pager->Content())
        if (engine::Node* content = pager->GetNode()->Find("viewport/content"))
            pager->SetContent(content->GetComponent<engine::RectTransform>());
    // Pages as wide as the view and no gap: each snap lands a whole page in it.
    pager->pageContenSpacing = 0;
    // The content must be set by now, as InitializePageScroll gives no page without it.
    co_await pager->InitializeAsCoroutine(self.Get(), kPageObjects, 0);
    if (!self) co_return;
    // Written directly, so the first description doesn't depend on the subscription reporting page
    // 0.
    self->ShowComment(0);
    if (auto* current = pager->CurrePageNumber())
        current
            ->Subscribe([self](int index) {
                if (self) self->ShowComment(index);
            })
            .AddTo(self.Get());
}

engine::Task CafeAbilityPresenter::ViewDidDisplay() {
    // However often the screen is displayed, only one watcher runs.
    if (!watching_) {
        watching_ = true;
        StartCoroutine(WatchFragments(Self(this)));
    }
    return {};
}

engine::Task CafeAbilityPresenter::WatchFragments(Self self) {
    std::int64_t last = UserItemRepository::GetAllPlayerAbilityFragmentCount();
    while (self) {
        co_await engine::NextFrame();
        // The screen can go during the frame's wait, after the loop's own test.
        if (!self) co_return;
        const std::int64_t now = UserItemRepository::GetAllPlayerAbilityFragmentCount();
        // Spending and gaining both count: a total going from 12 to 9 redraws the pages, and so
        // does 9 to 10.
        if (now == last) continue;
        last = now;
        for (const auto& page : self->pages_)
            if (CafeAbilityPageContent* shown = page.Get()) shown->SetUserData();
    }
}

void CafeAbilityPresenter::SetFragmentItem() {
    engine::Text* labels[] = {fragmentLv1Text.Get(), fragmentLv2Text.Get(), fragmentLv3Text.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!labels[i]) continue;
        auto held = UserItemRepository::FindByItemType(kFragments[i]);
        // A fragment the user has no row for reads as "0".
        labels[i]->SetText(held ? std::to_string(held->Quantity()) : "0");
    }
}

int CafeAbilityPresenter::NumberOfPages() const {
    return static_cast<int>(MasterPlayerAbilityRepository::FindAll().size());
}

std::shared_ptr<PlayerAbilityData> CafeAbilityPresenter::DataAt(int index) const {
    const auto& rows = MasterPlayerAbilityRepository::FindAll();
    // With 4 abilities, indexes 0 to 3 give data, while -1 and 4 give null, which makes
    // ShowComment clear the text.
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return std::make_shared<PlayerAbilityData>(rows[static_cast<std::size_t>(index)]);
}

void CafeAbilityPresenter::ShowComment(int index) {
    auto data = DataAt(index);
    if (engine::Text* comment = explanationCommentText.Get())
        comment->SetText(data ? data->Comment() : std::string());
}

void CafeAbilityPresenter::Fill(CafeAbilityPageContent& page, int index) {
    page.Initialize(DataAt(index));
}

Vornex::UI::IPageContent* CafeAbilityPresenter::InitializePageScroll(int index) {
    CafeAbilityPageContent* page = cafeAbilityPageContent.Get();
    Vornex::UI::HorizontalPageScrollRect* pager = horizontalPageScrollRect.Get();
    if (!page || !pager || !pager->Content()) return nullptr;
    CafeAbilityPageContent* copy = engine::Instantiate(page, pager->Content()->GetNode());
    // Switched on before StartSubscription, because a hidden page can't start its button loop.
    copy->GetNode()->SetActive(true);
    copy->StartSubscription();
    Fill(*copy, index);
    Self self(this);
    // The page's callbacks hold the screen by Ref, so one that runs after the screen is gone
    // returns an empty task.
    copy->DidReleasePlayerAbilityApi = [self](std::shared_ptr<PlayerAbilityData> data) {
        return self ? self->DidReleasePlayerAbilityApi(std::move(data)) : engine::Task();
    };
    copy->DidStrengthPlayerAbilityApi = [self](std::shared_ptr<PlayerAbilityData> data) {
        return self ? self->DidStrengthPlayerAbilityApi(std::move(data)) : engine::Task();
    };
    pages_.emplace_back(copy);
    return copy;
}

// The index doesn't matter: all pages are clones of the template, so its transform serves for each
// of them.
engine::RectTransform* CafeAbilityPresenter::PageContentTransform(int) {
    CafeAbilityPageContent* page = cafeAbilityPageContent.Get();
    return page ? page->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
}

Vornex::UI::IPageContent* CafeAbilityPresenter::GetPageContent(
    int index, Vornex::UI::IPageContent* recycablePageContent) {
    // A reused page keeps its button loop and callbacks and only gets another ability. A null or
    // foreign page fails the cast and is handed back untouched.
    if (auto* page = dynamic_cast<CafeAbilityPageContent*>(recycablePageContent))
        Fill(*page, index);
    return recycablePageContent;
}

void CafeAbilityPresenter::OnEndSnap(int index) {
    ShowComment(index);
    // A drag that falls back to the same page makes no sound: from page 2, a snap to 2 is silent
    // and a snap to 3 plays the swipe.
    if (index == lastSnappedIndex_) return;
    lastSnappedIndex_ = index;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeSwipe001));
}

engine::Task CafeAbilityPresenter::DidReleasePlayerAbilityApi(std::shared_ptr<PlayerAbilityData>) {
    SetFragmentItem();
    return {};
}

engine::Task CafeAbilityPresenter::DidStrengthPlayerAbilityApi(std::shared_ptr<PlayerAbilityData>) {
    // The page has already redrawn itself, so only the counts are left to do. The empty task lets
    // it go on without waiting.
    SetFragmentItem();
    return {};
}

}  // namespace Tarvik
