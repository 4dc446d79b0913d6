/*
 * Runs member selection for one party slot, from filling the grid to writing the choice into the
 * temporary party. Initialize stores the slot and its occupant, and the first ViewDidActive then
 * fills the grid through RefreshView, which selects the first candidate. Grid taps and refills
 * both go through UpdateView, which keeps the selection mark, cursor, status panel and buttons in
 * step with selectedCharacterData_. The button handlers wait for the click animation first and
 * then reach the presenter through a Ref they test again, as it may be gone by then. OK and Remove
 * change the party, refresh the levels and pop the screen.
 */
#include "game/unit/UnitSelectCharacterPresenter.h"

#include "engine/core/Node.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/battle/BuiltInFigure.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/data/master/MasterCharacterElementEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/shell/ui/views/unit/WeaponCellPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/unit/CharacterGridScreen.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
void Say(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
// Swaps the picture only. The button isn't switched off here, so its handler has to check the
// selection for itself.
void SetButtonSprite(engine::Button* button, const char* sprite) {
    if (!button) return;
    if (auto* image = button->GetNode()->GetComponent<engine::Image>()) image->SetSprite(sprite);
}
}  // namespace

// ---- the status panel ----

void UnitSelectView::SetSortName(UnitViewType view) {
    // A null characterNameText is the sign that the panel's fields aren't bound yet. The screen
    // may call the panel before anything else has bound them, so each public setter makes this
    // check.
    if (!characterNameText) SetFieldsFromSceneNodes();
    Say(sortNameText.Get(), CharacterGridScreen::SortLabel(view));
}

// Puts every value back to its unknown look, so nothing of the last character stays behind when
// the list is empty.
void UnitSelectView::SetDefaultData() {
    if (!characterNameText) SetFieldsFromSceneNodes();
    Say(characterNameText.Get(), kUnknownName);
    Say(weaponNameText.Get(), kUnknownName);
    for (auto* label :
         {costText.Get(), levelText.Get(), hpText.Get(), attackText.Get(),
          attackTargetCountText.Get(), attackCountText.Get(), rangeText.Get(), moveSpeedText.Get()})
        Say(label, kUnknownValue);
    // SetData may have hidden some of these icons, so each is switched on again along with getting
    // the default sprite.
    for (auto& image : characterElementImageList)
        if (image) {
            image->SetSprite(defaultElementSprite);
            image->GetNode()->SetActive(true);
        }
    if (engine::Image* image = attackStyleImage.Get()) {
        image->SetSprite(defaultAttackStyleSprite);
        image->SetColor({0.6f, 0.6f, 0.6f, 1});
        if (auto* letter = image->GetNode()->GetComponentInChildren<engine::Text>(true))
            letter->SetText("?");
    }
    // The skeleton is the same one SetData falls back on for a character without a figure. Only
    // the dark colour and the id 0 tell the two looks apart.
    ShowFigure(BuiltInFigure::Skeleton(), kUnknownFigureColor);
    figureCharacterId_ = 0;
    if (UnitCursorController* cursor = unitCursorController.Get()) cursor->SetActiveCursor(false);
}

// A null character and one without a master entry both end in the empty look, so the code below
// can use master freely.
void UnitSelectView::SetData(const std::shared_ptr<CharacterData>& character) {
    if (!characterNameText) SetFieldsFromSceneNodes();
    auto master = character ? character->GetMasterCharacter() : nullptr;
    if (!master) {
        SetDefaultData();
        return;
    }
    // A character without a downloaded figure shows the one it fights with in battle; the rest
    // of the panel is filled either way, so it never mixes two characters' values.
    SkeletonDataAsset figure = character->LoadSkeletonDataAsset();
    ShowFigure(figure ? figure : BuiltInFigure::Skeleton(), engine::Color::White());
    figureCharacterId_ = master->Id();
    Say(characterNameText.Get(), character->GetCharacterName());
    Say(weaponNameText.Get(), master->GetWeaponName());
    Say(costText.Get(), std::to_string(master->SortieCost()));
    auto owned = character->GetUserCharacter();
    // A character the user owns shows the level of the user's own entry; for others the level
    // comes from the character data.
    Say(levelText.Get(), owned ? owned->LevelToString() : character->LevelToString());
    Say(hpText.Get(), std::to_string(master->GetReinforcedHp()));
    Say(attackText.Get(), std::to_string(master->GetReinforcedAttack()));
    Say(attackTargetCountText.Get(), character->GetTargetAttackCountToString());
    Say(attackCountText.Get(), std::to_string(character->GetAttackCount()));
    Say(rangeText.Get(), std::to_string(character->GetAttackRange()));
    Say(moveSpeedText.Get(), std::to_string(master->MoveSpeed()));
    UnitGridRowCellView::ShowAttackStyle(attackStyleImage.Get(), *character);
    const auto elements = character->FindAllElemetList();
    // Icon slots are matched to elements by index. With three slots and two elements, slots 0 and
    // 1 show and slot 2 is hidden; elements beyond the last slot aren't shown. A null element
    // hides its slot.
    for (std::size_t i = 0; i < characterElementImageList.size(); ++i) {
        engine::Image* image = characterElementImageList[i].Get();
        if (!image) continue;
        const bool shown = i < elements.size() && elements[i];
        image->GetNode()->SetActive(shown);
        if (shown) UnitIcons::ShowIcon(image, elements[i]->ElementIconSprite());
    }
}

