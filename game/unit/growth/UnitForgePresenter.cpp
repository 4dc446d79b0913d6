/*
 * Runs the forging screen: it lists the units, keeps one selected and sends the forge request for
 * it. Selection passes through UpdaterView, which a tapped cell and the first-cell callback of a
 * refill both use, so marks, cursor and panel change together. A forge tap asks the view's SetData
 * whether it may go on, locks input, makes the call and, on success, redraws from the changed rows
 * and plays the effect. Tasks carry a Ref to the presenter and test it after an await, since the
 * screen can go away in between.
 */
#include "game/unit/growth/UnitForgePresenter.h"

#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/sound/SoundManager.h"
#include "game/unit/CharacterGridScreen.h"
#include "game/unit/api/ForgingWeaponHttpClient.h"
#include "game/unit/growth/GrowthScreens.h"

namespace Tarvik {

// The order matters: fields are bound first, the grid gets its callbacks before it is filled, and
// the button loops start only after the first refresh has finished.
engine::Task UnitForgePresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The callbacks capture this Ref and not this, because the grid may call them after the
    // presenter is gone.
    Self self(this);
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->Initialize(
            [self](std::shared_ptr<CharacterData> view, engine::RectTransform* cell) {
                // Tapping the unit shown changes nothing.
                if (self && CharacterGridScreen::IsNewSelection(self->selectedCharacterData_, view))
                    self->UpdaterView(std::move(view), cell);
                return engine::Task();
            },
            [self](std::shared_ptr<CharacterData> view) {
                if (self && view) GrowthScreens::OpenCharacterDetail(*view);
                return engine::Task();
            });
    if (UnitForgeView* view = unitForgeView.Get()) view->Initialize();
    co_await RefreshView();
    SubscribeButtonLoop(&UnitForgePresenter::OnClickForgeButton);
    SubscribeButtonLoop(&UnitForgePresenter::OnClickSortButton);
    SubscribeButtonLoop(&UnitForgePresenter::OnClickFilterButton);
}

// Rebuilds the list and goes back to its first entry, so an earlier selection is not kept across a
// refresh.
engine::Task UnitForgePresenter::RefreshView() {
    Self self(this);
    if (UnitForgeView* view = unitForgeView.Get()) {
        view->SetSortName(CharacterGridScreen::SortLabel(UnitViewType::Weapon));
        CharacterGridScreen::ParkCursor(view->Cursor(), view->GetNode());
    }
    auto list =
        CharacterListBuilder::ToSortCharacterDataByUnitViewType(UnitViewType::Weapon, false);
    // Copied before the list is moved into Refill below. The entries are shared pointers, so
    // marking one here also marks the one the grid shows. A null list becomes an empty one.
    characterDataList_ = list ? *list : CharacterDataList{};
    // With an empty list this passes a null character on, which puts the panel into its unknown
    // look.
    CharacterGridScreen::OnFilled selectFirst = [self](engine::RectTransform* cell) {
        if (self)
            self->UpdaterView(
                self->characterDataList_.empty() ? nullptr : self->characterDataList_.front(),
                cell);
    };
    co_await CharacterGridScreen::Refill(unitGridDataPresenter, std::move(list),
                                         GetNode()->ActiveInHierarchy(), std::move(selectFirst));
}

// The first cell is the right place because RefreshView selects the front entry; without a
// selection there is nothing to point at.
engine::Task UnitForgePresenter::ViewDidDisplay() {
    if (!selectedCharacterData_ || !unitForgeView) co_return;
    co_await CharacterGridScreen::PlaceCursorOnFirstCell(
        unitGridDataPresenter, engine::Ref<UnitCursorController>(unitForgeView->Cursor()));
}

engine::Task UnitForgePresenter::ViewWillUnload() {
    SoundManager::StopAllVoice();
    return {};
}

// Accepts null for either argument: a null character empties the panel, a null cell leaves the
// cursor where it is.
void UnitForgePresenter::UpdaterView(std::shared_ptr<CharacterData> character,
                                     engine::RectTransform* cell) {
    // Has to run before the character is moved into the member below; after that the parameter is
    // empty.
    CharacterGridScreen::MarkSelected(characterDataList_, character);
    UnitForgeView* view = unitForgeView.Get();
    if (view && view->Cursor() && cell) view->Cursor()->SetCursor(cell);
    selectedCharacterData_ = std::move(character);
    if (view) {
        view->SetData(selectedCharacterData_.get());
        view->ResetAnimation();
    }
    // Comes last, so the visible cells are redrawn with the new marks.
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get()) grid->RefreshActiceCellViews();
}

