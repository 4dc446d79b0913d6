// The engine's random source: uniform integer and float draws from the current runtime's own
// sequence, reseedable for tests.
#pragma once

#include <cstdint>

namespace engine {

class Runtime;

class Random {
public:
    // Every draw needs a live runtime: the sequence is the runtime's, so a new runtime (each
    // test) starts its own. Main thread only.
    //
    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform in [0, 1].
    static float Value();
    // Restarts the current runtime's sequence; equal seeds give equal sequences.
    static void InitState(std::uint32_t seed);

    // The per-runtime sequence (xorshift128), started from the clock until InitState seeds it.
    class State {
    public:
        explicit State(Runtime&);
        void Seed(std::uint32_t seed);
        std::uint32_t NextU32();

    private:
        std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
    };
};

}  // namespace engine
