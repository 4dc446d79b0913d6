/*
 * Hooks the quest feature into the shell's registry. Two entrances let a caller that holds only a
 * stage id open the clear-reward and challenge-mission pop-ups, and they are provided inside the
 * OnApply callback. The quest screen and those pop-ups are bound to their level states directly on
 * the registry, followed by the components, which carry no level state. Both pop-ups name Quest as
 * the level they belong to.
 */
#include "game/data/master/MasterStageRepository.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"

#include "game/quest/QuestBgController.h"
#include "game/quest/QuestChapterCellView.h"
#include "game/quest/QuestChapterPresenter.h"
#include "game/quest/QuestCharacterMoveController.h"
#include "game/quest/QuestDetailItemButtonController.h"
#include "game/quest/QuestDetailPresenter.h"
#include "game/quest/QuestDetailsChallengeMissionPresenter.h"
#include "game/quest/QuestDetailsClearRewardPresenter.h"
#include "game/quest/QuestDetailsPartyContentPresenter.h"
#include "game/quest/QuestMapAttacher.h"
#include "game/quest/QuestPartyPageButton.h"
#include "game/quest/QuestPresenter.h"
#include "game/quest/QuestScreenSamples.h"
#include "game/quest/QuestStageListCellView.h"
#include "game/quest/QuestStageMapChangeAnimator.h"
#include "game/quest/QuestStagePresenter.h"
#include "game/quest/QuestTopPresenter.h"

TARVIK_REGISTER_FEATURE(quest) {
    registry.OnApply([] {
        // The stage detail's pop-ups opened elsewhere with a stage id.
        ScreenEntrance::Provide(LevelState::QuestDetailsClearReward, [](Vornex::LevelData& level,
                                                                        std::int64_t stageId) {
            auto* pop = level.FindPresenter<QuestDetailsClearRewardPresenter>();
            auto stage = MasterStageRepository::FindById(stageId);
            // Both lookups must succeed. If the level holds no such presenter, or the stage id has
            // no master row, the caller gets an empty task and Initialize is not called.
            return pop && stage ? pop->Initialize(stage) : engine::Task();
        });
        ScreenEntrance::Provide(
            LevelState::QuestDetailsChallengeMission,
            [](Vornex::LevelData& level, std::int64_t stageId) {
                auto* pop = level.FindPresenter<QuestDetailsChallengeMissionPresenter>();
                auto stage = MasterStageRepository::FindById(stageId);
                // The same rule as for the clear rewards: an unknown stage id ends in an empty
                // task, never in Initialize with a null stage.
                return pop && stage ? pop->Initialize(stage) : engine::Task();
            });
    });
    registry.Screen<QuestPresenter>(LevelState::Quest)
        .Main()
        .Moment("chapters", &QuestScreenSamples::ShowChapters)
        .Moment("stage_list", &QuestScreenSamples::OpenFirstStoryChapter)
        .Moment("stage_detail", &QuestScreenSamples::ShowStageDetail);
    registry.Screen<QuestDetailsClearRewardPresenter>(LevelState::QuestDetailsClearReward)
        .Popup(LevelState::Quest)
        .Entrance(102);
    // Its picture on a stage with all three kinds of mission, each slot filled.
    registry.Screen<QuestDetailsChallengeMissionPresenter>(LevelState::QuestDetailsChallengeMission)
        .Popup(LevelState::Quest)
        .Entrance(103);
    // QuestDetailCellPresenter, QuestStageRewardCellView and QuestChallengeMissionObjectPresenter
    // have no include under their own names above. They arrive through the other headers, so an
    // include that looks unused may still be needed here.
    registry.Component<QuestBgController>();
    registry.Component<QuestMapAttacher>();
    registry.Component<QuestCharacterMoveController>();
    registry.Component<QuestTopPresenter>();
    registry.Component<QuestChapterPresenter>();
    registry.Component<QuestChapterCellView>();
    registry.Component<QuestStagePresenter>();
    registry.Component<QuestStageListCellView>();
    registry.Component<QuestStageMapChangeAnimator>();
    registry.Component<QuestDetailPresenter>();
    registry.Component<QuestDetailItemButtonController>();
    registry.Component<QuestDetailsPartyContentPresenter>();
    registry.Component<QuestDetailCellPresenter>();
    registry.Component<QuestPartyPageButton>();
    registry.Component<QuestStageRewardCellView>();
    registry.Component<QuestChallengeMissionObjectPresenter>();
}
