/*
 * Builds the album's replay pages: one character's episodes, the owned units that lead to them,
 * and the extras. Each page hides its cell template, gathers rows from the repositories and clones
 * one cell per row, once per page. A cell fills its own texts and starts a tap loop; the tap
 * either pushes the episode page or hands a scenario id to AlbumReplay. The tap coroutines hold a
 * Ref to their cell and test it after waiting, since the page can go away meanwhile.
 */
#include "game/album/AlbumEpisodePresenters.h"

#include <algorithm>
#include <string>

#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumPresenter.h"
#include "game/album/AlbumReplay.h"
#include "game/album/api/ReadScenarioHttpClient.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterScenarioEntity.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/CharacterRarityType.h"
#include "game/shell/core/enums/ScenarioCategoryType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlayOk() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
void SetShown(engine::Text* label, bool shown) {
    if (label) label->GetNode()->SetActive(shown);
}
void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A scenario without a user row counts as unread, just like a row not yet marked read.
bool IsUnread(const MasterScenarioEntity& scenario) {
    auto read = scenario.UserScenario();
    return !read || !read->IsRead();
}

// Returns null when the template or the root is missing; the callers then stop their loop, as
// later rows would fail the same way. The clone is switched on here because the pages hide the
// template first.
template <class Cell>
Cell* CloneCell(Cell* original, engine::Node* root, const std::string& name) {
    if (!original || !root) return nullptr;
    Cell* cell = engine::Instantiate(original, root);
    cell->GetNode()->SetName(name);
    cell->GetNode()->SetActive(true);
    return cell;
}

}  // namespace

// ---- episode page ----

std::string AlbumCharacterEpisodeCellPresenter::LockText(int cap) {
    return " Lv" + std::to_string(cap) + "で解放";
}

// Looked up afresh on each call, so the level checks see the current data. Null means no character
// is set or the player does not own it.
std::shared_ptr<UserCharacterGroupEntity> AlbumCharacterEpisodeCellPresenter::OwnedGroup() const {
    return masterCharacter ? UserCharacterGroupRepository::FindByCharacterId(masterCharacter->Id())
                           : nullptr;
}

// The level that opens the second episode, chosen by the rarity of the owned character. 0 stands
// for no cap: the character is not owned, its master row is missing, or its rarity is not listed
// here.
int AlbumCharacterEpisodeCellPresenter::GetMaxLevelValue() const {
    auto group = OwnedGroup();
    auto master = group ? group->MasterCharacter() : nullptr;
    if (!master) return 0;
    switch (master->RarityId()) {
        case CharacterRarityType::Ex:
            return 20;
        case CharacterRarityType::Rare:
            return 30;
        case CharacterRarityType::SuperRare:
            return 40;
        case CharacterRarityType::UltraRare:
            return 50;
        default:
            return 0;
    }
}

bool AlbumCharacterEpisodeCellPresenter::IsMaxLevel() const {
    const int cap = GetMaxLevelValue();
    // Without this test a cap of 0 would count as reached, since any level from 0 up passes the
    // comparison below. With a cap of 30, level 29 is still locked and level 30 is open.
    if (cap == 0) return false;
    auto group = OwnedGroup();
    auto owned = group ? group->UserCharacter() : nullptr;
    return owned && owned->Level() >= cap;
}

void AlbumCharacterEpisodeCellPresenter::Initialize(
    std::shared_ptr<MasterCharacterEntity> character,
    std::shared_ptr<MasterScenarioEntity> scenario, int index) {
    SetFieldsFromSceneNodes();
    masterCharacter = std::move(character);
    masterScenario = std::move(scenario);
    episodeIndex = index;
    if (!masterScenario) return;
    GetNode()->SetActive(true);
    SetShown(lockedObject.Get(), false);
    const std::string name = masterScenario->Name().value_or("");
    SetText(episodeNameText.Get(), name);
    SetText(lockedEpisodeName.Get(), name);
    SetShown(newIcon.Get(), IsUnread(*masterScenario));
    open_ = index != 1;
    // Index 1, the second episode, is the one tied to a level; the others are open from the start.
    // An owned Rare character at level 25 gets the lock text for Lv30, its name, information and
    // new icon are hidden, and lockedObject is shown. At level 30 the information text is filled
    // instead.
    if (index == 1) {
        // A character the player does not own has no level to reach: no level to tell.
        const bool owned = OwnedGroup() != nullptr;
        SetText(lockedLevelCountText.Get(), owned ? LockText(GetMaxLevelValue()) : "");
        SetShown(lockedLevelCountText.Get(), owned);
        open_ = IsMaxLevel();
        if (open_) {
            SetText(episodeInformationText.Get(), masterScenario->Information().value_or(""));
        } else {
            SetShown(episodeInformationText.Get(), false);
            SetShown(episodeNameText.Get(), false);
            SetShown(newIcon.Get(), false);
            SetShown(lockedObject.Get(), true);
        }
    }
    // A locked cell gets no tap loop, so it cannot reach the read request.
    if (open_) SubscribeButtonLoop(&AlbumCharacterEpisodeCellPresenter::OnClickCell);
}

