/*
 * Shows one owned character in a grid cell and decides what a tap on it does. Initialize stores
 * the row and the selected row, draws through UpdateCell, and starts a tap loop only where taps
 * are wanted. Later the grid switches the cell to another row by id, and the running loop picks
 * that row up at the next tap. The flags isUnitList and isFavourite choose between opening
 * details, changing the favourite and calling the owner's callback. One cursor node is shared by
 * the cells and moves from parent to parent.
 */
#include "game/shell/ui/views/unit/WeaponCellPresenter.h"

#include "engine/core/Node.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/views/unit/FavouriteCharacterChange.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// A missing category or master name becomes empty text, and the separator stays.
std::string Names(const UserCharacterGroupEntity& row) {
    auto master = row.MasterCharacter();
    auto category = row.MasterCharacterCategory();
    return (category ? category->Name().value_or("") : std::string()) + "：" +
           (master ? master->Name().value_or("") : std::string());
}

}  // namespace

// Copies the bound references and the two mode flags only. The row, the selection, the callback
// and the loop count start empty in a clone and are filled in per cell.
WeaponCellPresenter::WeaponCellPresenter(const WeaponCellPresenter& other)
    : TarvikPresenter(other),
      characterImage(other.characterImage),
      attackStyleImage(other.attackStyleImage),
      weaponCellButton(other.weaponCellButton),
      levelText(other.levelText),
      costText(other.costText),
      isInFormationIconObject(other.isInFormationIconObject),
      sameCharacterIconObject(other.sameCharacterIconObject),
      rarityImageObjectList(other.rarityImageObjectList),
      cursor(other.cursor),
      isFavourite(other.isFavourite),
      isUnitList(other.isUnitList) {}

// The cursor is left out on purpose of sharing: remapping applies to the cell's own nodes, while
// the cursor stays the one the template refers to.
void WeaponCellPresenter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(characterImage);
    map.Remap(attackStyleImage);
    map.Remap(weaponCellButton);
    map.Remap(levelText);
    map.Remap(costText);
    map.Remap(isInFormationIconObject);
    map.Remap(sameCharacterIconObject);
    for (auto& mark : rarityImageObjectList) map.Remap(mark);
}

std::string WeaponCellPresenter::QuestionText(const UserCharacterGroupEntity& row) {
    return "<size=25>お気に入りキャラクターを変更します\n\n変更後のお気に入りキャラクター\n" +
           Names(row) + "\n\nよろしいですか？</size>";
}

std::string WeaponCellPresenter::DoneText(const UserCharacterGroupEntity& row) {
    return "お気に入りキャラクターを変更しました\n\n" + Names(row);
}

// Compares character ids, not owned-row ids, so every owned copy of the favourite character
// counts.
bool WeaponCellPresenter::IsFavouriteCharacter() const {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return user && userCharacterGroup_ &&
           user->FavoriteCharaId() == userCharacterGroup_->CharacterId();
}

void WeaponCellPresenter::Initialize(Row row, int index, Row selected) {
    // Binding from the scene nodes may overwrite cursor, so the shared one is saved first and put
    // back afterwards.
    const engine::Ref<engine::RectTransform> sharedCursor = cursor;
    SetFieldsFromSceneNodes();
    if (sharedCursor) cursor = sharedCursor;
    index_ = index;
    selectedUserCharacterGroup_ = std::move(selected);
    userCharacterGroup_ = std::move(row);
    // Remembered so that UpdateUserCharacterGroupId can tell whether the cell really changes; 0
    // stands for no row.
    shownId_ = userCharacterGroup_ ? userCharacterGroup_->Id() : 0;
    UpdateCell();
    PlaceCursor();
    if (!userCharacterGroup_) return;
    // One tap loop at most: a favourite cell reached from the unit screen qualifies twice, and
    // two loops would answer one tap with two dialogs and two requests.
    const bool fromUnitScreen = Vornex::LevelManager::BeforeStateName() == "Unit";
    // Unless the previous state was "Unit", only a favourite-mode cell whose character is not yet
    // the favourite takes taps. isFavourite must therefore be set before Initialize.
    const bool favouriteTakesTaps = isFavourite && !IsFavouriteCharacter();
    if (fromUnitScreen || favouriteTakesTaps) {
        ++tapLoops_;
        StartCoroutine(TapLoop(Self(this)));
    }
}

void WeaponCellPresenter::UpdateUserCharacterGroupId(std::int64_t id) {
    // The same id is not redrawn even if its data changed; call UpdateCell directly for that.
    if (id == shownId_) return;
    shownId_ = id;
    userCharacterGroup_ = UserCharacterGroupRepository::FindById(id);
    UpdateCell();
}

// Moves the cursor here only if this cell's character is the selected one, judged by master id;
// otherwise the cursor stays where it is. If two owned copies match, the one placed last gets it.
void WeaponCellPresenter::PlaceCursor() {
    engine::RectTransform* shared = cursor.Get();
    auto master = userCharacterGroup_ ? userCharacterGroup_->MasterCharacter() : nullptr;
    auto chosen =
        selectedUserCharacterGroup_ ? selectedUserCharacterGroup_->MasterCharacter() : nullptr;
    if (!shared || !master || !chosen || master->Id() != chosen->Id()) return;
    shared->GetNode()->SetParent(GetNode(), false);
    shared->SetAnchoredPosition({0, 0});
}

