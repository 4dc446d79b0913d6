// A source of uniform pseudo-random numbers, so callers can pass their own seeded source.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace Vornex {

class IRandom {
public:
    virtual ~IRandom() = default;
    // Uniform in [0, 1).
    virtual double NextDouble() = 0;
    // Uniform in [0, 2147483647).
    virtual int Next() = 0;
    // Uniform in [0, maxValue); 0 when maxValue is 0; a negative maxValue is an error.
    virtual int Next(int maxValue) = 0;
    // Uniform in [minValue, maxValue); maxValue below minValue is an error.
    virtual int Next(int minValue, int maxValue) = 0;
    // Every byte an independent draw in [0, 256).
    virtual void NextBytes(std::span<std::uint8_t> bytes) = 0;
    // A point uniformly distributed on the sphere of that radius around the origin.
    virtual engine::Vector3 RandomOnSphere(float radius) = 0;
};

}  // namespace Vornex
