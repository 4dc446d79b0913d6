// A particle system's timing: play, stop, simulation speed, and alive while emitting or
// while particles remain.
#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    // The main module's settings.
    float duration = 1;
    bool loop = true;
    float startLifetime = 1;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return emitting_ && !paused_; }
    bool IsEmitting() const { return emitting_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !emitting_ && !AliveSelf(); }
    bool IsAlive(bool withChildren = true) const;
    float Time() const { return static_cast<float>(time_); }

    void Simulate(float dt, float unscaledDt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AliveSelf() const;
    template <class F>
    void ForEach(bool withChildren, F&& f);
    double time_ = 0;        // since Play, scaled by the simulation speed
    double stoppedAt_ = -1;  // emission end; particles live startLifetime longer
    bool emitting_ = false;
    bool paused_ = false;
    bool hasParticles_ = false;
};

}  // namespace engine
