/*
 * Draws one mission row and keeps its buttons in step with the player's data. Initialize binds the
 * scene fields, draws the mission through UpdateCell and starts the receive loop; from then on
 * Update compares the player's row with the flags it saved on the previous frame. Rows made with a
 * normal tab also get a change loop, which Update starts and stops. Both loops are static
 * coroutines that hold the row by reference handle, so they can notice when it has gone while they
 * were waiting.
 */
#include "game/home/mission/MissionCellPresenter.h"

#include <algorithm>
#include <string>

#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/home/mission/MissionProgressCounters.h"
#include "game/home/mission/MissionTabPresenters.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// An unset reference is skipped, because the scene fields are declared optional. A node is
// switched directly, a component through the node it sits on.
template <class C>
void Show(const engine::Ref<C>& ref, bool active) {
    if (!ref) return;
    if constexpr (std::is_same_v<C, engine::Node>)
        ref->SetActive(active);
    else
        ref->GetNode()->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Picks one counter out of the mission's common record with the given reader; a mission without a
// record counts 0.
template <class Read>
std::int32_t CommonRecord(std::int64_t missionId, Read read) {
    auto row = UserMissionRecordCommonRepository::FindByMissionId(missionId);
    return row ? static_cast<std::int32_t>(read(*row)) : 0;
}

}  // namespace

// Counts kept per mission are asked for by the mission's id, while counts about one quest,
// character or enemy are asked for by Option1. TargetOf must read the matching option, or the
// gauge would compare unrelated numbers.
std::int32_t MissionCellPresenter::CurrentOf(const MasterMissionEntity& m) {
    using C = MissionProgressCounters;
    using T = MissionAchievementType;
    switch (m.AchievementTypeId()) {
        case T::UserRank:
            return C::UserRank();
        case T::ClearTutorial:
            // TargetOf also gives 1 for this type, so such a mission shows as 1 / 1.
            return 1;
        case T::StageClearTotalCount:
            return C::QuestClearByMission(m.Id());
        case T::QuestStageClearCount:
            return C::QuestClearByQuest(m.Option1());
        case T::GetCharacter:
            return C::OwnsCharacter(m.Option1()) ? 1 : 0;
        case T::CharacterLibraryCount:
            return CommonRecord(m.Id(), [](auto& r) { return r.UnitAlbumNum(); });
        case T::FamiliarLibraryCount:
            return CommonRecord(m.Id(), [](auto& r) { return r.FamiliarAlbumNum(); });
        case T::EnemyLibraryCount:
            return CommonRecord(m.Id(), [](auto& r) { return r.EnemyAlbumNum(); });
        case T::ScenarioLibraryCount:
            return C::AlbumSum(m.Id());
        case T::CharacterSortieCount:
            return C::CharacterSortie(m.Option1());
        case T::CharacterCategorySortieCount:
            return C::CharacterCategorySortie(m.Option1());
        case T::EnemyDeathCount:
            return C::EnemyCrush(m.Option1());
        case T::ArenaPlayCount:
            return C::ArenaPlay(m.Id());
        case T::ArenaVictoryCount:
            return C::ArenaWin(m.Id());
        default:
            return 0;
    }
}

std::int32_t MissionCellPresenter::TargetOf(const MasterMissionEntity& m) {
    using T = MissionAchievementType;
    switch (m.AchievementTypeId()) {
        case T::ClearTutorial:
        case T::GetCharacter:
            return 1;
        // For these types Option1 already says what is counted, so the target sits in Option2.
        // With Option1 = 7 and Option2 = 30, an EnemyDeathCount mission compares EnemyCrush(7)
        // with 30.
        case T::QuestStageClearCount:
        case T::CharacterSortieCount:
        case T::CharacterCategorySortieCount:
        case T::EnemyDeathCount:
            return m.Option2();
        // Nothing in particular has to be picked out for these types, so Option1 is itself the
        // target.
        case T::UserRank:
        case T::StageClearTotalCount:
        case T::CharacterLibraryCount:
        case T::FamiliarLibraryCount:
        case T::EnemyLibraryCount:
        case T::ScenarioLibraryCount:
        case T::ArenaRanking:
        case T::ArenaPlayCount:
        case T::ArenaVictoryCount:
        case T::MultiPlayCount:
            return m.Option1();
        default:
            return 1;
    }
}

