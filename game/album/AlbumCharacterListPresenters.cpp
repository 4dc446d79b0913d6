/*
 * Fills the three album grids and turns taps on their icons into seen marks and detail screens. A
 * page's Initialize clears the temporary mark table, lists the profiles of its kind and clones one
 * icon per profile; the icon looks its character up in the user's data and draws itself known or
 * blank. A tap on a known icon goes through IconTap to the page's handler, which stores a mark and
 * pushes a detail screen. The marks wait in TempUserSelectedAlbumRepository, shared by the pages,
 * until the back button or the unload hook sends them and empties the table.
 */
#include "game/album/AlbumCharacterListPresenters.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/album/api/ConfirmAlbumHttpClient.h"
#include "game/data/local/TempUserSelectedAlbumRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/SelectedAlbumType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

constexpr const char* kBlankSprite = "Kit/panel_dark";

void PlayOk() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Flattens the Ref fields of an icon class into raw pointers, so one set of drawing functions
// serves all three icon classes. The pointers are used within the current call and not kept.
template <class Icon>
AlbumIconParts PartsOf(Icon& icon) {
    AlbumIconParts parts;
    parts.characterIconImage = icon.characterIconImage.Get();
    parts.characterIconButton = icon.characterIconButton.Get();
    parts.newMark = icon.newMark.Get();
    parts.classIcon = icon.classIcon.Get();
    parts.textEtc = icon.textEtc.Get();
    parts.questionMark = icon.questionMark.Get();
    for (const auto& mark : icon.rarityList) parts.rarityList.push_back(mark.Get());
    // The enemy icon has no textCost member; the requires test drops this line for it and leaves
    // parts.textCost null, which the drawing steps check.
    if constexpr (requires { icon.textCost; }) parts.textCost = icon.textCost.Get();
    return parts;
}

// A character nobody has met: the blank question icon, no marks.
void ShowBlank(const AlbumIconParts& parts) {
    for (engine::Node* mark : parts.rarityList) SetShown(mark, false);
    if (engine::Image* image = parts.characterIconImage) {
        auto blank = MasterCharacterEntity::LoadQuestionBrankSprite();
        image->SetSprite(UnitIcons::DrawnSpriteName(blank, kBlankSprite));
    }
    SetShown(parts.questionMark, true);
    SetShown(parts.newMark, false);
    SetShown(parts.classIcon ? parts.classIcon->GetNode() : nullptr, false);
    // The texts are emptied while their nodes stay as they are, so ShowOwned brings them back by
    // setting new text.
    if (parts.textEtc) parts.textEtc->SetText("");
    if (parts.textCost) parts.textCost->SetText("");
}

// The known icon's picture and class mark, shared by owned and met characters.
void ShowPicture(const AlbumIconParts& parts, const MasterCharacterEntity& master) {
    SetShown(parts.questionMark, false);
    if (engine::Image* image = parts.characterIconImage)
        image->SetSprite(
            UnitIcons::DrawnSpriteName(master.LoadBattleIconSprite(AssetBundleCategoryType::Album),
                                       "Icon/chara_" + std::to_string(master.Id())));
    if (engine::Image* style = parts.classIcon) style->GetNode()->SetActive(true);
}

// An owned unit or familiar: picture, class, level, cost, rarity and the new mark.
void ShowOwned(const AlbumIconParts& parts, const std::shared_ptr<UserCharacterGroupEntity>& group,
               const MasterCharacterEntity& master) {
    ShowPicture(parts, master);
    if (engine::Image* style = parts.classIcon)
        UnitGridRowCellView::ShowAttackStyle(style, CharacterData(group));
    if (engine::Text* level = parts.textEtc) {
        auto owned = group->UserCharacter();
        level->SetText(owned ? owned->LevelToString() : std::string());
    }
    if (engine::Text* cost = parts.textCost)
        cost->SetText("Cost" + std::to_string(master.SortieCost()));
    SetShown(parts.newMark, !UserCharacterAlbumRepository::IsSeenByCharacterId(master.Id()));
    // The marks are alternatives, not stars to be filled up: the one at index rarity - 1 is shown
    // and the others are hidden. Rarity 3 shows rarityList[2]; a value of 0 or one beyond the list
    // shows none.
    const int rarity = static_cast<int>(master.RarityId());
    for (std::size_t i = 0; i < parts.rarityList.size(); ++i)
        SetShown(parts.rarityList[i], static_cast<int>(i) + 1 == rarity);
}

