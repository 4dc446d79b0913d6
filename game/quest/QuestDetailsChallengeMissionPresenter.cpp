/*
 * Fills a pop-up with up to three challenge missions of a stage and closes it on a tap. Initialize
 * looks up the mission rows and the user's cleared record, then gives each of the three row
 * objects the mission of its type, and a row without one hides itself. ViewDidCreate subscribes
 * the close button, whose handler pops the sub level.
 */
#include "game/quest/QuestDetailsChallengeMissionPresenter.h"

#include <string>

#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserStageRepository.h"
#include "game/quest/QuestRules.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

// Only reads the mission and keeps no pointer to it, so the caller's rows need to live no longer
// than this call.
void QuestChallengeMissionObjectPresenter::Initialize(const MasterChallengeMissionEntity* mission,
                                                      bool isClear) {
    SetFieldsFromSceneNodes();
    if (!mission) {
        GetNode()->SetActive(false);
        return;
    }
    // A row hidden by an earlier call without a mission has to come back.
    GetNode()->SetActive(true);
    // Only a cleared mission changes the sprite; otherwise the icon keeps the one it has.
    if (isClear && missionIconImage) missionIconImage->SetSprite(kClearedMissionIconSprite);
    if (challengeMissionTitleText) challengeMissionTitleText->SetText(mission->ToContentsString());
    if (rewardIconImage)
        rewardIconImage->SetSprite(
            QuestRules::RewardIcon(mission->RelationId(), mission->RelationMasterId()));
    if (rewardQuantityText) rewardQuantityText->SetText("×" + std::to_string(mission->Quantity()));
}

engine::Task QuestDetailsChallengeMissionPresenter::Initialize(
    std::shared_ptr<MasterStageEntity> stage) {
    SetFieldsFromSceneNodes();
    const std::int64_t stageId = stage ? stage->Id() : 0;
    auto rows = MasterChallengeMissionRepository::FindAllByStageId(stageId);
    auto cleared = UserChallengeRepository::FindByStageId(stageId);
    QuestChallengeMissionObjectPresenter* objects[] = {missionObjectPresenter1.Get(),
                                                       missionObjectPresenter2.Get(),
                                                       missionObjectPresenter3.Get()};
    // The slot depends on the type, not on the order of the rows: a lone mission of type 2 fills
    // the second object and leaves the others hidden. If two rows share a type, the first one
    // found is shown.
    for (int type = 1; type <= 3; ++type) {
        const MasterChallengeMissionEntity* mission = nullptr;
        if (rows)
            for (const auto& row : *rows)
                if (row && static_cast<int>(row->ChallengeMissionType()) == type) {
                    mission = row.get();
                    break;
                }
        // Types count from 1, but IsClearedChallenge counts from 0, so type 3 asks for 2. Without
        // a user record the mission counts as not cleared.
        if (auto* object = objects[type - 1])
            object->Initialize(mission, cleared && cleared->IsClearedChallenge(type - 1));
    }
    return {};
}

engine::Task QuestDetailsChallengeMissionPresenter::ViewDidLoad() {
    // Initialize looks the fields up as well, so it does not rely on this having run first.
    SetFieldsFromSceneNodes();
    return {};
}

engine::Task QuestDetailsChallengeMissionPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&QuestDetailsChallengeMissionPresenter::OnClickCloseButton);
    return {};
}

engine::Task QuestDetailsChallengeMissionPresenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}

engine::Task QuestDetailsChallengeMissionPresenter::Close(
    engine::Ref<QuestDetailsChallengeMissionPresenter> self) {
    // The Ref is tested after the wait, since the pop-up can be gone before anyone taps.
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
