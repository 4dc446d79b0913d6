/*
 * Checks the engine's random source: range bounds, reseeding, and state that belongs to a runtime.
 * Draws go through static calls that take no runtime, so a TestRuntime must be alive around them,
 * and nesting a second one changes which sequence they use.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/TestRuntime.h"

namespace {

using engine::Random;
using tarvik_test::TestRuntime;

std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000000));
    return out;
}

TEST(EngineRandomTest, RangeIsUniformAndReseedable) {
    TestRuntime runtime;
    Random::InitState(1);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) ++counts[Random::Range(0, 3)];
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
    // The upper bound is excluded, so an empty or reversed range has nothing to draw from and
    // gives back its first argument: (5, 2) yields 5.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 2), 5);
    int x = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(x, INT32_MAX);
    Random::InitState(8);
    int a = Random::Range(0, 1000000);
    Random::InitState(8);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(EngineRandomTest, EachRuntimeDrawsItsOwnSequence) {
    std::vector<int> first;
    {
        TestRuntime runtime;
        Random::InitState(77);
        first = Draws(20);
    }
    {
        // A later runtime seeded alike draws alike; one made inside it starts its own sequence
        // and leaves the outer one where it was.
        TestRuntime runtime;
        Random::InitState(77);
        std::vector<int> head = Draws(10);
        {
            TestRuntime inner;
            Random::InitState(77);
            EXPECT_EQ(Draws(20), first);
            Random::InitState(5);
        }
        // Draws 11 to 20 must carry on where head stopped; had the inner seeds 77 and 5 leaked
        // out, the joined twenty would differ from first.
        std::vector<int> tail = Draws(10);
        head.insert(head.end(), tail.begin(), tail.end());
        EXPECT_EQ(head, first);
        Random::InitState(78);
        EXPECT_NE(Draws(20), first);
    }
    EXPECT_THROW(Random::Value(), std::logic_error);
    EXPECT_THROW(Random::InitState(1), std::logic_error);
}

}  // namespace
