#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {

// xorshift128: small, fast and good enough for gameplay draws.
struct State {
    std::uint32_t x, y, z, w;
};

State Seeded(std::uint32_t seed) {
    // Spread the seed over the state as a linear congruential sequence; never all zero.
    State s{};
    s.x = seed;
    s.y = s.x * 1812433253u + 1;
    s.z = s.y * 1812433253u + 1;
    s.w = s.z * 1812433253u + 1;
    return s;
}

State& Global() {
    static State state = Seeded(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

std::uint32_t NextU32() {
    State& s = Global();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Span in unsigned arithmetic; rejection keeps every value equally likely.
    std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
    std::uint32_t r;
    do r = NextU32();
    while (r > limit);
    return static_cast<int>(static_cast<std::uint32_t>(min) + r % span);
}

float Random::Value() {
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

void Random::InitState(std::uint32_t seed) {
    Global() = Seeded(seed);
}

}  // namespace engine