engine::Task UnitForgePresenter::OnClickForgeButton() {
    return Forge(Self(this));
}

// Static with its own Ref, so the task can notice after an await that the presenter has gone.
engine::Task UnitForgePresenter::Forge(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->forgeButton.Get());
    if (!self || !IsTapTarget(self->forgeButton.Get())) co_return;
    // The gate as the tables stand now, whatever the button's look.
    UnitForgeView* view = self->unitForgeView.Get();
    // Taken after the animation, so a unit chosen while it played is the one forged. SetData both
    // redraws the panel and gives the answer.
    auto selected = self->selectedCharacterData_;
    if (!view || !selected || !view->SetData(selected.get())) co_return;
    auto owned = selected->GetUserCharacter();
    if (!owned) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    // Keeps a second tap from sending another request or changing the selection during the call.
    // The lock is lifted below on refusal, or in OnSuccessForgingWeapon once the effect has
    // played.
    Vornex::LevelManager::SetActiveEventSystem(false);
    auto client = std::make_shared<ForgingWeaponHttpClient>(owned->Id());
    // Shared with the callback, which holds its own pointer to the flag, so both sides see the
    // same value.
    auto succeeded = std::make_shared<bool>(false);
    TarvikHttpClient::Callback onSuccess = [self, succeeded](std::shared_ptr<ApiCallWait> call) {
        *succeeded = true;
        return self ? OnSuccessForgingWeapon(self, std::move(call)) : engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess);
    // A refused forge leaves the panel as it was, with input back.
    if (!*succeeded) Vornex::LevelManager::SetActiveEventSystem(true);
}

engine::Task UnitForgePresenter::OnSuccessForgingWeapon(Self self, std::shared_ptr<ApiCallWait>) {
    // Locks again by itself, so the effect runs without input whatever state the call left.
    Vornex::LevelManager::SetActiveEventSystem(false);
    auto selected = self->selectedCharacterData_;
    // The reply rewrote the rows: the entry reads them afresh.
    if (selected) selected->Dispose();
    // The entry keeps its own copy of the points, so it is set from the fresh row before the cells
    // and the panel are redrawn.
    if (selected)
        if (auto owned = selected->GetUserCharacter())
            selected->SetAdditionalPoint(owned->AdditionalPoint());
    if (UnitGridDataPresenter* grid = self->unitGridDataPresenter.Get())
        grid->RefreshActiceCellViews();
    if (UnitForgeView* view = self->unitForgeView.Get()) {
        // Checks the gate anew: the button goes dark if the materials left no longer suffice or
        // the maximum is reached.
        view->SetData(selected.get());
        view->PlayForgeEffectAnimator();
    }
    GrowthScreens::Play(SoundNameEnum::SeStrengthen001);
    if (selected) SoundManager::PlayNotRewind(selected->GetForgeVoiceFileName());
    co_await engine::WaitForSeconds(UnitForgeView::kEffectSeconds);
    // Stands before the test of self, so input returns even if the presenter went away during the
    // wait.
    Vornex::LevelManager::SetActiveEventSystem(true);
    if (self)
        if (UnitForgeView* view = self->unitForgeView.Get()) view->ResetAnimation();
}

engine::Task UnitForgePresenter::OnClickSortButton() {
    Self self(this);
    co_await self->OnAnimationClickAsCoroutine(self->sortButton.Get());
    if (!self || !IsTapTarget(self->sortButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    CharacterGridScreen::PushSort(UnitViewType::Weapon);
}

engine::Task UnitForgePresenter::OnClickFilterButton() {
    Self self(this);
    co_await self->OnAnimationClickAsCoroutine(self->filterButton.Get());
    if (!self || !IsTapTarget(self->filterButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    CharacterGridScreen::PushFilter(UnitViewType::Weapon);
}

engine::Task UnitForgePresenter::OnClickBackButton() {
    return Back(Self(this));
}

// The levels beneath are refreshed before the pop, so they are up to date when they reappear.
// Without the test, a presenter already gone would pop some other level.
engine::Task UnitForgePresenter::Back(Self self) {
    co_await Vornex::LevelManager::RefreshAllMainLevelButLast();
    if (!self) co_return;
    Vornex::LevelManager::PopLevel(true);
}

}  // namespace Tarvik