void MissionCellPresenter::Bind() {
    // Initialize calls this on each run; the flag keeps the scene lookup to the first one.
    if (bound_) return;
    SetFieldsFromSceneNodes();
    bound_ = true;
}

// Looks the row up again on each call, so Update sees a replaced row. The result is never null and
// can be dereferenced without a test.
std::shared_ptr<UserMissionEntity> MissionCellPresenter::UserMission() const {
    if (masterMission)
        if (auto row = UserMissionRepository::FindByMissionId(masterMission->Id())) return row;
    return std::make_shared<UserMissionEntity>();
}

void MissionCellPresenter::Initialize(std::shared_ptr<MasterMissionEntity> mission,
                                      MissionNormalPresenter* normalTab) {
    missionNormalPresenter = engine::Ref<MissionNormalPresenter>(normalTab);
    // Set before the shared Initialize runs; without this flag Update stops short of the change
    // button handling.
    watchesChange_ = true;
    Initialize(std::move(mission));
}

void MissionCellPresenter::Initialize(std::shared_ptr<MasterMissionEntity> mission) {
    // Binding comes first, since the Show calls and UpdateCell below work on the bound fields.
    Bind();
    masterMission = std::move(mission);
    Show(receiveButton, false);
    const auto category = masterMission ? masterMission->CategoryId() : MissionCategoryType::Normal;
    Show(changeButton,
         category == MissionCategoryType::Normal || category == MissionCategoryType::Monthly);
    masterMissionIdRP = masterMission ? masterMission->Id() : 0;
    UpdateCell();
    // Update does nothing until this is set, so it cannot touch the marks before the row has been
    // drawn.
    watching_ = true;
    if (receiveButton) receiveStream = StartCoroutine(ReceiveLoop(Self(this)));
}

void MissionCellPresenter::UpdateCell() {
    if (!masterMission) return;
    const auto& m = *masterMission;
    SetText(missionNameText, m.Name().value_or(""));
    const std::int32_t current = CurrentOf(m);
    const std::int32_t target = TargetOf(m);
    // The division is done in floats, so 3 of 4 gives 0.75; a target of 0 is drawn as full instead
    // of dividing by it.
    if (progressGauge)
        progressGauge->SetFillAmount(
            target != 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f);
    // The shown progress stops at the target: 12 of 10 reads 10 / 10. The inner max keeps the
    // upper bound from falling below 0, which std::clamp requires.
    SetText(progressText, std::to_string(std::clamp(current, 0, std::max(target, 0))) + " / " +
                              std::to_string(target));
    SetText(conditionText, "条件：" + m.Description().value_or(""));
    const std::string quantity = std::to_string(m.RewardQuantity());
    const std::string id = std::to_string(m.RelationMasterId());
    if (m.RelationTypeId() == RelationType::Item) {
        Show(itemIcon, true);
        Show(characterIcon, false);
        auto item = MasterItemRepository::FindById(m.RelationMasterId());
        if (rewardItemImage) rewardItemImage->SetSprite("Icon/item_" + id);
        SetText(rewardNameText,
                "報酬：" + (item ? item->Name().value_or("") : "") + " × " + quantity);
        SetText(itemCountText, "×" + quantity);
    } else if (m.RelationTypeId() == RelationType::Character) {
        Show(itemIcon, false);
        Show(characterIcon, false);
        // A symbol mission with a character reward ends here, with both icons hidden and the
        // reward texts not written.
        if (m.CategoryId() == MissionCategoryType::Symbol) return;
        Show(characterIcon, true);
        auto character = MasterCharacterRepository::FindById(m.RelationMasterId());
        if (rewardCharacterImage) rewardCharacterImage->SetSprite("Icon/chara_" + id);
        SetText(rewardNameText, "報酬：" + (character ? character->Name().value_or("") : ""));
        SetText(characterCountText, "×" + quantity);
    }
}

