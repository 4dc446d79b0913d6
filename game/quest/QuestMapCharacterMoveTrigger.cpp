/*
 * Forwards static calls to one shared service instance, fetched from the runtime on each call,
 * which holds references to the map's mover and to the map-change animator. Initialize has to
 * register a mover before the move calls have an effect; with no live mover they do nothing and
 * report nothing.
 */
#include "game/quest/QuestMapCharacterMoveTrigger.h"

#include "engine/runtime/Runtime.h"
#include "game/quest/QuestCharacterMoveController.h"
#include "game/quest/QuestStageMapChangeAnimator.h"

namespace Tarvik {

namespace {

QuestMapCharacterMoveTrigger& Current() {
    return engine::Runtime::Get().Service<QuestMapCharacterMoveTrigger>();
}

}  // namespace

void QuestMapCharacterMoveTrigger::Initialize(QuestCharacterMoveController* mover) {
    // There is a single slot, so a later mover replaces the earlier one.
    Current().moveController_ = engine::Ref<QuestCharacterMoveController>(mover);
}

QuestCharacterMoveController* QuestMapCharacterMoveTrigger::Mover() {
    return Current().moveController_.Get();
}

void QuestMapCharacterMoveTrigger::SetStageMapChangeAnimator(
    QuestStageMapChangeAnimator* animator) {
    Current().stageMapChangeAnimator_ = engine::Ref<QuestStageMapChangeAnimator>(animator);
}

QuestStageMapChangeAnimator* QuestMapCharacterMoveTrigger::GetStageMapChangeAnimator() {
    return Current().stageMapChangeAnimator_.Get();
}

void QuestMapCharacterMoveTrigger::QuestCharacterMoveInitialize(std::int64_t chapterId) {
    // The mover is looked up for each call and not kept, since it can disappear between two calls.
    if (auto* mover = Mover()) mover->Initialize(chapterId);
}

void QuestMapCharacterMoveTrigger::QuestMapChangeAndMoveAnimStart(int index) {
    if (auto* mover = Mover()) mover->MoveToTargetPoint(index);
}

void QuestMapCharacterMoveTrigger::StopMoveAnimation() {
    if (auto* mover = Mover()) mover->StopCurrentPlayTweenAnimation();
}

void QuestMapCharacterMoveTrigger::StopAllTweenAnimation() {
    if (auto* mover = Mover()) mover->StopAllTweenAnimation();
}

}  // namespace Tarvik
