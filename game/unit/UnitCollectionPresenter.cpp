/*
 * Shows the player's characters in a grid under one of two tabs. Reload is the centre: it builds
 * the list for unitViewType_, hands it to the grid, keeps the grid's own list in shown_, and sets
 * the sort label, count and empty text from the same pass. The tab handlers change unitViewType_
 * and reload, while the sort and filter handlers only push a pop-up for the current view. A tapped
 * cell is marked through shown_, so Reload must have run before a tap can select anything.
 */
#include "game/unit/UnitCollectionPresenter.h"

#include "engine/core/Node.h"
#include "framework/screens/LevelManager.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/unit/CharacterGridScreen.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

}  // namespace

engine::Task UnitCollectionPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    if (UnitCursorController* cursor = unitCursorController.Get()) cursor->SetActiveCursor(false);
    // The cell callback can outlive this presenter, so it captures a Ref instead of this; once the
    // Ref is empty, a tap yields an empty task.
    Self self(this);
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->Initialize(
            [self](std::shared_ptr<CharacterData> view, engine::RectTransform* cell) {
                return self ? OnClickCharacterCell(self, std::move(view), cell) : engine::Task();
            },
            nullptr);
    ShowTabs();
    Reload();
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickWeaponTabButton);
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickFamiliarTabButton);
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickSortButton);
    SubscribeButtonLoop(&UnitCollectionPresenter::OnClickFilterButton);
    return {};
}

engine::Task UnitCollectionPresenter::RefreshView() {
    Reload();
    return {};
}

void UnitCollectionPresenter::Reload() {
    // Runs ahead of ReloadData, since SetCursor may have tied the cursor to a cell that the reload
    // is about to reuse.
    CharacterGridScreen::ParkCursor(unitCursorController.Get(), GetNode());
    auto list = CharacterListBuilder::ToSortCharacterDataByUnitViewType(unitViewType_, true);
    // Counted before the list is moved into the grid; afterwards the pointer is empty and the
    // count would read 0. A null list also counts as 0 and shows the empty text.
    const std::size_t count = list ? list->size() : 0;
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get()) {
        grid->ReloadData(std::move(list));
        shown_ = grid->UnitGridCellDataList();
    }
    if (engine::Text* label = sortText.Get())
        label->SetText(CharacterGridScreen::SortLabel(unitViewType_));
    if (engine::Text* label = countText.Get()) label->SetText(std::to_string(count) + "体");
    if (engine::Text* label = emptyText.Get()) {
        label->SetText(kEmptyText);
        label->GetNode()->SetActive(count == 0);
    }
}

void UnitCollectionPresenter::ShowTabs() {
    const bool weapon = unitViewType_ == UnitViewType::Weapon;
    if (engine::Button* b = weaponTabButton.Get())
        if (auto* image = b->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(weapon ? "Kit/tab_on" : "Kit/tab_off");
    if (engine::Button* b = familiarTabButton.Get())
        if (auto* image = b->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(weapon ? "Kit/tab_off" : "Kit/tab_on");
}

engine::Task UnitCollectionPresenter::OnClickWeaponTabButton() {
    return Tab(Self(this), weaponTabButton.Get(), UnitViewType::Weapon);
}
engine::Task UnitCollectionPresenter::OnClickFamiliarTabButton() {
    return Tab(Self(this), familiarTabButton.Get(), UnitViewType::FamiliarAndArticat);
}
engine::Task UnitCollectionPresenter::OnClickSortButton() {
    return PushPop(Self(this), sortButton.Get(), LevelState::UnitSort);
}
engine::Task UnitCollectionPresenter::OnClickFilterButton() {
    return PushPop(Self(this), filterButton.Get(), LevelState::UnitFilter);
}

// Static, with self taken by value: the coroutine frame holds its own Ref, which can still be
// tested after the wait, when a bare this might dangle.
engine::Task UnitCollectionPresenter::Tab(Self self, engine::Button* button, UnitViewType view) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // A tap on the open tab still plays the sound but skips the rebuild.
    if (self->unitViewType_ == view) co_return;
    // Set before the two calls below, as both read it.
    self->unitViewType_ = view;
    self->ShowTabs();
    self->Reload();
}

engine::Task UnitCollectionPresenter::PushPop(Self self, engine::Button* button, LevelState level) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    CharacterGridScreen::PushPopUp(level, self->unitViewType_);
}

engine::Task UnitCollectionPresenter::OnClickCharacterCell(Self self,
                                                           std::shared_ptr<CharacterData> view,
                                                           engine::RectTransform* cell) {
    // A cell without a character leaves the selection and the cursor as they were.
    if (!self || !view) co_return;
    // The mark goes into the list first, so that the refresh at the end finds it.
    if (self->shown_) CharacterGridScreen::MarkSelected(*self->shown_, view);
    if (UnitCursorController* cursor = self->unitCursorController.Get()) cursor->SetCursor(cell);
    if (UnitGridDataPresenter* grid = self->unitGridDataPresenter.Get())
        grid->RefreshActiceCellViews();
}

}  // namespace Tarvik
