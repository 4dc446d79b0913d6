#include "framework/random/ExRandom.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/NumberFormat.h"

namespace Vornex {

int ExRandom::RandomImpl::Next() {
    return static_cast<int>(random.NextDouble() * SubtractiveRandom::kModulus);
}

int ExRandom::RandomImpl::Next(int maxValue) {
    if (maxValue < 0)
        throw ArgumentOutOfRangeError("maxValue", "'maxValue' must be greater than or equal to 0.");
    return static_cast<int>(random.NextDouble() * maxValue);
}

int ExRandom::RandomImpl::Next(int minValue, int maxValue) {
    if (maxValue < minValue)
        throw ArgumentOutOfRangeError("minValue", "'minValue' cannot be greater than maxValue.");
    // The span of two ints may exceed an int; the sum stays below maxValue.
    long long span = static_cast<long long>(maxValue) - minValue;
    return static_cast<int>(minValue + static_cast<long long>(random.NextDouble() * span));
}

void ExRandom::RandomImpl::NextBytes(std::span<std::uint8_t> bytes) {
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random.NextDouble() * 256);
}

engine::Vector3 ExRandom::RandomImpl::RandomOnSphere(float radius) {
    double u1 = random.NextDouble();
    double u2 = random.NextDouble();
    float phi = static_cast<float>(u1 * 6.2831855f);
    float theta = std::acos(2.0f * static_cast<float>(u2) - 1.0f);
    return {radius * std::cos(phi) * std::sin(theta), radius * std::sin(phi) * std::sin(theta),
            radius * std::cos(theta)};
}

namespace {

// The runtime's shared source; replaced, not advanced, by a new seed.
struct SharedRandom {
    explicit SharedRandom(engine::Runtime&) { random.emplace(); }
    std::optional<ExRandom::RandomImpl> random;
};

SharedRandom& Shared() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime)
        throw std::logic_error(
            "ExRandom draws from a runtime's shared source, and no runtime is alive");
    return runtime->Service<SharedRandom>();
}

}  // namespace

IRandom& ExRandom::GlobalRandom() {
    return *Shared().random;
}

void ExRandom::InitState(int seed) {
    Shared().random.emplace(seed);
}

int ExRandom::Range(int max) {
    return GlobalRandom().Next(max);
}

int ExRandom::Range(int min, int max) {
    return GlobalRandom().Next(min, max);
}

namespace {
// A draw just below 1 narrows to 1.0f; keep it below 1 so half-open ranges stay half-open.
float NarrowedDraw() {
    float r = static_cast<float>(ExRandom::GlobalRandom().NextDouble());
    return r >= 1.0f ? std::nextafter(1.0f, 0.0f) : r;
}
}  // namespace

float ExRandom::Range(float max) {
    return NarrowedDraw() * max;
}

float ExRandom::Range(float min, float max) {
    return Range(max - min) + min;
}

bool ExRandom::Bool(float probability) {
    return GlobalRandom().NextDouble() < probability;
}

float ExRandom::Sign() {
    return Bool(0.5f) ? -1.0f : 1.0f;
}

float ExRandom::RandomOffset(float value, float range) {
    return value + range * NarrowedDraw() - range * 0.5f;
}

std::unique_ptr<IRandom> ExRandom::GetRandom() {
    return std::make_unique<RandomImpl>();
}

std::unique_ptr<IRandom> ExRandom::GetRandom(int seed) {
    return std::make_unique<RandomImpl>(seed);
}

bool ExRandom::DetectFromPercent(int percent) {
    return DetectFromPercent(static_cast<float>(percent));
}

bool ExRandom::DetectFromPercent(float percent) {
    // Outside (0, 100) the answer is fixed; deciding it here keeps the products below in range.
    if (!(percent > 0)) return false;
    if (percent >= 100) return true;
    // The general format of at most 7 significant digits, not the shortest round-trip text.
    std::string text = NumberFormat::Format(percent, "G7", CultureInfo::CurrentCulture());
    auto dot = text.find('.');
    int decimals =
        dot != std::string::npos && dot >= 1 ? static_cast<int>(text.size() - dot - 1) : 0;
    // Seven decimals already exceed a float's precision; more would overflow the draw range.
    if (decimals > 7) decimals = 7;
    int scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    int threshold = static_cast<int>(percent * static_cast<float>(scale));
    return engine::Random::Range(0, scale * 100) < threshold;
}

}  // namespace Vornex