void UnitSelectView::ShowFigure(SkeletonDataAsset data, engine::Color color) {
    SkeletonGraphicPlayer* player = skeletonGraphicPlayer.Get();
    if (!player) return;
    // The graphic is looked up on the player's own node the first time and kept there for later
    // calls.
    if (!player->skeletonGraphic)
        player->skeletonGraphic = player->GetComponent<engine::SkeletonGraphic>();
    if (engine::SkeletonGraphic* graphic = player->skeletonGraphic.Get()) graphic->color = color;
    // The same figure again keeps its motion going rather than restarting it.
    if (player->IsInitialize() && player->SkeletonData() == data) return;
    // The data is moved away here, so the comparison with the player's current data has to come
    // first.
    player->Initialize(std::move(data));
    // The data's first motion, looped: a standing figure's idle.
    player->PlayNextStepAnimation();
}

// ---- the screen ----

engine::Task UnitSelectCharacterPresenter::InitializeOn(Vornex::LevelData& level, int partyPosition,
                                                        std::shared_ptr<CharacterData> data) {
    // A level without this presenter gives an empty task, so the caller can await the result
    // either way.
    auto* select = level.FindPresenter<UnitSelectCharacterPresenter>();
    return select ? select->Initialize(partyPosition, std::move(data)) : engine::Task();
}

// Stores the slot and wires the grid but loads no rows. It isn't a coroutine: everything is done
// by the time it returns, which is why ViewDidActive can call it without awaiting.
engine::Task UnitSelectCharacterPresenter::Initialize(
    int partyPosition, std::shared_ptr<CharacterData> characterData) {
    SetFieldsFromSceneNodes();
    initialized_ = true;
    partyPosition_ = partyPosition;
    // Positions 0 to 4 keep the Weapon view the member starts with; position 5 and up list
    // FamiliarAndArticat, the one view in which the evolution button shows.
    if (partyPosition > 4) unitViewType_ = UnitViewType::FamiliarAndArticat;
    if (engine::Button* button = evolutionButton.Get())
        button->GetNode()->SetActive(unitViewType_ == UnitViewType::FamiliarAndArticat);
    // The grid keeps the callbacks below, so they hold a Ref and test it instead of relying on
    // this still being there.
    Self self(this);
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get())
        grid->Initialize(
            [self](std::shared_ptr<CharacterData> view, engine::RectTransform* cell) {
                return self ? OnClickCharacterCell(self, std::move(view), cell) : engine::Task();
            },
            [self](std::shared_ptr<CharacterData> view) -> engine::Task {
                // The detail screen is opened with the group looked up afresh by its id, not with
                // the one held by the cell's data.
                if (!self || !view || !view->UserCharacterGroup()) return {};
                WeaponCellPresenter::OpenCharacterDetail(
                    UserCharacterGroupRepository::FindById(view->UserCharacterGroup()->Id()));
                return {};
            });
    selectedCharacterData_ = std::move(characterData);
    // Remembers who stood in the slot when the screen opened. ShowOkOrRemove compares against this
    // id, and it stays 0 for an empty slot.
    if (selectedCharacterData_)
        defaultMasterCharacterId_ = selectedCharacterData_->MasterCharacterId();
    // The grid's rows stand only once the screen is active: the first fill waits for that.
    refreshPending_ = true;
    return {};
}

engine::Task UnitSelectCharacterPresenter::ViewDidActive() {
    // Opened without the slot's hook (the gallery): an empty unit slot.
    if (!initialized_) Initialize(0, nullptr);
    // Only the first activation after Initialize fills the grid. Becoming active again later
    // leaves the selection as it is.
    if (!refreshPending_) return {};
    refreshPending_ = false;
    return RefreshView();
}

