#include "engine/render/ParticleSystem.h"

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ParticleSystem::Awake() {
    GetNode()->GetRuntime().Service<RenderSystem>().Add(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        time_ = 0;
        emitting_ = true;
        hasParticles_ = true;
        stoppedAt_ = -1;
        paused_ = false;
    }
}

// A hidden system loses its particles, so showing it again plays from the start.
void ParticleSystem::OnDisable() {
    emitting_ = false;
    paused_ = false;
    hasParticles_ = false;
    stoppedAt_ = -1;
    time_ = 0;
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto* ps : GetNode()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.emitting_) return;
        p.time_ = 0;
        p.stoppedAt_ = -1;
        p.emitting_ = true;
        p.hasParticles_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        if (p.emitting_) p.stoppedAt_ = p.time_;
        p.emitting_ = false;
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.hasParticles_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.emitting_ || p.AliveSelf()) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.emitting_) p.hasParticles_ = false;
    });
}

bool ParticleSystem::AliveSelf() const {
    if (emitting_) return true;
    return hasParticles_ && stoppedAt_ >= 0 && time_ < stoppedAt_ + startLifetime;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return AliveSelf();
    for (auto* ps : GetNode()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps->AliveSelf()) return true;
    return false;
}

void ParticleSystem::Simulate(float dt, float unscaledDt) {
    if (paused_ || (!emitting_ && !AliveSelf())) return;
    time_ += static_cast<double>(useUnscaledTime ? unscaledDt : dt) * simulationSpeed;
    if (emitting_ && !loop && time_ >= duration) {
        emitting_ = false;
        stoppedAt_ = duration;
    }
}

}  // namespace engine
