// Ties the playback speed of an engine animation component on a field object to the battle
// time scale; one kind per animated component.
#pragma once

#include <cstddef>

#include "engine/core/Ref.h"
#include "framework/battle/BattleComponent.h"

namespace engine {
class Animator;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace Vornex {

class Soldier;
class TimeKeeper;

class Timeline : public BattleComponent {
    ENGINE_COMPONENT(Timeline)
public:
    Timeline() = default;
    // Never copied with its node: a copy would claim a clock it is not registered with.
    Timeline(const Timeline&) = delete;

    TimeKeeper* GetTimeKeeper() const { return timeKeeper; }
    void SetTimeKeeper(TimeKeeper* keeper) { timeKeeper = keeper; }
    virtual void ApplyTimeScale(float /*timeScale*/) {}

protected:
    void OnDestroy() override;
    // Reads the component's default speed; runs at creation (the node is active then).
    virtual void CaptureDefaults() {}
    void Awake() override { CaptureDefaults(); }

private:
    friend class TimeKeeper;
    TimeKeeper* timeKeeper = nullptr;
    // Where the clock keeps this timeline in its list, so leaving it costs no search.
    std::size_t keeperSlot = 0;
};

class AnimatorTimeline : public Timeline {
    ENGINE_COMPONENT(AnimatorTimeline)
public:
    AnimatorTimeline() = default;
    AnimatorTimeline(const AnimatorTimeline&) = delete;
    void ApplyTimeScale(float timeScale) override;
    float DefaultSpeed() const { return defaultSpeed; }

protected:
    void CaptureDefaults() override;

private:
    engine::Ref<engine::Animator> target;
    float defaultSpeed = 0;
};

class ParticleSystemTimeline : public Timeline {
    ENGINE_COMPONENT(ParticleSystemTimeline)
public:
    ParticleSystemTimeline() = default;
    ParticleSystemTimeline(const ParticleSystemTimeline&) = delete;
    void ApplyTimeScale(float timeScale) override;
    float DefaultSimulationSpeed() const { return defaultSimulationSpeed; }

protected:
    void CaptureDefaults() override;

private:
    engine::Ref<engine::ParticleSystem> target;
    float defaultSimulationSpeed = 0;
};

class SkeletonAnimationTimeline : public Timeline {
    ENGINE_COMPONENT(SkeletonAnimationTimeline)
public:
    SkeletonAnimationTimeline() = default;
    SkeletonAnimationTimeline(const SkeletonAnimationTimeline&) = delete;
    void ApplyTimeScale(float timeScale) override;
    float DefaultSpeed() const { return defaultSpeed; }

protected:
    void CaptureDefaults() override;

private:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    float defaultSpeed = 0;
};

// Walking speed is scaled by the clock's delta already; this timeline only links a soldier
// to the battle clock.
class SoldierTimeline : public Timeline {
    ENGINE_COMPONENT(SoldierTimeline)
public:
    SoldierTimeline() = default;
    SoldierTimeline(const SoldierTimeline&) = delete;
    Soldier* Target() const { return target.Get(); }
    float DefaultMoveSpeedPerSeconds() const { return defaultMoveSpeedPerSeconds; }

protected:
    void CaptureDefaults() override;

private:
    engine::Ref<Soldier> target;
    float defaultMoveSpeedPerSeconds = 0;
};

}  // namespace Vornex
