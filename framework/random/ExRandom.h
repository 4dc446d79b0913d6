// The framework's shared random source and one-line shortcuts over it.
#pragma once

#include <memory>
#include <string>

#include "framework/random/IRandom.h"
#include "framework/random/SubtractiveRandom.h"

namespace Vornex {

class ExRandom {
public:
    ExRandom() = delete;

    // The only IRandom: a subtractive generator owned by the instance.
    class RandomImpl : public IRandom {
    public:
        // Seeded from the system's millisecond uptime.
        RandomImpl() = default;
        explicit RandomImpl(int seed) : random(seed) {}

        double NextDouble() override { return random.NextDouble(); }
        int Next() override;
        int Next(int maxValue) override;
        int Next(int minValue, int maxValue) override;
        void NextBytes(std::span<std::uint8_t> bytes) override;
        engine::Vector3 RandomOnSphere(float radius) override;
        std::string ToString() const { return random.ToString(); }

    private:
        SubtractiveRandom random;
    };

    // The current runtime's shared source, made on first use (seeded from the uptime until
    // InitState): each runtime draws its own sequence. Needs a live runtime; main thread only.
    static IRandom& GlobalRandom();
    // Restarts the current runtime's shared source; equal seeds give equal sequences.
    static void InitState(int seed);

    // [0, max)
    static int Range(int max);
    // [min, max); max below min is an error.
    static int Range(int min, int max);
    // [0, max)
    static float Range(float max);
    // [min, max)
    static float Range(float min, float max);
    // True with the given probability.
    static bool Bool(float probability);
    // -1 or +1, evenly.
    static float Sign();
    // Uniform in [value - range / 2, value + range / 2).
    static float RandomOffset(float value, float range);
    // A new clock-seeded source, independent of GlobalRandom.
    static std::unique_ptr<IRandom> GetRandom();
    // A new source with that seed; equal seeds give equal sequences.
    static std::unique_ptr<IRandom> GetRandom(int seed);
    // True with a chance of percent %, keeping the decimals the percent is written with.
    static bool DetectFromPercent(int percent);
    static bool DetectFromPercent(float percent);
};

}  // namespace Vornex
