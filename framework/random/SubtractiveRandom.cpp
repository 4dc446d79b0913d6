#include "framework/random/SubtractiveRandom.h"

#include <time.h>

namespace Vornex {

namespace {

constexpr std::uint32_t kModulusU = static_cast<std::uint32_t>(SubtractiveRandom::kModulus);

// Two's-complement reading of a word; well defined in C++20.
constexpr std::int32_t Signed(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}

// a - b, plus the modulus when the (wrapped) difference reads negative.
constexpr std::uint32_t SubtractMod(std::uint32_t a, std::uint32_t b) {
    std::uint32_t d = a - b;
    if (Signed(d) < 0) d += kModulusU;
    return d;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom() : SubtractiveRandom(SeedFromUptime(UptimeMilliseconds())) {}

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // |INT_MIN| does not exist in 32 bits; it is read as the largest positive value.
    std::uint32_t s = seed == INT32_MIN ? kModulusU
                      : seed < 0        ? 0u - static_cast<std::uint32_t>(seed)
                                        : static_cast<std::uint32_t>(seed);
    std::uint32_t mj = static_cast<std::uint32_t>(kSeedConstant) - s;
    table_[55] = mj;
    std::uint32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = SubtractMod(mj, mk);
        mj = table_[ii];
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i < 56; ++i) table_[i] = SubtractMod(table_[i], table_[1 + (i + 30) % 55]);
    first_ = 0;
    second_ = 31;
}

std::int32_t SubtractiveRandom::Sample() {
    if (++first_ >= 56) first_ = 1;
    if (++second_ >= 56) second_ = 1;
    std::uint32_t v = table_[first_] - table_[second_];
    // Keep every draw strictly below the modulus, so a draw is never 1.0, whatever the seed.
    if (v == kModulusU) --v;
    if (Signed(v) < 0) v += kModulusU;
    if (Signed(v) < 0) v += kModulusU;  // only for a difference of exactly -2^31
    table_[first_] = v;
    return Signed(v);
}

std::uint64_t SubtractiveRandom::UptimeMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
}

std::int32_t SubtractiveRandom::SeedFromUptime(std::uint64_t milliseconds) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds));
}

}  // namespace Vornex
