#include "framework/random/ExRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/CultureInfo.h"
#include "tests/support/TestRuntime.h"

using Vornex::ExRandom;
using Vornex::SubtractiveRandom;

namespace {

// Reference values computed apart from this code, by a separate Python transcription of the
// generator with explicit 32-bit wraparound.
TEST(SubtractiveRandomTest, FirstDrawsOfSeed42MatchTheReference) {
    SubtractiveRandom r(42);
    const std::int32_t expected[] = {1436392141, 452123292, 156182454, 862438906, 249960977};
    for (auto e : expected) EXPECT_EQ(r.Sample(), e);

    ExRandom::RandomImpl a(42);
    EXPECT_DOUBLE_EQ(a.NextDouble(), 0.6688722137682476);
    ExRandom::RandomImpl b(42);
    std::vector<int> next1000;
    for (int i = 0; i < 6; ++i) next1000.push_back(b.Next(1000));
    EXPECT_EQ(next1000, (std::vector<int>{668, 210, 72, 401, 116, 795}));
    ExRandom::RandomImpl c(42);
    std::vector<int> ranged;
    for (int i = 0; i < 6; ++i) ranged.push_back(c.Next(-10, 10));
    EXPECT_EQ(ranged, (std::vector<int>{3, -6, -9, -2, -8, 5}));
    ExRandom::RandomImpl d(42);
    std::uint8_t bytes[6];
    d.NextBytes(bytes);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 6), (std::vector<int>{171, 53, 18, 102, 29, 203}));
}

// An uptime above 2^31 - 1 ms (about 35 days) wraps to a negative tick count.
TEST(SubtractiveRandomTest, ClockSeedAboveInt32MatchesTheReference) {
    std::int32_t seed = SubtractiveRandom::SeedFromUptime(3000000000ull);
    EXPECT_EQ(seed, -1294967296);
    SubtractiveRandom r(seed);
    const std::int32_t expected[] = {1363871494, 1658404757, 329830604, 325896215, 1877798817};
    for (auto e : expected) EXPECT_EQ(r.Sample(), e);
    ExRandom::RandomImpl b(seed);
    std::vector<int> next1000;
    for (int i = 0; i < 6; ++i) next1000.push_back(b.Next(1000));
    EXPECT_EQ(next1000, (std::vector<int>{635, 772, 153, 151, 874, 309}));
}

// Extreme seeds overflow 32-bit signed arithmetic in the seeding; the sanitizer build checks
// that nothing here is signed overflow, and every draw stays below the modulus.
TEST(SubtractiveRandomTest, EverySeedDrawsBelowTheModulus) {
    std::vector<std::int32_t> seeds = {INT32_MIN, INT32_MIN + 1, INT32_MAX, -1,        0,
                                       1,         161803398,     161803399, -161803398};
    for (std::int64_t s = INT32_MIN; s <= INT32_MAX; s += 999983)
        seeds.push_back(static_cast<std::int32_t>(s));
    for (auto seed : seeds) {
        SubtractiveRandom r(seed);
        for (int i = 0; i < 200; ++i) {
            std::int32_t v = r.Sample();
            ASSERT_GE(v, 0) << seed;
            ASSERT_LT(v, SubtractiveRandom::kModulus) << seed;
        }
    }
    SubtractiveRandom a(INT32_MIN), b(INT32_MAX);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Sample(), b.Sample());
}

TEST(ExRandomTest, EqualSeedsAndNegatedSeedsGiveEqualSequences) {
    auto a = ExRandom::GetRandom(42), b = ExRandom::GetRandom(42), c = ExRandom::GetRandom(-42);
    for (int i = 0; i < 50; ++i) {
        int v = a->Next();
        EXPECT_EQ(v, b->Next());
        EXPECT_EQ(v, c->Next());
    }
}

