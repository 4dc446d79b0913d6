// A particle system's timing: play, stop, simulation speed, and alive while emitting or
// while particles remain.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
    // What a particle looks like: emitted from the node's position at a steady rate, each
    // flying straight out at the start speed in its own direction (in the node's XY plane),
    // fading out over its lifetime. Sizes and speeds are in world units.
    float startSize = 0.2f;
    float startSpeed = 2;
    Color startColor = Color::White();
    float rateOverTime = 10;  // per second
    int maxParticles = 1000;

    // The live particles now, oldest first: the same time always gives the same particles.
    struct Particle {
        Vector3 position;  // world space
        float size;
        Color color;
    };
    std::vector<Particle> Particles() const;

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