void WeaponCellPresenter::UpdateCell() {
    ++refreshCount_;
    // Without a row nothing is redrawn, though the refresh has been counted.
    if (!userCharacterGroup_) return;
    const CharacterData view(userCharacterGroup_);
    auto master = view.GetMasterCharacter();
    if (engine::Image* image = attackStyleImage.Get())
        image->SetSprite(UnitGridRowCellView::AttackStyleSpriteOf(view));
    if (engine::Image* image = characterImage.Get())
        image->SetSprite(UnitGridRowCellView::BattleIconSpriteOf(view));
    auto owned = userCharacterGroup_->UserCharacter();
    if (engine::Text* label = levelText.Get()) label->SetText(owned ? owned->LevelToString() : "");
    if (engine::Text* label = costText.Get())
        label->SetText(master ? std::to_string(master->SortieCost()) : "");
    if (engine::Node* mark = isInFormationIconObject.Get()) {
        auto user = UserBasicInfoRepository::GetCurrentUser();
        // One mark with two meanings: in favourite mode it shows the current favourite, by
        // character id; otherwise it shows that this owned row is in some party.
        mark->SetActive(
            isFavourite ? (user && master && user->FavoriteCharaId() == master->Id())
                        : UserPartyNormalRepository::ExistInAllParty(userCharacterGroup_->Id()));
    }
    // Compares categories, so a different character of the selected one's category is marked too.
    // Without a selection the mark keeps its state.
    if (engine::Node* mark = sameCharacterIconObject.Get(); mark && selectedUserCharacterGroup_) {
        auto chosen = selectedUserCharacterGroup_->MasterCharacter();
        mark->SetActive(master && chosen &&
                        master->CharacterCategoryId() == chosen->CharacterCategoryId());
    }
    // After a re-sort the selected character may sit in this cell, so the cursor has to follow it.
    PlaceCursor();
    const int rarity = master ? static_cast<int>(master->RarityId()) : 0;
    // Marks count from 1: rarity 4 lights index 3 alone, and 0 lights none.
    for (std::size_t i = 0; i < rarityImageObjectList.size(); ++i)
        if (engine::Node* mark = rarityImageObjectList[i].Get())
            mark->SetActive(static_cast<int>(i) + 1 == rarity);
}

void WeaponCellPresenter::OnForceClickWeapon() {
    Vornex::ExTrigger::OnForceClick(weaponCellButton.Get());
}

void WeaponCellPresenter::OpenCharacterDetail(const Row& row) {
    auto master = row ? row->MasterCharacter() : nullptr;
    if (!master) return;
    // The album's detail screens, given the owned group; a build without them opens nothing.
    const LevelState state = master->IsUnit() ? LevelState::AlbumDetailCharacter_Unit
                                              : LevelState::AlbumDetailCharacter_Familiar;
    if (LevelConfigFor(state)) ScreenEntrance::PushLevel(state, row->Id());
}

// The mode is chosen in a fixed order: unit list first, then favourite, then the plain grid. The
// unit list ignores long taps, favourite mode treats both kinds alike, and in the plain grid a
// long tap opens the details.
engine::Task WeaponCellPresenter::TapLoop(Self self) {
    while (self) {
        engine::Button* button = self->weaponCellButton.Get();
        if (!button) co_return;
        auto wait =
            Vornex::ExTrigger::OnSingleOrLongClickToYieldInstruction(button, kLongTapSeconds);
        co_await engine::WaitFor(wait);
        if (!self || !wait->HasResult() || !wait->Result()) co_return;
        const bool isLong = wait->Result()->IsLongTap();
        // Held by value, so a dialog or callback keeps working on the tapped row even if the cell
        // is given another one meanwhile.
        Row row = self->userCharacterGroup_;
        if (!row) continue;
        if (self->isUnitList) {
            if (isLong) continue;
            Play(SoundNameEnum::SeOk001);
            OpenCharacterDetail(row);
        } else if (self->isFavourite) {
            co_await Favourite(self, row);
        } else if (isLong) {
            Play(SoundNameEnum::SeOk001);
            OpenCharacterDetail(row);
        } else {
            Play(SoundNameEnum::SeOk001);
            // The cursor moves before the callback runs, so the choice is visible while its task
            // is pending.
            if (engine::RectTransform* shared = self->cursor.Get()) {
                shared->GetNode()->SetParent(self->GetNode(), false);
                shared->SetAnchoredPosition({0, 0});
            }
            if (CellTask onClick = self->OnClickWeaponCell) {
                engine::Task task = onClick(row);
                if (task.Valid()) co_await std::move(task);
            }
        }
    }
}

// Asks, sends the change, confirms and then leaves the level. Each step needs the one before: No,
// a missing master or a failed change ends it with the level still open.
engine::Task WeaponCellPresenter::Favourite(Self self, Row row) {
    Play(SoundNameEnum::SeOk001);
    // Shared with the dialog, which reports its answer through it. Starting at false makes
    // anything but a yes count as no.
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo(kFavouriteTitle, QuestionText(*row), yes);
    // Done before the answer is looked at, so the event system is active on the No path as well.
    Vornex::LevelManager::SetActiveEventSystem(true);
    if (!*yes) co_return;
    auto master = row->MasterCharacter();
    if (!master) co_return;
    auto succeeded = std::make_shared<bool>(false);
    engine::Task change = FavouriteCharacterChange::Change(master->Id(), succeeded);
    if (change.Valid()) co_await std::move(change);
    if (!*succeeded) co_return;
    co_await DialogWait::ShowOk(kFavouriteTitle, DoneText(*row));
    co_await Vornex::LevelManager::PopLevelAsCoroutine(true);
    (void)self;
}

}  // namespace Tarvik
