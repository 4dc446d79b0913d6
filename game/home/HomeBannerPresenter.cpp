/*
 * Lays the running banners side by side and slides the scroll content by one cell width per step.
 * Initialize loads the list and builds the cells, and must come before PlayBannerScroll, which
 * does nothing on an empty list. A timed loop and the two arrow loops all move the strip through
 * JumpTo. They share the next index and a flag with which an arrow step tells the timed loop that
 * this index is already set.
 */
#include "game/home/HomeBannerPresenter.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/MasterHomeBannerRepository.h"
#include "game/shell/ui/presenter/ButtonAnimationUtility.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

// With 3 banners, index 2 gives 3 % 3 = 0, and an index of 7 left from a longer list gives 8 % 3 =
// 2. The added count brings a negative remainder back into range, and a count of 0 is answered
// before the division.
int HomeBannerPresenter::NextIndex(int index, int count) {
    if (count <= 0) return 0;
    const int next = index + 1;
    // Modulo the count as it is now: a shrunk list never leaves the index past its end.
    return ((next % count) + count) % count;
}

engine::Node* HomeBannerPresenter::Content() const {
    engine::ScrollRect* scroller = homeBannerScroller.Get();
    if (!scroller) return nullptr;
    if (auto* content = scroller->Content()) return content->GetNode();
    // A scroller without a content rect holds the cells on its own node.
    return scroller->GetNode();
}

// Cells are placed and the strip is moved by this same width, so one step brings exactly one cell
// into view. Without a rect it falls back to 270.
float HomeBannerPresenter::CellSize() const {
    engine::ScrollRect* scroller = homeBannerScroller.Get();
    auto* rect = scroller ? scroller->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->GetRect().width : 270.0f;
}

void HomeBannerPresenter::SetUpIndicator() {
    auto* indicator = homeBannerPageIndicator.Get();
    // An indicator that already has its template is left as it is.
    if (!indicator || indicator->OriginalToggle()) return;
    // The layout's first dot is the template of the others, its "on" and "off" children its looks.
    auto* toggle =
        indicator->GetNode()->GetComponentInChildren<Vornex::UI::PageIndicatorToggle>(true);
    if (!toggle) return;
    for (engine::Node* child : toggle->GetNode()->Descendants(false)) {
        if (child->Name() == "on") toggle->SetOnNode(child);
        if (child->Name() == "off") toggle->SetOffNode(child);
    }
    indicator->SetOriginalToggle(toggle);
    toggle->GetNode()->SetActive(false);
}

void HomeBannerPresenter::Initialize() {
    if (!bound_) {
        SetFieldsFromSceneNodes();
        bound_ = true;
        // The template is switched off for good, which is why ReloadCells switches each copy on.
        if (auto* cell = homeBannerCellView.Get()) cell->GetNode()->SetActive(false);
        SetUpIndicator();
    }
    auto list = MasterHomeBannerRepository::CurrentBannerList();
    // Emptied before the early return below, so that ReloadCells then only removes the old cells
    // and builds none.
    masterHomeBannerEntityList.clear();
    // No running banner: no strip at all.
    const bool any = list && !list->empty();
    if (auto* scroller = homeBannerScroller.Get()) scroller->GetNode()->SetActive(any);
    if (auto* indicator = homeBannerPageIndicator.Get()) indicator->GetNode()->SetActive(any);
    // Arrows only where there is somewhere to step to.
    const bool many = any && list->size() > 1;
    if (auto* button = prevButton.Get()) button->GetNode()->SetActive(many);
    if (auto* button = nextButton.Get()) button->GetNode()->SetActive(many);
    if (!any) {
        ReloadCells();
        return;
    }
    masterHomeBannerEntityList = *list;
    ReloadCells();
    if (auto* indicator = homeBannerPageIndicator.Get()) indicator->Reload(NumberOfCells(), 0);
}