TEST(ExRandomTest, RangesAndBounds) {
    tarvik_test::TestRuntime runtime;  // the shared source is the runtime's
    auto r = ExRandom::GetRandom(7);
    EXPECT_EQ(r->Next(0), 0);
    EXPECT_EQ(r->Next(5, 5), 5);
    EXPECT_EQ(r->Next(5, 6), 5);
    EXPECT_THROW(r->Next(-1), Vornex::ArgumentOutOfRangeError);
    EXPECT_THROW(r->Next(5, 3), Vornex::ArgumentOutOfRangeError);
    for (int i = 0; i < 2000; ++i) {
        int full = r->Next(INT32_MIN, INT32_MAX);
        EXPECT_LT(full, INT32_MAX);
        int v = ExRandom::Range(3, 9);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 9);
        float f = ExRandom::Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 4.0f);
        float o = ExRandom::RandomOffset(10, 4);
        EXPECT_GE(o, 8.0f);
        EXPECT_LT(o, 12.0f);
        float s = ExRandom::Sign();
        EXPECT_TRUE(s == -1.0f || s == 1.0f);
        EXPECT_FALSE(ExRandom::Bool(0));
        EXPECT_TRUE(ExRandom::Bool(1));
    }
    EXPECT_EQ(ExRandom::Range(0), 0);
    EXPECT_EQ(ExRandom::Range(5, 5), 5);
    EXPECT_EQ(ExRandom::Range(5, 6), 5);
    EXPECT_THROW(ExRandom::Range(5, 3), Vornex::ArgumentOutOfRangeError);
}

TEST(ExRandomTest, RandomOnSphereHasTheRadius) {
    auto r = ExRandom::GetRandom(3);
    for (int i = 0; i < 500; ++i) EXPECT_NEAR(r->RandomOnSphere(2).Magnitude(), 2.0f, 1e-5f);
}

TEST(ExRandomTest, DetectFromPercent) {
    tarvik_test::TestRuntime runtime;  // the culture is a setting of the runtime
    Vornex::CultureScope culture("ja-JP");
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(ExRandom::DetectFromPercent(100));
        EXPECT_FALSE(ExRandom::DetectFromPercent(0));
        EXPECT_FALSE(ExRandom::DetectFromPercent(-5.5f));
        EXPECT_TRUE(ExRandom::DetectFromPercent(1e12f));   // no overflow of the threshold
        (void)ExRandom::DetectFromPercent(1.2345678e-6f);  // no overflow of the draw range
    }
    // 0.05 % draws in [0, 10000) and succeeds below 5: replay the engine source to check.
    engine::Random::InitState(99);
    std::vector<bool> got;
    for (int i = 0; i < 20000; ++i) got.push_back(ExRandom::DetectFromPercent(0.05f));
    engine::Random::InitState(99);
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(got[i], engine::Random::Range(0, 10000) < 5);
    engine::Random::InitState(5);
    int hits = 0;
    for (int i = 0; i < 20000; ++i) hits += ExRandom::DetectFromPercent(12.5f);
    EXPECT_NEAR(hits / 20000.0, 0.125, 0.01);
    // 100 / 3 as a float reads 33.33333 in seven digits (its shortest exact text has eight).
    engine::Random::InitState(21);
    std::vector<bool> third;
    for (int i = 0; i < 2000; ++i) third.push_back(ExRandom::DetectFromPercent(100.0f / 3));
    engine::Random::InitState(21);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(third[i], engine::Random::Range(0, 10000000) < 3333333);
    // A comma culture finds no "." and keeps only the whole percent.
    Vornex::CultureScope german("de-DE");
    engine::Random::InitState(11);
    std::vector<bool> comma;
    for (int i = 0; i < 5000; ++i) comma.push_back(ExRandom::DetectFromPercent(12.5f));
    engine::Random::InitState(11);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(comma[i], engine::Random::Range(0, 100) < 12);
}

std::vector<int> SharedDraws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(ExRandom::Range(0, 1000000));
    return out;
}

TEST(ExRandomTest, TheSharedSourceBelongsToTheRuntime) {
    std::vector<int> first;
    {
        tarvik_test::TestRuntime runtime;
        ExRandom::InitState(1234);
        first = SharedDraws(20);
        // The sequence of that seed, as a source of its own draws it.
        auto same = ExRandom::GetRandom(1234);
        for (int v : first) EXPECT_EQ(v, same->Next(0, 1000000));
    }
    {
        // A later runtime seeded alike draws alike; one made inside it draws its own sequence
        // and leaves the outer one where it was.
        tarvik_test::TestRuntime runtime;
        ExRandom::InitState(1234);
        std::vector<int> head = SharedDraws(10);
        {
            tarvik_test::TestRuntime inner;
            ExRandom::InitState(1234);
            EXPECT_EQ(SharedDraws(20), first);
            ExRandom::InitState(99);
        }
        std::vector<int> tail = SharedDraws(10);
        head.insert(head.end(), tail.begin(), tail.end());
        EXPECT_EQ(head, first);
    }
    EXPECT_THROW(ExRandom::Range(0, 10), std::logic_error);
    EXPECT_THROW(ExRandom::InitState(1), std::logic_error);
}

}  // namespace
