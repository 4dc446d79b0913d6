#include "engine/core/Random.h"

#include <chrono>
#include <stdexcept>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

Random::State& Current() {
    Runtime* runtime = Runtime::Current();
    if (!runtime)
        throw std::logic_error(
            "engine::Random draws from a runtime's sequence, and no runtime is alive");
    return runtime->Service<Random::State>();
}

}  // namespace

Random::State::State(Runtime&) {
    Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Random::State::Seed(std::uint32_t seed) {
    // Spread the seed over the state as a linear congruential sequence; never all zero.
    x_ = seed;
    y_ = x_ * 1812433253u + 1;
    z_ = y_ * 1812433253u + 1;
    w_ = z_ * 1812433253u + 1;
}

std::uint32_t Random::State::NextU32() {
    // xorshift128: small, fast and good enough for gameplay draws.
    std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    State& state = Current();
    // Span in unsigned arithmetic; rejection keeps every value equally likely.
    std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
    std::uint32_t r;
    do r = state.NextU32();
    while (r > limit);
    return static_cast<int>(static_cast<std::uint32_t>(min) + r % span);
}

float Random::Value() {
    return static_cast<float>(Current().NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

void Random::InitState(std::uint32_t seed) {
    Current().Seed(seed);
}

}  // namespace engine