// Waits for one tap on an icon, then hands the icon's stored row to the page's handler. The two
// member pointers pick the handler and the row, so group icons and enemy icons share this
// coroutine. The arguments are taken by value because they must outlive the OnClickIcon call that
// passes them.
template <class Icon, class Row, class Handler>
engine::Task IconTap(engine::Ref<Icon> self, engine::Button* button, Handler Icon::*handler,
                     std::shared_ptr<Row> Icon::*row) {
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    // The icon may be destroyed during the wait, so self is tested before any member is touched. A
    // button that is not the tap target is ignored as well.
    if (!self || !TarvikPresenter::IsTapTarget(button)) co_return;
    PlayOk();
    SetShown(self->newMark.Get(), false);
    // Handler and row are copied to locals first, so the awaited step does not depend on the icon
    // still existing.
    Handler callback = (*self).*handler;
    std::shared_ptr<Row> value = (*self).*row;
    if (callback) {
        engine::Task step = callback(std::move(value));
        // A handler with nothing to wait for returns an empty task, which must not be awaited.
        if (step.Valid()) co_await std::move(step);
    }
}

// Pushes a detail screen by its entrance; a screen this build lacks is said once, not pushed.
void PushDetail(LevelState state, std::int64_t argument) {
    if (!LevelConfigFor(state)) {
        engine::Log::Warning("album: the detail screen \"" + std::string(ToString(state)) +
                             "\" is not registered");
        return;
    }
    ScreenEntrance::PushLevel(state, argument);
}

// The profiles of a list in id order (stable): each character id with its master row (null
// for a profile naming a character the master lacks).
using Listed = std::vector<std::pair<std::int64_t, std::shared_ptr<MasterCharacterEntity>>>;
// Sorting works on a copied vector of pointers, so the repository's list keeps its order. No list
// at all gives an empty result, and so an empty grid. Profiles with ids 30, 10 and 20 come out as
// 10, 20, 30, whatever their character ids are.
Listed ListedCharacters(const std::optional<MasterCharacterProfileRepository::RowList>& profiles) {
    std::vector<std::shared_ptr<MasterCharacterProfileEntity>> ordered;
    if (profiles) ordered.assign(profiles->begin(), profiles->end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    Listed characters;
    for (const auto& profile : ordered)
        characters.emplace_back(profile->CharacterId(),
                                MasterCharacterRepository::FindById(profile->CharacterId()));
    return characters;
}

// Clones the template under the grid once per listed character, in order.
template <class Icon, class Bind>
void FillGrid(Icon* original, engine::Node* grid, const Listed& characters,
              std::vector<engine::Ref<Icon>>& icons, Bind bind) {
    if (!original || !grid) return;
    for (const auto& [characterId, master] : characters) {
        Icon* icon = engine::Instantiate(original, grid);
        icon->GetNode()->SetActive(true);
        icon->GetNode()->SetName("icon_" + std::to_string(characterId));
        // Initialize may start the icon's tap loop before bind sets the handler. That order works
        // because IconTap reads the handler after the tap, not when the loop starts.
        icon->Initialize(master);
        bind(*icon);
        icons.emplace_back(icon);
    }
}

// Common drawing for unit and familiar icons. The result becomes the icon's known_: false means
// the blank face was drawn and the caller starts no tap loop.
template <class Icon>
bool InitializeOwnedIcon(Icon& icon, const std::shared_ptr<MasterCharacterEntity>& master) {
    const AlbumIconParts parts = PartsOf(icon);
    if (!master) {
        // A profile naming a character the master lacks: blank, as one never met.
        ShowBlank(parts);
        return false;
    }
    icon.userCharacterGroup = UserCharacterGroupRepository::FindByCharacterId(master->Id());
    if (!icon.userCharacterGroup) {
        ShowBlank(parts);
        return false;
    }
    ShowOwned(parts, icon.userCharacterGroup, *master);
    return true;
}

}  // namespace

