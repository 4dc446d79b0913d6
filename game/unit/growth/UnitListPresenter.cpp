/*
 * Shows the owned collection in one grid that two tabs share. The current tab is a single stored
 * value; RefreshView reads it to choose the list and the sort label, and the sort and filter
 * buttons pass it to the screens they open. A tab tap therefore stores the new value first and
 * reloads after. Tapping a cell opens the detail of that entry.
 */
#include "game/unit/growth/UnitListPresenter.h"

#include "engine/ui/Image.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/sound/SoundManager.h"
#include "game/unit/CharacterGridScreen.h"
#include "game/unit/growth/GrowthScreens.h"

namespace Tarvik {

engine::Task UnitListPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Reaches only what the layout hangs on the tab's trigger; the loops are not bound yet.
    Vornex::ExTrigger::OnForceClick(unitButton.Get(), 2);
    // Set before the first refresh below, which picks its list by this value.
    unitViewType_ = UnitViewType::Weapon;
    Self self(this);
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->Initialize(
            [self](std::shared_ptr<CharacterData> view, engine::RectTransform*) -> engine::Task {
                if (self && view) GrowthScreens::OpenCharacterDetail(*view);
                return {};
            },
            nullptr);
    // The button loops are subscribed after this, so they start with the grid already loaded.
    co_await RefreshView();
    SubscribeButtonLoop(&UnitListPresenter::OnClickUnitButton);
    SubscribeButtonLoop(&UnitListPresenter::OnClickFamiliarButton);
    SubscribeButtonLoop(&UnitListPresenter::OnClickSortButton);
    SubscribeButtonLoop(&UnitListPresenter::OnClickFilterButton);
}

engine::Task UnitListPresenter::RefreshView() {
    GrowthScreens::SetText(sortText.Get(), CharacterGridScreen::SortLabel(unitViewType_));
    auto list = CharacterListBuilder::ToSortCharacterDataByUnitViewType(unitViewType_, true);
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get()) {
        // A missing list and an empty one reach the grid the same way, as nullopt.
        if (list && !list->empty())
            grid->ReloadData(std::move(list));
        else
            grid->ReloadData(std::nullopt);
    }
    return {};
}

engine::Task UnitListPresenter::ViewWillUnload() {
    // Keeps a voice line from playing on after the screen has gone.
    SoundManager::StopAllVoice();
    return {};
}

// Turns on the dummy of the tab that is not open: on the units tab the familiar dummy shows, and
// the other way round.
void UnitListPresenter::SetActiveDummyObject(UnitViewType type) {
    if (engine::Node* n = dummyUnitObject.Get())
        n->SetActive(type == UnitViewType::FamiliarAndArticat);
    if (engine::Node* n = dummyFamiliarObject.Get()) n->SetActive(type == UnitViewType::Weapon);
}

engine::Task UnitListPresenter::OnClickUnitButton() {
    return Tab(Self(this), unitButton.Get(), UnitViewType::Weapon);
}
engine::Task UnitListPresenter::OnClickFamiliarButton() {
    return Tab(Self(this), familiarButton.Get(), UnitViewType::FamiliarAndArticat);
}

// Both tab buttons end up here, differing only in the button and the view type they pass.
engine::Task UnitListPresenter::Tab(Self self, engine::Button* button, UnitViewType view) {
    // The active tab takes no taps: the loop comes back next frame.
    if (self->unitViewType_ == view) co_return;
    co_await self->OnAnimationClickAsCoroutine(button);
    // The view type is tested a second time because another tap may have opened this tab while the
    // animation played.
    if (!self || !IsTapTarget(button) || self->unitViewType_ == view) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    // Must come before RefreshView, which would otherwise load the list of the old tab again.
    self->unitViewType_ = view;
    self->SetActiveDummyObject(view);
    co_await self->RefreshView();
}

engine::Task UnitListPresenter::OnClickSortButton() {
    Self self(this);
    co_await self->OnAnimationClickAsCoroutine(self->sortButton.Get());
    if (!self || !IsTapTarget(self->sortButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    // Reads the tab after the animation, so the sort screen opens for the tab shown at that
    // moment; the filter below does the same.
    CharacterGridScreen::PushSort(self->unitViewType_);
}

engine::Task UnitListPresenter::OnClickFilterButton() {
    Self self(this);
    co_await self->OnAnimationClickAsCoroutine(self->filterButton.Get());
    if (!self || !IsTapTarget(self->filterButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    CharacterGridScreen::PushFilter(self->unitViewType_);
}

engine::Task UnitListPresenter::OnClickBackButton() {
    return Back(Self(this));
}

// Refreshes the levels underneath before uncovering them, and pops only if this presenter still
// exists, so that no other level is removed in its place.
engine::Task UnitListPresenter::Back(Self self) {
    co_await Vornex::LevelManager::RefreshAllMainLevelButLast();
    if (!self) co_return;
    Vornex::LevelManager::PopLevel(true);
}

}  // namespace Tarvik