engine::Task AlbumCharacterEpisodeCellPresenter::OnClickCell() {
    engine::Ref<AlbumCharacterEpisodeCellPresenter> self(this);
    engine::Button* button = cellButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button) || !self->masterScenario) co_return;
    PlayOk();
    // The id and type are copied out before the request, so nothing after that wait needs the cell
    // to exist.
    const std::int64_t scenarioId = self->masterScenario->Id();
    // The first episode, index 0, is played as type 1 and any later one as type 2.
    const int type = self->episodeIndex == 0 ? 1 : 2;
    auto client = std::make_shared<ReadScenarioHttpClient>(scenarioId);
    // The flag lives in shared memory so that copies of the callback and this coroutine see the
    // same value.
    auto read = std::make_shared<bool>(false);
    TarvikHttpClient::Callback onSuccess = [read](auto) -> engine::Task {
        *read = true;
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
    // A refused call plays nothing; the cell waits for the next tap.
    if (!*read) co_return;
    co_await AlbumReplay::JumpToScenarioScene(scenarioId, type);
}

void AlbumCharacterSelectPresenter::Initialize(std::shared_ptr<MasterCharacterEntity> character,
                                               bool fromDetail) {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    masterCharacter = std::move(character);
    SetText(characterNameText.Get(),
            masterCharacter ? masterCharacter->Name().value_or("") : std::string());
    CreateContents();
    if (!fromDetail || !masterCharacter) return;
    if (engine::Node* root = characterRoot.Get()) {
        // Clears the old picture before the new one is placed. The loop ends because
        // DestroyImmediate removes the child at once; a delayed destroy would leave ChildCount
        // unchanged and loop forever.
        while (root->ChildCount() > 0)
            engine::DestroyImmediate(root->GetChild(root->ChildCount() - 1));
        AlbumPresenter::PlaceCharacterPicture(root, masterCharacter->Id());
    }
}

void AlbumCharacterSelectPresenter::CreateContents() {
    AlbumCharacterEpisodeCellPresenter* original = episodeCellTemplate.Get();
    if (original) original->GetNode()->SetActive(false);
    masterScenarioList.clear();
    if (!masterCharacter) return;
    // The order given by ReleasedBy is kept after the filter, and it matters: the position in this
    // list decides which episode is locked by level.
    for (const auto& row : AlbumReplay::ReleasedBy(masterCharacter->Id()))
        if (row->CategoryId() == ScenarioCategoryType::Character) masterScenarioList.push_back(row);
    for (std::size_t i = 0; i < masterScenarioList.size(); ++i) {
        // Node names count from 1 while the index passed to the cell counts from 0, so episode_2
        // is the cell with index 1.
        auto* cell = CloneCell(original, contentRoot.Get(), "episode_" + std::to_string(i + 1));
        if (!cell) break;
        cell->Initialize(masterCharacter, masterScenarioList[i], static_cast<int>(i));
        cells_.emplace_back(cell);
    }
    // Only an owned character with an episode features behind the page.
    if (!masterScenarioList.empty() && masterScenarioList.front()->CharacterId() != 0 &&
        UserCharacterGroupRepository::FindByCharacterId(masterCharacter->Id()))
        AlbumCharacterChanger::ChangeCharacterImage(masterScenarioList.front()->CharacterId());
}

engine::Task AlbumCharacterSelectPresenter::InitializeOn(Vornex::LevelData& level,
                                                         std::int64_t characterId) {
    // An unknown id gives a null character, which Initialize turns into a page with an empty name
    // and no cells.
    if (auto* page = level.FindPresenter<AlbumCharacterSelectPresenter>())
        page->Initialize(MasterCharacterRepository::FindById(characterId), true);
    return {};
}

// ---- the owned units leading to their episodes ----