// ---- icons ----

void AlbumUnitCharacterIconPresenter::Initialize(std::shared_ptr<MasterCharacterEntity> master) {
    SetFieldsFromSceneNodes();
    known_ = InitializeOwnedIcon(*this, master);
    // A blank icon gets no tap loop. looping_ keeps a repeated Initialize from adding a second
    // loop, which would answer one tap twice.
    if (!known_ || looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&AlbumUnitCharacterIconPresenter::OnClickIcon);
}

engine::Task AlbumUnitCharacterIconPresenter::OnClickIcon() {
    return IconTap(engine::Ref<AlbumUnitCharacterIconPresenter>(this), characterIconButton.Get(),
                   &AlbumUnitCharacterIconPresenter::onClickCell,
                   &AlbumUnitCharacterIconPresenter::userCharacterGroup);
}

void AlbumFamiliarCharacterIconPresenter::Initialize(
    std::shared_ptr<MasterCharacterEntity> master) {
    SetFieldsFromSceneNodes();
    known_ = InitializeOwnedIcon(*this, master);
    if (!known_ || looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&AlbumFamiliarCharacterIconPresenter::OnClickIcon);
}

engine::Task AlbumFamiliarCharacterIconPresenter::OnClickIcon() {
    return IconTap(engine::Ref<AlbumFamiliarCharacterIconPresenter>(this),
                   characterIconButton.Get(), &AlbumFamiliarCharacterIconPresenter::onClickCell,
                   &AlbumFamiliarCharacterIconPresenter::userCharacterGroup);
}

// Enemies count as known by being met, not owned, so this does not go through InitializeOwnedIcon:
// there is no character group to draw a level or cost from.
void AlbumEnemyCharacterIconPresenter::Initialize(std::shared_ptr<MasterCharacterEntity> master) {
    SetFieldsFromSceneNodes();
    const AlbumIconParts parts = PartsOf(*this);
    if (!master) {
        ShowBlank(parts);
        return;
    }
    // Two lookups decide it: from the character to its enemy master row, then on to the user's
    // album row. A miss in either leaves userEnemyAlbum null and the icon blank.
    auto enemy = MasterEnemyRepository::FindByCharacterId(master->Id());
    userEnemyAlbum =
        enemy ? UserEnemyAlbumRepository::FindByEnemyId(enemy->CharacterId()) : nullptr;
    known_ = userEnemyAlbum != nullptr;
    if (!known_) {
        ShowBlank(parts);
        return;
    }
    ShowPicture(parts, *master);
    if (engine::Image* style = parts.classIcon)
        style->SetSprite(UnitIcons::DrawnSpriteName(master->AttackStyleIconSprite(),
                                                    UnitGridRowCellView::kStyleDiscSprite));
    SetShown(parts.textEtc ? parts.textEtc->GetNode() : nullptr, false);
    SetShown(parts.newMark, !UserEnemyAlbumRepository::IsSeenByCharacterId(master->Id()));
    if (!looping_) {
        looping_ = true;
        SubscribeButtonLoop(&AlbumEnemyCharacterIconPresenter::OnClickIcon);
    }
}

engine::Task AlbumEnemyCharacterIconPresenter::OnClickIcon() {
    return IconTap(engine::Ref<AlbumEnemyCharacterIconPresenter>(this), characterIconButton.Get(),
                   &AlbumEnemyCharacterIconPresenter::onClickEnemyCell,
                   &AlbumEnemyCharacterIconPresenter::userEnemyAlbum);
}

// ---- seen marks ----

void AlbumCharacterListRules::MarkCharacterSeen(AlbumType type, std::int64_t masterCharacterId) {
    if (!UserCharacterAlbumRepository::FindByCharacterId(masterCharacterId)) return;
    auto mark = std::make_shared<TempUserSelectedAlbumEntity>();
    // The cast carries the number over unchanged, so the AlbumType and SelectedAlbumType values
    // for units and familiars must stay equal.
    mark->SetAlbumTypeAndAlbumId(static_cast<SelectedAlbumType>(type), masterCharacterId);
    TempUserSelectedAlbumRepository::SafeInsert(mark);
}