engine::Task UnitSelectCharacterPresenter::RefreshView() {
    Self self(this);
    if (UnitSelectView* view = unitSelectView.Get()) view->SetSortName(unitViewType_);
    // The cursor goes back to the panel before the rows it sits in are refilled.
    if (UnitSelectView* view = unitSelectView.Get())
        if (UnitCursorController* cursor = view->unitCursorController.Get()) {
            cursor->SetActiveCursor(false);
            cursor->GetNode()->SetParent(view->GetNode(), false);
        }
    auto list = CharacterListBuilder::ToSortCharacterDataAsUnitSelect(selectedCharacterData_,
                                                                      unitViewType_);
    UnitGridDataPresenter* grid = unitGridDataPresenter.Get();
    // With no candidates the selection is dropped as well, so a tap on OK finds nothing to place.
    // The grid is still reloaded, with no list, to clear its old rows.
    if (!list || list->empty()) {
        characterDataList_.clear();
        selectedCharacterData_ = nullptr;
        if (grid) grid->ReloadData(std::nullopt);
        if (UnitSelectView* view = unitSelectView.Get()) view->SetData(nullptr);
        SetButtonSprite(okButton.Get(), kDisabledSprite);
        SetEvolutionLook(false);
        co_return;
    }
    // The list is copied here because the original is moved into the grid further down.
    characterDataList_ = *list;
    auto first = characterDataList_.front();
    if (!grid) co_return;
    // Runs once the grid has its rows, as the cursor needs a real cell to sit in. The first
    // candidate becomes the selection, whatever was selected before the refill.
    auto onComplete = [self, first] {
        if (!self) return;
        UnitGridDataPresenter* g = self->unitGridDataPresenter.Get();
        engine::RectTransform* cell = nullptr;
        // The first candidate's cell is slot 0 of the active row that starts at index 0. If none
        // is found, cell stays null: the candidate is still selected, but the cursor isn't placed.
        for (UnitGridCellView* row : g ? g->RowViews() : std::vector<UnitGridCellView*>{})
            if (row->GetNode()->ActiveInHierarchy() && row->StartingIndex() == 0 &&
                !row->rowCellViews.empty() && row->rowCellViews[0])
                cell = row->rowCellViews[0]->GetNode()->GetComponent<engine::RectTransform>();
        self->UpdateView(first, cell);
    };
    co_await grid->ReloadDataAsTask(std::move(list), onComplete);
}

void UnitSelectCharacterPresenter::SetEvolutionLook(bool enabled) {
    evolutionEnabled_ = enabled;
    SetButtonSprite(evolutionButton.Get(), enabled ? kEnabledSprite : kDisabledSprite);
}

// Exactly one of the two buttons shows. If the slot held master id 1004, selecting 1004 offers
// Remove and selecting 1007 offers OK. Without a selection it is OK.
void UnitSelectCharacterPresenter::ShowOkOrRemove() {
    const bool same = selectedCharacterData_ &&
                      selectedCharacterData_->MasterCharacterId() == defaultMasterCharacterId_;
    if (engine::Button* ok = okButton.Get()) ok->GetNode()->SetActive(!same);
    if (engine::Button* remove = removeButton.Get()) remove->GetNode()->SetActive(same);
}

void UnitSelectCharacterPresenter::UpdateView(std::shared_ptr<CharacterData> selection,
                                              engine::RectTransform* cell) {
    // At most one candidate carries the mark, so the search stops at the first one found. The old
    // mark goes before the new one is set, which also works when both are the same candidate.
    for (auto& view : characterDataList_)
        if (view && view->IsSelected()) {
            view->SetIsSelected(false);
            break;
        }
    if (selection) selection->SetIsSelected(true);
    if (UnitSelectView* view = unitSelectView.Get())
        if (UnitCursorController* cursor = view->unitCursorController.Get(); cursor && cell)
            cursor->SetCursor(cell);
    // The parameter is empty after this move, so the mark has to be set above and the lines below
    // read the member.
    selectedCharacterData_ = std::move(selection);
    ShowOkOrRemove();
    SetButtonSprite(okButton.Get(), kEnabledSprite);
    if (UnitSelectView* view = unitSelectView.Get()) view->SetData(selectedCharacterData_);
    SetEvolutionLook(selectedCharacterData_ && selectedCharacterData_->CanEvolution());
    // Comes last, so the visible cells are redrawn with the marks already changed.
    if (UnitGridDataPresenter* grid = unitGridDataPresenter.Get()) grid->RefreshActiceCellViews();
}

