// The kept order of a target list: reused only while a fresh comb sort would give the same.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "framework/battle/SoldiersSorter.h"
#include "framework/battle/SortedFronts.h"
#include "tests/framework/battle/BattleTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex;
using battle_test::MakeSoldier;

namespace {

class SortedFrontsTest : public ::testing::Test {
protected:
    tarvik_test::TestRuntime runtime;
    std::vector<Soldier*> field;

    void Make(const std::vector<float>& xs) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            Soldier* s = MakeSoldier("s" + std::to_string(i), xs[i], true);
            s->Initialize();
            field.push_back(s);
        }
    }
    static std::vector<Soldier*> Fresh(std::vector<Soldier*> list) {
        SoldiersSorter::SortForLocalPositionX(list);
        return list;
    }
    static void MoveTo(Soldier* s, float x) { s->SetCachedLocalPosition({x, 0, 0}); }
};

TEST_F(SortedFrontsTest, MatchesAFreshSortStepAfterStepOnAMovingFieldOfTies) {
    // Groups that walk in step (their ties hold), groups that stand, a runner that passes
    // them, and now and then a soldier leaving or joining: each step's order must be the one
    // the passes give on that step's input.
    std::mt19937 gen(77);
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) xs.push_back(static_cast<float>(i % 6) * 0.25f);
    Make(xs);
    SortedFronts sorted;
    int reuses = 0;
    std::vector<Soldier*> input = field;
    for (int step = 0; step < 200; ++step) {
        for (std::size_t i = 0; i < field.size(); ++i) {
            Soldier* s = field[i];
            const float x = s->CachedLocalPosition().x;
            if (i % 6 == 1) MoveTo(s, x + 0.001f);  // a tied group walking together
            if (i == 5) MoveTo(s, x + 0.0173f);     // the runner crossing everyone
        }
        if (step % 50 == 49) {  // the input changes: one leaves, it comes back last
            Soldier* s = input[static_cast<std::size_t>(gen() % input.size())];
            std::erase(input, s);
            if (step % 100 == 99) input.push_back(s);
        }
        std::vector<Soldier*> list = input;
        sorted.Sort(list);
        ASSERT_EQ(list, Fresh(input)) << "step " << step;
        reuses += sorted.Reused() ? 1 : 0;
    }
    // Most steps change no comparison: they must not pay for the passes.
    EXPECT_GT(reuses, 100);
}

TEST_F(SortedFrontsTest, SortsAgainWhenATieBreaksOrFormsOrTheInputChanges) {
    Make({1, 1, 0, 2});
    SortedFronts sorted;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool reused;
    };
    const Case cases[] = {
        {"first sort", [] {}, false},
        {"nothing moved", [] {}, true},
        {"all moved alike",
         [&] {
             for (Soldier* s : field) MoveTo(s, s->CachedLocalPosition().x + 4);
         },
         true},
        {"a tie broke", [&] { MoveTo(field[0], 5.01f); }, false},
        {"a tie formed", [&] { MoveTo(field[3], 5.01f); }, false},
        {"an order flipped", [&] { MoveTo(field[2], 9); }, false},
        {"NaN front", [&] { MoveTo(field[1], std::numeric_limits<float>::quiet_NaN()); }, false},
        {"still NaN", [] {}, false},
    };
    for (const auto& c : cases) {
        c.change();
        std::vector<Soldier*> list = field;
        sorted.Sort(list);
        if (!std::isnan(field[1]->FrontX())) EXPECT_EQ(list, Fresh(field)) << c.what;
        EXPECT_EQ(sorted.Reused(), c.reused) << c.what;
    }
    // Fronts fit to compare again: sorted afresh once, then kept; the same soldiers in
    // another order are another input.
    MoveTo(field[1], 1);
    for (bool reused : {false, true}) {
        std::vector<Soldier*> list = field;
        sorted.Sort(list);
        EXPECT_EQ(sorted.Reused(), reused);
    }
    std::vector<Soldier*> swapped{field[1], field[0], field[2], field[3]};
    const std::vector<Soldier*> expected = Fresh(swapped);
    sorted.Sort(swapped);
    EXPECT_FALSE(sorted.Reused());
    EXPECT_EQ(swapped, expected);
}

}  // namespace