// Enemy marks hold the enemy id, while unit and familiar marks hold the master character id; the
// album type stored beside the id tells them apart.
void AlbumCharacterListRules::MarkEnemySeen(std::int64_t enemyId) {
    if (!UserEnemyAlbumRepository::FindByEnemyId(enemyId)) return;
    auto mark = std::make_shared<TempUserSelectedAlbumEntity>();
    mark->SetAlbumTypeAndAlbumId(SelectedAlbumType::Enemy, enemyId);
    TempUserSelectedAlbumRepository::SafeInsert(mark);
}

std::optional<std::vector<std::int64_t>> AlbumCharacterListRules::MarkedAlbumIds(AlbumType type) {
    switch (type) {
        case AlbumType::Unit:
            return TempUserSelectedAlbumRepository::FindAllUnitAlbumId();
        case AlbumType::Familiar:
            return TempUserSelectedAlbumRepository::FindAllFamiliarAlbumId();
        case AlbumType::Enemy:
            return TempUserSelectedAlbumRepository::FindAllEnemyAlbumId();
    }
    return std::nullopt;
}

engine::Task AlbumCharacterListRules::ConfirmAndClear(AlbumType type) {
    if (TempUserSelectedAlbumRepository::FindAll().empty()) co_return;
    // The test above looks at marks of all types, this one at the given type alone. Without ids
    // the request is skipped, and the table is still cleared.
    if (auto ids = MarkedAlbumIds(type)) {
        auto client =
            std::make_shared<ConfirmAlbumHttpClient>(static_cast<std::int32_t>(type), *ids);
        TarvikHttpClient::Callback onSuccess = [](auto) -> engine::Task { return {}; };
        co_await client->CallRetryAPI(onSuccess);
    }
    TempUserSelectedAlbumRepository::DeleteAll();
}

void AlbumCharacterListRules::ConfirmOnUnload(AlbumType type) {
    if (TempUserSelectedAlbumRepository::FindAll().empty()) return;
    // The ids are read before DeleteAll, which would otherwise leave nothing to send. Clearing the
    // table right away also keeps a later call from sending the same marks again.
    auto ids = MarkedAlbumIds(type);
    TempUserSelectedAlbumRepository::DeleteAll();
    if (!ids) return;
    auto client = std::make_shared<ConfirmAlbumHttpClient>(static_cast<std::int32_t>(type), *ids);
    if (!Vornex::LevelManager::Get().IsStarted()) return;
    Vornex::LevelManager::Get().StartCoroutine(client->CallRetryAPI());
}

// ---- pages ----

namespace {

engine::Task BackOut(AlbumType type) {
    engine::Task confirm = AlbumCharacterListRules::ConfirmAndClear(type);
    // The request finishes before the page is popped. Because it also empties the table,
    // ConfirmOnUnload returns at its first test when the page then unloads, and the marks are not
    // sent twice.
    co_await std::move(confirm);
    co_await Vornex::LevelManager::PopLevelAsCoroutine(true);
}

}  // namespace

void AlbumUnitCharacterListPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    // The category page and ViewDidLoad may both call this; the flag stops the second call from
    // cloning the icons again and from deleting marks already made.
    if (initialized_) return;
    initialized_ = true;
    // A visit starts with an empty table, so marks left from an earlier one are not sent with it.
    TempUserSelectedAlbumRepository::DeleteAll();
    // The icons' handlers hold a Ref instead of a bare this, and return an empty task once the
    // page is gone.
    engine::Ref<AlbumUnitCharacterListPresenter> self(this);
    FillGrid(albumUnitCharacterIcon.Get(), iconGrid.Get(),
             ListedCharacters(MasterCharacterProfileRepository::FindAllUnit()), icons_,
             [self](AlbumUnitCharacterIconPresenter& icon) {
                 icon.onClickCell = [self](std::shared_ptr<UserCharacterGroupEntity> group) {
                     return self ? self->OnClickCharacterCell(std::move(group)) : engine::Task();
                 };
             });
}

engine::Task AlbumUnitCharacterListPresenter::ViewDidLoad() {
    Initialize();
    return {};
}