engine::Task UnitSelectCharacterPresenter::OnClickCharacterCell(Self self,
                                                                std::shared_ptr<CharacterData> view,
                                                                engine::RectTransform* cell) {
    if (!self || !view) return {};
    // Candidates are compared by the id of their user group, not by pointer. Tapping the one
    // already selected changes nothing; if either has no group, the tap counts as a new selection.
    auto& current = self->selectedCharacterData_;
    if (current && current->UserCharacterGroup() && view->UserCharacterGroup() &&
        current->UserCharacterGroup()->Id() == view->UserCharacterGroup()->Id())
        return {};
    self->UpdateView(std::move(view), cell);
    return {};
}

engine::Task UnitSelectCharacterPresenter::ViewDidCreate() {
    // The fields are bound before the loops start, because each handler reads its button from
    // them.
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&UnitSelectCharacterPresenter::OnClickEvolutionButton);
    SubscribeButtonLoop(&UnitSelectCharacterPresenter::OnClickSortButton);
    SubscribeButtonLoop(&UnitSelectCharacterPresenter::OnClickFilterButton);
    SubscribeButtonLoop(&UnitSelectCharacterPresenter::OnClickOkButton);
    SubscribeButtonLoop(&UnitSelectCharacterPresenter::OnClickRemoveButton);
    return {};
}

engine::Task UnitSelectCharacterPresenter::OnClickEvolutionButton() {
    Self self(this);
    engine::Button* button = evolutionButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    // The presenter may have been destroyed during the animation, so self is tested before any
    // member is used, and from here on members are reached through it.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    auto& selection = self->selectedCharacterData_;
    if (!selection) co_return;
    // The selected object is changed in place, so its mark and the cursor stay right. The cells,
    // the panel and the buttons show values taken from it and are each brought up to date here.
    selection->ExchangeEvolution();
    if (UnitGridDataPresenter* grid = self->unitGridDataPresenter.Get())
        grid->RefreshActiceCellViews();
    if (UnitSelectView* view = self->unitSelectView.Get()) view->SetData(selection);
    self->ShowOkOrRemove();
    self->SetEvolutionLook(selection->CanEvolution());
}

engine::Task UnitSelectCharacterPresenter::OnClickSortButton() {
    return PushPop(Self(this), sortButton.Get(), LevelState::UnitSort);
}
engine::Task UnitSelectCharacterPresenter::OnClickFilterButton() {
    return PushPop(Self(this), filterButton.Get(), LevelState::UnitFilter);
}

engine::Task UnitSelectCharacterPresenter::PushPop(Self self, engine::Button* button,
                                                   LevelState level) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOpen001);
    // The pop-up is given the view type of this slot, so it works on the setting that belongs to
    // the list shown here.
    CharacterGridScreen::PushPopUp(level, self->unitViewType_);
}

engine::Task UnitSelectCharacterPresenter::OnClickOkButton() {
    Self self(this);
    engine::Button* button = okButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // A copy of the pointer, which keeps the character alive through the steps below even if the
    // selection changes.
    auto selection = self->selectedCharacterData_;
    if (!selection || !selection->UserCharacterGroup()) co_return;
    SoundManager::Play(selection->GetJoinPartyVoiceFileName());
    const std::int64_t groupId = selection->UserCharacterGroup()->Id();
    if (auto party = TempUserPartyNormalRepository::SelectedParty()) {
        // The group is taken out of the party before it is placed. With group 12 at position 1 and
        // this slot at 3, position 1 is freed and 3 then gets 12; the other way round, the removal
        // could hit the new place too.
        party->DeleteDuplicationCharacterGroup(groupId);
        party->UpdateUserCharacterGroupByPosition(groupId, self->partyPosition_);
    }
    // This level is popped next, so it is left out of the refresh. Nothing after the await touches
    // the presenter, so self needs no further test.
    co_await Vornex::LevelManager::RefreshAllMainLevelButLast();
    Vornex::LevelManager::PopLevel(false);
}

engine::Task UnitSelectCharacterPresenter::OnClickRemoveButton() {
    Self self(this);
    engine::Button* button = removeButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // Group id 0 stands for an empty slot. Without a selected party nothing is written, but the
    // screen still closes.
    if (auto party = TempUserPartyNormalRepository::SelectedParty())
        party->UpdateUserCharacterGroupByPosition(0, self->partyPosition_);
    co_await Vornex::LevelManager::RefreshAllMainLevel();
    Vornex::LevelManager::PopLevel(false);
}

}  // namespace Tarvik