void AlbumCharacterListCellPresenter::Initialize(std::shared_ptr<MasterCharacterEntity> character) {
    SetFieldsFromSceneNodes();
    masterCharacter = std::move(character);
    if (!masterCharacter) return;
    GetNode()->SetActive(true);
    auto group = UserCharacterGroupRepository::FindByCharacterId(masterCharacter->Id());
    auto owned = group ? group->UserCharacter() : nullptr;
    // Level 1 is shown when the character or its level row is not found among the user's.
    SetText(levelText.Get(), "Lv " + (owned ? owned->LevelToString() : std::string("1")));
    if (engine::Image* icon = characterIconImage.Get())
        icon->SetSprite(UnitIcons::DrawnSpriteName(
            masterCharacter->LoadBattleIconSprite(AssetBundleCategoryType::Album),
            "Icon/chara_" + std::to_string(masterCharacter->Id())));
    if (engine::Image* style = classIcon.Get(); style && group)
        UnitGridRowCellView::ShowAttackStyle(style, CharacterData(group));
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&AlbumCharacterListCellPresenter::OnClickCell);
}

engine::Task AlbumCharacterListCellPresenter::OnClickCell() {
    engine::Ref<AlbumCharacterListCellPresenter> self(this);
    engine::Button* button = characterIconButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button) || !self->masterCharacter) co_return;
    PlayOk();
    const std::int64_t characterId = self->masterCharacter->Id();
    // The hook is set before the push so that it is in place when the new level loads. It captures
    // the id by value and not the cell, which may be gone by then.
    Vornex::LevelManager::OnViewDidLoad([characterId](Vornex::LevelData& level) {
        return AlbumCharacterSelectPresenter::InitializeOn(level, characterId);
    });
    co_await Vornex::LevelManager::PushLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumCharacterSelect), true);
}

void AlbumCharacterEpisodeListPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    AlbumCharacterListCellPresenter* original = characterCellTemplate.Get();
    if (original) original->GetNode()->SetActive(false);
    std::vector<std::shared_ptr<MasterCharacterEntity>> units;
    // Groups that are null or lack a master row are skipped, so the sort below can read Id()
    // without a check.
    if (auto groups = UserCharacterGroupRepository::FindAllUnit())
        for (const auto& group : *groups)
            if (auto master = group ? group->MasterCharacter() : nullptr) units.push_back(master);
    std::stable_sort(units.begin(), units.end(),
                     [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    for (const auto& unit : units) {
        auto* cell = CloneCell(original, contentRoot.Get(), "unit_" + std::to_string(unit->Id()));
        if (!cell) break;
        cell->Initialize(unit);
        cells_.emplace_back(cell);
    }
}

engine::Task AlbumCharacterEpisodeListPresenter::ViewDidLoad() {
    Initialize();
    return {};
}

engine::Task AlbumCharacterEpisodeListPresenter::ViewWillActive() {
    // Runs each time this page is about to become active, not just at load, because an episode
    // page opened from it may have changed the featured character.
    AlbumCharacterChanger::ChangeDefaultCharacterImage();
    return {};
}

// ---- extras ----

void AlbumExtraCellPresenter::Initialize(std::shared_ptr<MasterScenarioEntity> scenario) {
    SetFieldsFromSceneNodes();
    masterScenario = std::move(scenario);
    if (!masterScenario) return;
    GetNode()->SetActive(true);
    SetText(eventNumberText.Get(), masterScenario->Information().value_or(""));
    SetText(eventNameText.Get(), masterScenario->Name().value_or(""));
    SetShown(newIcon.Get(), IsUnread(*masterScenario));
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&AlbumExtraCellPresenter::OnClickCell);
}

// Unlike the episode cell, this sends no read request of its own before the jump, and the type is
// 1 for each extra.
engine::Task AlbumExtraCellPresenter::OnClickCell() {
    engine::Ref<AlbumExtraCellPresenter> self(this);
    engine::Button* button = cellButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button) || !self->masterScenario) co_return;
    PlayOk();
    co_await AlbumReplay::JumpToScenarioScene(self->masterScenario->Id(), 1);
}

void AlbumExtraSelectPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    if (initialized_) return;
    initialized_ = true;
    AlbumExtraCellPresenter* original = extraCellTemplate.Get();
    if (original) original->GetNode()->SetActive(false);
    // The list starts from the user's scenario rows, so an extra without such a row does not
    // appear. Rows whose master is missing or of another category are passed over, and the rest
    // keep the repository's order.
    for (const auto& row : UserScenarioRepository::FindAll()) {
        auto master = row ? MasterScenarioRepository::FindById(row->ScenarioId()) : nullptr;
        if (!master || master->CategoryId() != ScenarioCategoryType::Beacon) continue;
        auto* cell =
            CloneCell(original, contentRoot.Get(), "extra_" + std::to_string(master->Id()));
        if (!cell) break;
        cell->Initialize(master);
        cells_.emplace_back(cell);
    }
}

engine::Task AlbumExtraSelectPresenter::ViewDidLoad() {
    Initialize();
    return {};
}

}  // namespace Tarvik
