/*
 * Pages through the help rows of one topic. Initialize loads the rows, wires the buttons and shows
 * the first page; Turn moves the index and SetData brings picture, indicator and arrows in line
 * with it. A topic without rows shows neither picture nor arrows, but can still be closed.
 * Unloading the screen releases the asset bundles of the help category.
 */
#include "game/tutorial/TutorialFastPopupPresenter.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/screens/LevelManager.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterGameExplanationRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// The indicator's first dot is the template of the others; its children "on" and "off" are
// its two looks.
void PrepareIndicator(Vornex::UI::PageIndicator* indicator) {
    // An indicator that already has its template is left alone, so a second Initialize does not
    // prepare it again.
    if (!indicator || indicator->OriginalToggle()) return;
    auto* dot = indicator->GetNode()->GetComponentInChildren<Vornex::UI::PageIndicatorToggle>(true);
    if (!dot) return;
    for (engine::Node* look : dot->GetNode()->Descendants(false)) {
        if (look->Name() == "on")
            dot->SetOnNode(look);
        else if (look->Name() == "off")
            dot->SetOffNode(look);
    }
    indicator->SetOriginalToggle(dot);
    // The template itself is hidden, as it only serves as the model for the page dots.
    dot->GetNode()->SetActive(false);
}

}  // namespace

engine::Task TutorialFastPopupPresenter::Initialize(GameExplanationType gameExplanationType,
                                                    CloseTask onClose) {
    SetFieldsFromSceneNodes();
    PrepareIndicator(pageIndicator.Get());
    type_ = gameExplanationType;
    // Saved before the rows are looked up, so a topic without pages counts as read too.
    LocalUserRepository::SaveReadHelp(gameExplanationType);
    if (!started) {
        started = true;
        SubscribeButtonLoop(&TutorialFastPopupPresenter::OnClickCloseButton);
    }
    // Replaced on each call, unlike the close button's subscription above. An empty task selects
    // the default way of closing.
    onClickCloseButton = std::move(onClose);
    gameExplanationList.clear();
    if (auto rows = MasterGameExplanationRepository::FindAllByCategory(gameExplanationType))
        gameExplanationList.assign(rows->begin(), rows->end());
    const bool hasPages = !gameExplanationList.empty();
    // Both arrows start hidden; SetData shows the ones that lead to a page, and with no pages it
    // is not reached.
    if (engine::Button* previous = previousButton.Get()) previous->GetNode()->SetActive(false);
    if (engine::Button* next = nextButton.Get()) next->GetNode()->SetActive(false);
    if (engine::Image* picture = image.Get()) picture->GetNode()->SetActive(hasPages);
    if (!hasPages) {
        if (auto* indicator = pageIndicator.Get()) indicator->Reload(0, 0);
        return {};
    }
    // The listeners hold a reference they can test, so a click after the presenter is gone does
    // nothing.
    engine::Ref<TutorialFastPopupPresenter> self(this);
    if (engine::Button* next = nextButton.Get())
        next->OnClick().AddListener(this, [self] {
            if (self) self->Turn(1);
        });
    if (engine::Button* previous = previousButton.Get())
        previous->OnClick().AddListener(this, [self] {
            if (self) self->Turn(-1);
        });
    currentIndex = 0;
    if (auto* indicator = pageIndicator.Get()) indicator->Reload(PageCount(), 0);
    SetData();
    return {};
}

void TutorialFastPopupPresenter::Turn(int step) {
    // The clamp below needs at least one page: with none its upper bound would be -1, below the
    // lower bound 0, which std::clamp does not allow.
    if (gameExplanationList.empty()) return;
    // With three pages, stepping on from index 2 gives 3, which is clamped back to 2; stepping
    // back from 0 stays at 0.
    currentIndex = std::clamp(currentIndex + step, 0, PageCount() - 1);
    SetData();
}

void TutorialFastPopupPresenter::SetData() {
    if (gameExplanationList.empty()) return;
    currentIndex = std::clamp(currentIndex, 0, PageCount() - 1);
    if (auto* indicator = pageIndicator.Get()) indicator->SetCurrent(currentIndex);
    // Each arrow is shown only if a page lies that way. With three pages, index 0 hides previous,
    // index 2 hides next and index 1 shows both; a single page hides both.
    if (engine::Button* previous = previousButton.Get())
        previous->GetNode()->SetActive(currentIndex != 0);
    if (engine::Button* next = nextButton.Get())
        next->GetNode()->SetActive(currentIndex + 1 != PageCount());
    if (engine::Image* picture = image.Get()) {
        auto texture =
            gameExplanationList[static_cast<std::size_t>(currentIndex)]->LoadHelpSprite();
        // A page whose texture does not load shows the placeholder sprite, not the picture of the
        // page before.
        picture->SetSprite(texture ? texture->Name() : std::string("Kit/missing"));
    }
}

engine::Task TutorialFastPopupPresenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}

engine::Task TutorialFastPopupPresenter::Close(engine::Ref<TutorialFastPopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    // Works on a copy, so the action stays valid even if it removes this presenter while it runs.
    // With an action given, closing the level is left to that action.
    if (CloseTask action = self->onClickCloseButton) {
        co_await action();
        co_return;
    }
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

engine::Task TutorialFastPopupPresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        MasterAssets::CategoryText(AssetBundleCategoryType::Help), true);
    return {};
}

}  // namespace Tarvik
