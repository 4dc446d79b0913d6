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

class QuestMapCharacterMoveTrigger {
public:
    explicit QuestMapCharacterMoveTrigger(engine::Runtime&) {}

    static void Initialize(QuestCharacterMoveController* mover);
    static void QuestCharacterMoveInitialize(std::int64_t chapterId);
    static void QuestMapChangeAndMoveAnimStart(int index);
    static void StopMoveAnimation();
    static void StopAllTweenAnimation();
    static QuestCharacterMoveController* Mover();

private:
    engine::Ref<QuestCharacterMoveController> moveController_;
};

}  // namespace Tarvik
