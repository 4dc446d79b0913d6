// The access point through which the stage list and the battle screen reach the quest map's
// walking figure; a slot whose mover is gone counts as empty.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace Tarvik {

class QuestCharacterMoveController;
class QuestStageMapChangeAnimator;

class QuestMapCharacterMoveTrigger {
public:
    explicit QuestMapCharacterMoveTrigger(engine::Runtime&) {}

    static void Initialize(QuestCharacterMoveController* mover);
    static void QuestCharacterMoveInitialize(std::int64_t chapterId);
    static void QuestMapChangeAndMoveAnimStart(int index);
    static void StopMoveAnimation();
    static void StopAllTweenAnimation();
    static QuestCharacterMoveController* Mover();
    // The stage list's map-change openings; null when none is registered or it is gone.
    static void SetStageMapChangeAnimator(QuestStageMapChangeAnimator* animator);
    static QuestStageMapChangeAnimator* GetStageMapChangeAnimator();

private:
    engine::Ref<QuestCharacterMoveController> moveController_;
    engine::Ref<QuestStageMapChangeAnimator> stageMapChangeAnimator_;
};

}  // namespace Tarvik
