/*
 * Turns engine deltas into battle time and pushes the time scale to the timelines attached to its
 * targets. AddTarget runs the adders over a target and registers what they made; RemoveTarget, or
 * a timeline's own destruction, takes it out again. A listed timeline's keeperSlot must match its
 * place in the list, so code that moves one updates the other.
 */
#include "framework/battle/TimeKeeper.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/battle/Soldier.h"

namespace Vornex {

TimeKeeper::TimeKeeper() {
    AddTimelineAdder(std::make_unique<TimelineAdder<engine::Animator, AnimatorTimeline>>());
    AddTimelineAdder(
        std::make_unique<TimelineAdder<engine::ParticleSystem, ParticleSystemTimeline>>());
    AddTimelineAdder(std::make_unique<TimelineAdder<Soldier, SoldierTimeline>>());
    AddTimelineAdder(
        std::make_unique<TimelineAdder<engine::SkeletonAnimation, SkeletonAnimationTimeline>>());
    Reset();
}

TimeKeeper::~TimeKeeper() {
    // A timeline can outlive the clock; without this its OnDestroy would call Forget on a dead
    // object.
    for (Timeline* t : timelineHashSet)
        if (t) t->SetTimeKeeper(nullptr);
}

void TimeKeeper::Update(float engineDeltaTime) {
    scaledDeltaTime = engineDeltaTime * timeScale;
    elapsedTime += scaledDeltaTime;
}

void TimeKeeper::SetTimeScale(float scale) {
    timeScale = std::isnan(scale) || scale < 0 ? 0.0f : scale;
    ApplyTimeScale();
}

void TimeKeeper::ApplyTimeScale() {
    for (std::size_t i = 0; i < timelineHashSet.size(); ++i)
        if (Timeline* t = timelineHashSet[i]) t->ApplyTimeScale(timeScale);
}

void TimeKeeper::AddTimelineAdder(std::unique_ptr<ITimelineAdder> adder) {
    if (adder) timelineAdderList.push_back(std::move(adder));
}

void TimeKeeper::AddTarget(engine::Node& target) {
    for (auto& adder : timelineAdderList) {
        for (Timeline* timeline : adder->Add(target)) {
            timeline->SetTimeKeeper(this);
            // A scale set earlier reaches newcomers only here, since they were not yet listed when
            // it was applied.
            timeline->ApplyTimeScale(timeScale);
            timeline->keeperSlot = timelineHashSet.size();
            timelineHashSet.push_back(timeline);
        }
    }
}

void TimeKeeper::RemoveTarget(engine::Node& target) {
    // Destroyed now, not at the end of the frame: a figure added again in the same frame
    // must get fresh timelines.
    for (Timeline* timeline : target.GetComponentsInChildren<Timeline>()) {
        Forget(timeline);
        // With the back-pointer cleared, the timeline's OnDestroy does not call Forget a second
        // time.
        timeline->SetTimeKeeper(nullptr);
        engine::DestroyImmediate(timeline);
    }
}

void TimeKeeper::Forget(Timeline* timeline) {
    if (!timeline) return;
    const std::size_t slot = timeline->keeperSlot;
    // The pointer comparison is needed because keeperSlot starts at 0: an unregistered timeline
    // would otherwise clear another's place.
    if (slot >= timelineHashSet.size() || timelineHashSet[slot] != timeline) return;
    timelineHashSet[slot] = nullptr;
    ++holes;
    // With five entries the second hole stays (4 > 5 is false) and the third compacts (6 > 5).
    if (holes * 2 > timelineHashSet.size()) Compact();
}

void TimeKeeper::Compact() const {
    if (holes == 0) return;
    std::size_t kept = 0;
    for (Timeline* t : timelineHashSet) {
        if (!t) continue;
        t->keeperSlot = kept;
        // The write position never passes the read position, so no unread entry is overwritten.
        timelineHashSet[kept++] = t;
    }
    timelineHashSet.resize(kept);
    holes = 0;
}

}  // namespace Vornex