engine::Task AlbumUnitCharacterListPresenter::ViewWillUnload() {
    AlbumCharacterListRules::ConfirmOnUnload(AlbumType::Unit);
    return {};
}

// Two different ids leave this method. For a group with Id 7 and CharacterId 1203, the seen mark
// stores 1203 while the detail screen receives 7. The mark is stored first, so it stands even if
// PushDetail finds no registered screen.
engine::Task AlbumUnitCharacterListPresenter::OnClickCharacterCell(
    std::shared_ptr<UserCharacterGroupEntity> group) {
    if (!group) return {};
    AlbumCharacterListRules::MarkCharacterSeen(AlbumType::Unit, group->CharacterId());
    PushDetail(LevelState::AlbumDetailCharacter_Unit, group->Id());
    return {};
}

engine::Task AlbumUnitCharacterListPresenter::OnClickBackButton() {
    return BackOut(AlbumType::Unit);
}

void AlbumFamiliarCharacterListPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    TempUserSelectedAlbumRepository::DeleteAll();
    engine::Ref<AlbumFamiliarCharacterListPresenter> self(this);
    // Familiars and artifacts come from one query, and taps on either are stored and sent under
    // AlbumType::Familiar.
    FillGrid(albumFamiliarCharacterIcon.Get(), iconGrid.Get(),
             ListedCharacters(MasterCharacterProfileRepository::FindAllFamiliarAndArtifact()),
             icons_, [self](AlbumFamiliarCharacterIconPresenter& icon) {
                 icon.onClickCell = [self](std::shared_ptr<UserCharacterGroupEntity> group) {
                     return self ? self->OnClickCharacterCell(std::move(group)) : engine::Task();
                 };
             });
}

engine::Task AlbumFamiliarCharacterListPresenter::ViewDidLoad() {
    Initialize();
    return {};
}

engine::Task AlbumFamiliarCharacterListPresenter::ViewWillUnload() {
    AlbumCharacterListRules::ConfirmOnUnload(AlbumType::Familiar);
    return {};
}

engine::Task AlbumFamiliarCharacterListPresenter::OnClickCharacterCell(
    std::shared_ptr<UserCharacterGroupEntity> group) {
    if (!group) return {};
    AlbumCharacterListRules::MarkCharacterSeen(AlbumType::Familiar, group->CharacterId());
    PushDetail(LevelState::AlbumDetailCharacter_Familiar, group->Id());
    return {};
}

engine::Task AlbumFamiliarCharacterListPresenter::OnClickBackButton() {
    return BackOut(AlbumType::Familiar);
}

void AlbumEnemyCharacterListPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    TempUserSelectedAlbumRepository::DeleteAll();
    engine::Ref<AlbumEnemyCharacterListPresenter> self(this);
    FillGrid(albumEnemyCharacterIcon.Get(), iconGrid.Get(),
             ListedCharacters(MasterCharacterProfileRepository::FindAllEnemy()), icons_,
             [self](AlbumEnemyCharacterIconPresenter& icon) {
                 icon.onClickEnemyCell = [self](std::shared_ptr<UserEnemyAlbumEntity> row) {
                     return self ? self->OnClickEnemyCell(std::move(row)) : engine::Task();
                 };
             });
}

engine::Task AlbumEnemyCharacterListPresenter::ViewDidLoad() {
    Initialize();
    return {};
}

engine::Task AlbumEnemyCharacterListPresenter::ViewWillUnload() {
    AlbumCharacterListRules::ConfirmOnUnload(AlbumType::Enemy);
    return {};
}

engine::Task AlbumEnemyCharacterListPresenter::OnClickEnemyCell(
    std::shared_ptr<UserEnemyAlbumEntity> row) {
    if (!row) return {};
    // The mark takes the enemy id, the detail screen the id of the album row; the two must not be
    // swapped.
    AlbumCharacterListRules::MarkEnemySeen(row->EnemyId());
    PushDetail(LevelState::AlbumDetailCharacter_Enemy, row->Id());
    return {};
}

engine::Task AlbumEnemyCharacterListPresenter::OnClickBackButton() {
    return BackOut(AlbumType::Enemy);
}

}  // namespace Tarvik
