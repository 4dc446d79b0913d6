// Knuth's subtractive generator (Numerical Recipes' ran3): equal seeds give equal sequences.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vornex {

class SubtractiveRandom {
public:
    static constexpr std::int32_t kModulus = 2147483647;  // 2^31 - 1
    static constexpr std::int32_t kSeedConstant = 161803398;

    // Seeded from the system's millisecond uptime, wrapped to 32 bits as a tick count does.
    SubtractiveRandom();
    explicit SubtractiveRandom(std::int32_t seed);

    // The next raw draw, in [0, kModulus).
    std::int32_t Sample();
    // The next draw as a double in [0, 1).
    double NextDouble() { return Sample() / static_cast<double>(kModulus); }

    std::string ToString() const { return "Vornex.SubtractiveRandom"; }

    // Milliseconds since the system started, as the clock seed reads it.
    static std::uint64_t UptimeMilliseconds();
    // The seed a given uptime produces: the low 32 bits read as a signed tick count.
    static std::int32_t SeedFromUptime(std::uint64_t milliseconds);

private:
    // The table holds 32-bit words; all arithmetic wraps modulo 2^32 like the reference.
    std::array<std::uint32_t, 56> table_{};
    int first_ = 0;
    int second_ = 31;
};

}  // namespace Vornex
