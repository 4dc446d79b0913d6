/*
 * Three kinds remember their component's speed on creation and, whenever a scale is applied, set
 * that speed times the scale. The soldier kind records a speed but does no scaling. Each looks for
 * its component on its own node; if there is none, the default is 0 and scaling does nothing.
 */
#include "framework/battle/Timeline.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "framework/battle/Soldier.h"
#include "framework/battle/TimeKeeper.h"

namespace Vornex {

void Timeline::OnDestroy() {
    // A destroyed node's timelines leave the clock at once.
    if (timeKeeper) timeKeeper->Forget(this);
    timeKeeper = nullptr;
}

void AnimatorTimeline::CaptureDefaults() {
    target = GetComponent<engine::Animator>();
    defaultSpeed = target ? target->Speed() : 0.0f;
}

void AnimatorTimeline::ApplyTimeScale(float timeScale) {
    // Scaling starts from the default, not the current speed, so repeated calls do not pile up:
    // default 2 gives 1 at scale 0.5 and 2 again at scale 1.
    if (auto* a = target.Get()) a->SetSpeed(defaultSpeed * timeScale);
}

void ParticleSystemTimeline::CaptureDefaults() {
    target = GetComponent<engine::ParticleSystem>();
    defaultSimulationSpeed = target ? target->simulationSpeed : 0.0f;
}

void ParticleSystemTimeline::ApplyTimeScale(float timeScale) {
    if (auto* p = target.Get()) p->simulationSpeed = defaultSimulationSpeed * timeScale;
}

void SkeletonAnimationTimeline::CaptureDefaults() {
    skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    defaultSpeed = skeletonAnimation ? skeletonAnimation->timeScale : 0.0f;
}

void SkeletonAnimationTimeline::ApplyTimeScale(float timeScale) {
    if (auto* s = skeletonAnimation.Get()) s->timeScale = defaultSpeed * timeScale;
}

void SoldierTimeline::CaptureDefaults() {
    target = GetComponent<Soldier>();
    defaultMoveSpeedPerSeconds = target ? target->MoveSpeedPerSeconds() : 0.0f;
}

}  // namespace Vornex
