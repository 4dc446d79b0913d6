/*
 * Keeps only a clock and a few flags per system, and computes the particles from them on request
 * instead of storing any. Play, Stop and Pause set the flags, Simulate advances the clock once per
 * call, and Particles derives which indices are alive at that time. Changing a setting such as the
 * rate therefore also changes particles that are already in flight.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ParticleSystem::Awake() {
    // Registered here and not in OnEnable: Add does not look for duplicates, and a system listed
    // twice would be simulated twice per tick.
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
        // Resuming keeps the clock. A system paused after its emission ended only finishes its
        // fade; it takes another Play to restart it.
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
        // Recorded only while emitting, so a second Stop cannot prolong the life of the remaining
        // particles.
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
    // With emission stopped at 2 and a lifetime of 1, the system is alive until its clock reaches
    // 3.
    return hasParticles_ && stoppedAt_ >= 0 && time_ < stoppedAt_ + startLifetime;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return AliveSelf();
    for (auto* ps : GetNode()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps->AliveSelf()) return true;
    return false;
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const {
    std::vector<Particle> out;
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!hasParticles_ || !(rateOverTime > 0) || !(startLifetime > 0) || maxParticles <= 0)
        return out;
    const double now = time_;
    const double emitEnd = emitting_ ? now : std::max(0.0, stoppedAt_);
    // Particle i leaves at i / rate; those older than their lifetime are gone.
    const double first = std::max(0.0, std::ceil((now - startLifetime) * rateOverTime));
    // The small subtraction leaves out a particle due exactly at the end. At rate 10, lifetime 1
    // and time 2.5 while emitting, first is 15 and last is 24: ten particles.
    const double last = std::floor(std::min(now, emitEnd) * rateOverTime - 1e-9);
    if (last < first) return out;
    const Vector3 origin = GetNode()->LocalToWorldMatrix().MultiplyPoint({0, 0, 0});
    const double count = std::min(last - first + 1, static_cast<double>(maxParticles));
    out.reserve(static_cast<std::size_t>(count));
    // Over the limit the oldest are dropped: with last = 24 and a limit of 4, indices 21 to 24
    // remain.
    for (double i = last - count + 1; i <= last; ++i) {
        const double age = now - i / rateOverTime;
        // A fixed pseudo-random direction per particle index.
        auto h = static_cast<std::uint32_t>(static_cast<std::uint64_t>(i) * 2654435761u);
        h ^= h >> 15;
        h *= 2246822519u;
        h ^= h >> 13;
        // Hundredths of a degree turned into radians: 9000 is a quarter turn, about 1.571.
        const float angle = static_cast<float>(h % 36000) * (6.2831853f / 36000);
        const float d = static_cast<float>(age) * startSpeed;
        Color c = startColor;
        c.a *= static_cast<float>(1 - age / startLifetime);
        out.push_back(
            {origin + Vector3{std::cos(angle) * d, std::sin(angle) * d, 0}, startSize, c});
    }
    return out;
}

void ParticleSystem::Simulate(float dt, float unscaledDt) {
    if (paused_ || (!emitting_ && !AliveSelf())) return;
    time_ += static_cast<double>(useUnscaledTime ? unscaledDt : dt) * simulationSpeed;
    if (emitting_ && !loop && time_ >= duration) {
        emitting_ = false;
        // Uses duration, not time_, so a long frame emits nothing extra: from 0.9, a step of 0.3
        // reaches 1.2, but with a duration of 1 emission still ends at 1.
        stoppedAt_ = duration;
    }
}

}  // namespace engine