void MissionCellPresenter::Update() {
    if (!watching_) return;
    const auto row = UserMission();
    // Acts on the change to cleared, not on the state. As wasClear_ starts false, a mission
    // already cleared on the first frame passes too and gets its mark.
    if (row->IsClear() && !wasClear_) {
        Show(changeButton, false);
        Show(clearMark, true);
    }
    // The first frame counts as a change: a row already waiting for its claim offers it.
    if ((!row->IsReceived() && (wasReceived_ || !seenOnce_)) && row->IsClear())
        Show(receiveButton, true);
    // Saved after the tests above; saved before them, old and new would be equal and no change
    // would be noticed.
    wasClear_ = row->IsClear();
    wasReceived_ = row->IsReceived();
    seenOnce_ = true;
    if (!watchesChange_) return;
    const bool changing = MissionNormalPresenter::IsMissionChanging();
    if (changeButtonImage)
        changeButtonImage->SetColor(changing ? GameColor::DisableButtonColor
                                             : engine::Color::White());
    // While a mission change is under way the loop is stopped, so taps on the button are not
    // handled; a later frame starts it again.
    if (changing) {
        if (currentStream.IsRunning()) StopCoroutine(currentStream);
    } else if (!currentStream.IsRunning() && changeButton) {
        // The running test above keeps this to one loop per row, where otherwise each frame would
        // add another.
        currentStream = StartCoroutine(ChangeLoop(Self(this)));
    }
}

// Waits for a tap, runs the handler, then switches the row to its claimed look. The node's active
// state is looked at only at the start of a pass, not during a wait.
engine::Task MissionCellPresenter::ReceiveLoop(Self self) {
    while (self && self->GetNode()->ActiveInHierarchy()) {
        engine::Button* button = self->receiveButton.Get();
        if (!button) co_return;
        co_await ButtonAnimationUtility::OnAnimationClickOrGoneAsCoroutine(button);
        // The row or its button may have gone during the wait, so both are tested again before
        // use.
        if (!self || !self->receiveButton) co_return;
        if (!IsTapTarget(self->receiveButton.Get())) {
            // Giving up a frame before retrying keeps the loop from spinning inside one frame if
            // the wait returns at once.
            co_await engine::NextFrame();
            continue;
        }
        SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
        // The handler is awaited, so the buttons change only after it has finished; without a
        // handler they change right after the tap.
        if (self->OnClickReceive) co_await self->OnClickReceive(self->masterMission, self);
        if (!self) co_return;
        self->ChangeReceiveButton();
    }
}

// Has no active check like the one in ReceiveLoop; Update decides when it runs. After the handler
// it goes back to waiting, so the button can be used repeatedly.
engine::Task MissionCellPresenter::ChangeLoop(Self self) {
    while (self) {
        engine::Button* button = self->changeButton.Get();
        if (!button) co_return;
        co_await ButtonAnimationUtility::OnAnimationClickOrGoneAsCoroutine(button);
        if (!self || !self->changeButton) co_return;
        if (!IsTapTarget(self->changeButton.Get())) {
            co_await engine::NextFrame();
            continue;
        }
        SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
        if (self->OnClickChange) co_await self->OnClickChange(self->masterMission, self);
    }
}

// Sets the claimed look at once; Update would not hide the receive button by itself.
void MissionCellPresenter::ChangeReceiveButton() {
    Show(receiveButton, false);
    Show(changeButton, false);
    Show(clearMark, true);
}

// Goes through the button instead of calling OnClickReceive directly.
void MissionCellPresenter::OnForceClickReceive() {
    Vornex::ExTrigger::OnForceClick(receiveButton.Get());
}

void MissionCellPresenter::OnForceClickChange() {
    Vornex::ExTrigger::OnForceClick(changeButton.Get());
}

}  // namespace Tarvik
