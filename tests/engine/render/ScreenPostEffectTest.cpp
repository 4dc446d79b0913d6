// The post-processing stand-in's passes over a small frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/ScreenPostEffect.h"
#include "tests/support/TestRuntime.h"

namespace {

using Pass = engine::ScreenPostEffect::Pass;

constexpr int kW = 40, kH = 20;
constexpr std::uint32_t kRed = 0xFFC83232u;  // opaque (200, 50, 50)

struct Frame {
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(kW * kH, kRed);
    std::uint32_t& At(int x, int y) { return px[static_cast<std::size_t>(y) * kW + x]; }
    int Count(std::uint32_t value) const {
        int n = 0;
        for (auto p : px) n += p == value;
        return n;
    }
};

Frame Painted(Pass pass, float amount, engine::Color color = engine::Color::Black(), float size = 4,
              engine::Vector2 centre = {0.5f, 0.5f}) {
    // The runtime is declared first so that it is live when the node is made; the returned frame
    // owns its pixels and so outlasts both.
    tarvik_test::TestRuntime rt;
    engine::Node* node = engine::Node::Create("camera");
    auto* fx = node->AddComponent<engine::ScreenPostEffect>();
    fx->pass = pass;
    fx->amount = amount;
    fx->color = color;
    fx->size = size;
    fx->centre = centre;
    Frame f;
    // The last argument is the length of a row in bytes, 40 * 4 = 160, not in pixels.
    fx->Apply(f.px.data(), kW, kH, kW * 4);
    return f;
}

TEST(ScreenPostEffect, CoversShowTheFrameAtZeroAndCoverItWholeAtOne) {
    for (Pass pass : {Pass::SlitHorizontal, Pass::SlitVertical, Pass::Hole, Pass::Flash}) {
        EXPECT_EQ(Painted(pass, 0).Count(kRed), kW * kH) << static_cast<int>(pass);
        // The default colour is black, so full cover leaves 800 pixels of 0xFF000000 for the flash
        // as well as for the slits and the hole.
        EXPECT_EQ(Painted(pass, 1).Count(0xFF000000u), kW * kH) << static_cast<int>(pass);
    }
}

TEST(ScreenPostEffect, SlitsCoverBandsAndTheHoleKeepsItsCentre) {
    Frame slits = Painted(Pass::SlitHorizontal, 0.5f);
    const int covered = slits.Count(0xFF000000u);
    // Half cover is checked loosely, as more than 266 and fewer than 533 of the 800 pixels, so
    // band edges may shift a little without failing.
    EXPECT_GT(covered, kW * kH / 3);
    EXPECT_LT(covered, kW * kH * 2 / 3);
    // Whole rows: a horizontal slit never covers part of a row.
    for (int y = 0; y < kH; ++y) EXPECT_EQ(slits.At(0, y), slits.At(kW - 1, y));
    Frame hole = Painted(Pass::Hole, 0.5f);
    EXPECT_EQ(hole.At(kW / 2, kH / 2), kRed);
    EXPECT_EQ(hole.At(0, 0), 0xFF000000u);
}

TEST(ScreenPostEffect, FlashTintAndBlurChangeColoursAsTheyShould) {
    // Half a white flash: halfway to white, alpha kept.
    const std::uint32_t flash = Painted(Pass::Flash, 0.5f, engine::Color::White()).At(3, 3);
    // Halves round up: red (200 + 255) / 2 = 227.5 gives 228 (0xE4), green and blue (50 + 255) / 2
    // = 152.5 give 153 (0x99).
    EXPECT_EQ(flash, 0xFFE49999u);
    // A full green tint keeps only the green part.
    EXPECT_EQ(Painted(Pass::Tint, 1, {0, 1, 0, 1}).At(3, 3), 0xFF003200u);
    // A blur of a half-black frame softens the edge and leaves the far sides alone.
    tarvik_test::TestRuntime rt;
    auto* fx = engine::Node::Create("camera")->AddComponent<engine::ScreenPostEffect>();
    fx->pass = Pass::Blur;
    fx->amount = 1;
    fx->size = 2;
    Frame f;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW / 2; ++x) f.At(x, y) = 0xFF000000u;
    fx->Apply(f.px.data(), kW, kH, kW * 4);
    EXPECT_EQ(f.At(0, 5), 0xFF000000u);
    EXPECT_EQ(f.At(kW - 1, 5), kRed);
    // Column 20 is the first red one, right beside the black half, so a blur has to mix it;
    // columns 0 and 39 are too far from the edge for size 2 to reach.
    const std::uint32_t edge = f.At(kW / 2, 5);
    EXPECT_NE(edge, kRed);
    EXPECT_NE(edge, 0xFF000000u);
}

}  // namespace