// Replaces all cells and puts the strip back on the first banner. The old cells go even when there
// is no content or template to build new ones from.
void HomeBannerPresenter::ReloadCells() {
    for (auto& cell : cells_)
        if (cell) engine::Destroy(cell->GetNode());
    cells_.clear();
    currentDataIndex_ = 0;
    engine::Node* content = Content();
    HomeBannerCellView* original = homeBannerCellView.Get();
    if (!content || !original) return;
    if (auto* rect = content->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    const int count = NumberOfCells();
    const float size = CellSize();
    // One copy of the first banner after the last, so the loop goes on forward.
    const int built = count > 1 ? count + 1 : count;
    // With 3 banners and a width of 270, four cells stand at 0, 270, 540 and 810, and the last
    // shows banner 3 % 3 = 0. A single banner needs no copy.
    for (int i = 0; i < built; ++i) {
        engine::Node* node = engine::Instantiate(original->GetNode(), content);
        node->SetName("banner_" + std::to_string(i));
        node->SetActive(true);
        auto* cell = node->GetComponent<HomeBannerCellView>();
        if (auto* rect = node->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({size * static_cast<float>(i), 0});
        // Binds the image and label that SetData writes to, so it has to run first.
        cell->Initialize();
        cell->SetData(masterHomeBannerEntityList[static_cast<std::size_t>(i % count)]);
        cells_.emplace_back(cell);
    }
}

void HomeBannerPresenter::PlayBannerScroll() {
    if (masterHomeBannerEntityList.empty()) return;
    if (!GetNode() || !GetNode()->ActiveInHierarchy()) return;
    engine::Ref<HomeBannerPresenter> self(this);
    // Call this once per activation: the advance loop keeps no handle, so each call starts another
    // one.
    StartCoroutine(InternalPlayBannerScroll(self));
    // A level shown again has lost its loops with its last deactivation.
    if (prevButton && !prevLoop_.IsRunning()) prevLoop_ = StartCoroutine(ArrowLoop(self, false));
    if (nextButton && !nextLoop_.IsRunning()) nextLoop_ = StartCoroutine(ArrowLoop(self, true));
}

engine::Task HomeBannerPresenter::OnClickPrevButton() {
    return ArrowRound(engine::Ref<HomeBannerPresenter>(this), false);
}

engine::Task HomeBannerPresenter::OnClickNextButton() {
    return ArrowRound(engine::Ref<HomeBannerPresenter>(this), true);
}

engine::Task HomeBannerPresenter::ArrowRound(engine::Ref<HomeBannerPresenter> self, bool next) {
    engine::Button* button = next ? self->nextButton.Get() : self->prevButton.Get();
    if (!button) co_return;
    co_await ButtonAnimationUtility::OnAnimationClickAsCoroutine(button);
    // The strip may have been destroyed while the button animation ran.
    if (self) self->StepBy(next ? 1 : -1);
}

engine::Task HomeBannerPresenter::ArrowLoop(engine::Ref<HomeBannerPresenter> self, bool next) {
    while (self && (next ? self->nextButton : self->prevButton)) {
        co_await ArrowRound(self, next);
        // Gives up a frame between rounds, so a round that ends at once cannot spin the loop.
        co_await engine::NextFrame();
    }
}

void HomeBannerPresenter::StepBy(int delta) {
    const int count = NumberOfCells();
    if (count <= 1) return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // In C++ the remainder keeps the sign: from banner 0 of 3 a step back gives -1 % 3 = -1, then
    // (-1 + 3) % 3 = 2, the last banner.
    const int target = ((currentDataIndex_ + delta) % count + count) % count;
    JumpTo(target);
    if (auto* indicator = homeBannerPageIndicator.Get()) indicator->SetCurrent(target);
    // The timed loop takes its next move from here, and the flag below keeps it from advancing
    // this index once more.
    nextJumpDataIndex = NextIndex(target, count);
    arrowStepped_ = true;
}

void HomeBannerPresenter::DisableScrolling() {
    if (auto* scroller = homeBannerScroller.Get()) scroller->SetHorizontal(false);
}

void HomeBannerPresenter::JumpTo(int index) {
    const int count = NumberOfCells();
    engine::Node* content = Content();
    auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || count == 0) return;
    // An index past the end stands on the first banner.
    const int target = index >= 0 && index < count ? index : 0;
    const float size = CellSize();
    // From the last banner the step to the first goes forward onto its copy, then snaps back.
    const bool acrossLoop = target == 0 && currentDataIndex_ == count - 1 && count > 1;
    // With 3 banners of width 270, going from banner 2 to banner 0 moves to -810, where the copy
    // stands, rather than back to 0. The jump to 0 at the end is not seen, as both places show the
    // same banner.
    const float x = -size * static_cast<float>(acrossLoop ? count : target);
    currentDataIndex_ = target;
    // An arrow tap can arrive while the strip is still moving; the running tween is ended so that
    // two never write the same position.
    engine::Tweens::Kill(rect);
    // The tween's callbacks outlive this call, so they hold a Ref and test it in case the content
    // is destroyed before the end.
    engine::Ref<engine::RectTransform> ref(rect);
    auto tween = engine::Tweens::AnchorPos(
        rect, [ref] { return ref ? ref->AnchoredPosition() : engine::Vector2{}; },
        [ref](engine::Vector2 v) {
            if (ref) ref->SetAnchoredPosition(v);
        },
        {x, 0}, kScrollAnimationSpeed);
    tween->SetEase(engine::Ease::OutSine);
    if (acrossLoop)
        tween->OnComplete([ref] {
            if (ref) ref->SetAnchoredPosition({0, 0});
        });
}

// The first move comes after 1.5 seconds, and later ones follow every 1.0 + 1.5 = 2.5 seconds.
engine::Task HomeBannerPresenter::InternalPlayBannerScroll(engine::Ref<HomeBannerPresenter> self) {
    co_await engine::WaitForSeconds(kWaitScrollAnimationReverberation);
    while (self) {
        // Cleared before the waits so that it records only taps made during them. Standing on
        // banner 1 of 3, a tap on next moves to 2 and sets the next index to 0; without the flag
        // the loop would advance that to 1 and skip the first banner.
        self->arrowStepped_ = false;
        self->JumpTo(self->nextJumpDataIndex);
        if (auto* indicator = self->homeBannerPageIndicator.Get())
            indicator->SetCurrent(self->nextJumpDataIndex);
        co_await engine::WaitForSeconds(kWaitScrollAnimation);
        co_await engine::WaitForSeconds(kWaitScrollAnimationReverberation);
        if (!self) co_return;
        // An arrow tap meanwhile has set the next banner itself.
        if (!std::exchange(self->arrowStepped_, false))
            self->nextJumpDataIndex = NextIndex(self->nextJumpDataIndex, self->NumberOfCells());
    }
}

}  // namespace Tarvik
