// The frame painter: its picture blends land exactly as SDL's software renderer draws them,
// drawing in bands on several threads changes no pixel, and covers leave out only what they hide.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/FramePainter.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/ScaledPictureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlFixture.h"

using engine::Color;
using engine::FramePainter;
using tarvik_test::Near;
using tarvik_test::SdlScreen;

using namespace tarvik_test::colors;

namespace {

constexpr int kW = 64, kH = 16;

// The standard fixes mt19937's output for a given seed, so a failing frame can be made again. The
// top byte is random too, so frames start with arbitrary alpha, not just opaque pixels.
std::vector<std::uint32_t> Noise(std::size_t n, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> v(n);
    for (auto& p : v) p = rng();
    return v;
}

// A picture's alpha as glyphs have it: clear, opaque, or an edge between.
std::uint32_t GlyphAlpha(std::mt19937& rng) {
    // Plain random bytes would give 0 or 255 about twice in 256 draws; here each of the two has at
    // least a third of the pixels.
    switch (rng() % 3) {
        case 0:
            return 0;
        case 1:
            return 255;
        default:
            return rng() & 0xff;
    }
}

// SDL's software renderer over a surface holding the frame.
class SdlReference {
public:
    explicit SdlReference(const std::vector<std::uint32_t>& frame) {
        // The software renderer draws straight into this surface, which is why At can read results
        // from its memory.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        // Copied row by row because the surface's pitch is SDL's choice and may be wider than kW *
        // 4 bytes.
        for (int y = 0; y < kH; ++y)
            std::memcpy(static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        frame.data() + y * kW, kW * 4);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~SdlReference() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Clip(const SDL_Rect& r) { SDL_RenderSetClipRect(renderer_, &r); }
    void Copy(const std::vector<std::uint32_t>& argb, int w, int h, int x, int y,
              std::uint8_t alphaMod) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
        SDL_SetTextureAlphaMod(t, alphaMod);
        // The target has the texture's own size, so nothing is resampled and the blend alone
        // decides the pixels.
        const SDL_Rect to{x, y, w, h};
        SDL_RenderCopy(renderer_, t, nullptr, &to);
        // SDL queues render commands. Flushing runs them, so that At, which reads the surface
        // directly, sees this copy.
        SDL_RenderFlush(renderer_);
        SDL_DestroyTexture(t);
    }
    std::uint32_t At(int x, int y) const {
        // pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
        return reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch)[x];
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

::testing::AssertionResult SameFrame(const std::vector<std::uint32_t>& got,
                                     const SdlReference& want) {
    // All 32 bits are compared, alpha included, and the first difference in row order is reported.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (got[y * kW + x] != want.At(x, y))
                return ::testing::AssertionFailure()
                       << std::hex << "at (" << std::dec << x << ", " << y << ") got " << std::hex
                       << got[y * kW + x] << " want " << want.At(x, y);
    return ::testing::AssertionSuccess();
}

TEST(FramePainterTest, BlendsPicturesAsSdlDoes) {
    // The driver is chosen when video starts, so the hint has to come before the init call.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // 37 x 9 at (5, 3), the clip cutting its right and bottom: widths that are no multiple of
    // the vector lanes, and rows that start mid-picture.
    const int w = 37, h = 9, x = 5, y = 3;
    // The picture covers columns 5 to 41 and rows 3 to 11. The clip ends before column 40 and row
    // 10, which leaves 35 of 37 columns and 7 of 9 rows.
    const SDL_Rect clip{0, 0, 40, 10};
    struct Row {
        const char* name;
        std::uint8_t alphaMod;
        bool oneColour;  // the painter reads the coverage alone
    };
    const Row rows[] = {
        {"picture", 255, false},
        {"picture, alpha mod", 200, false},
        {"picture, faint", 1, false},
        {"one colour", 255, true},
        {"one colour, alpha mod", 77, true},
    };
    std::uint32_t seed = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint32_t> frame = Noise(kW * kH, ++seed);
        std::mt19937 rng(++seed);
        const std::uint32_t rgb = rng() & 0xffffffu;
        std::vector<std::uint32_t> argb(w * h);
        std::vector<std::uint8_t> coverage(w * h);
        for (int i = 0; i < w * h; ++i) {
            coverage[i] = static_cast<std::uint8_t>(GlyphAlpha(rng));
            // In a one-colour row every pixel shares rgb, so the ARGB picture given to SDL and the
            // coverage plus rgb given to the painter describe the same image.
            argb[i] = std::uint32_t{coverage[i]} << 24 | (row.oneColour ? rgb : rng() & 0xffffffu);
        }
        // Takes its copy of the noise now, before the painter draws over the same vector.
        SdlReference sdl(frame);
        sdl.Clip(clip);
        sdl.Copy(argb, w, h, x, y, row.alphaMod);
        FramePainter painter(0);
        // One of the two pointers is null: a picture comes either as ARGB pixels or as coverage
        // with a single colour.
        const FramePainter::Picture picture{row.oneColour ? nullptr : argb.data(),
                                            row.oneColour ? coverage.data() : nullptr, rgb, w, h};
        // Blend is not given the frame. It notes the work, and Draw below carries it out on the
        // pixels.
        painter.Blend(picture, x, y, {clip.x, clip.y, clip.w, clip.h}, row.alphaMod);
        painter.Draw({frame.data(), kW, kW, kH});
        EXPECT_TRUE(SameFrame(frame, sdl));
    }
    // Pairs with the init above. The reference renderers were local to the loop, so they are gone
    // before video shuts down.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(FramePainterTest, BandsOnSeveralThreadsDrawWhatOneThreadDraws) {
    // Enough to be worth the helpers; 203 rows, so no band boundary is a round number.
    const int w = 300, h = 203;
    std::mt19937 rng(7);
    struct Source {
        int w, h;
        std::vector<std::uint32_t> argb;
        std::vector<std::uint8_t> coverage;
    };
    std::vector<Source> sources;
    for (int i = 0; i < 8; ++i) {
        // Sizes run from 20 x 10 to 109 x 69.
        Source s{20 + static_cast<int>(rng() % 90), 10 + static_cast<int>(rng() % 60), {}, {}};
        s.argb = Noise(static_cast<std::size_t>(s.w * s.h), rng());
        for (auto& p : s.argb) p = (p & 0xffffffu) | GlyphAlpha(rng) << 24;
        // The coverage repeats the picture's alpha, so either form of a source has the same shape.
        for (auto p : s.argb) s.coverage.push_back(static_cast<std::uint8_t>(p >> 24));
        sources.push_back(std::move(s));
    }
    FramePainter one(0), many(3);
    // With fewer helpers than asked for, the comparison could end up setting one thread against
    // one thread.
    ASSERT_EQ(many.Helpers(), 3);
    // Fills, pictures and one-colour pictures, see-through and opaque, partly off the frame,
    // through clips that cut across bands.
    for (int i = 0; i < 60; ++i) {
        // A clip starts within the first 50 columns and rows but can end past the frame: 49 + 349
        // = 398 against a width of 300.
        const FramePainter::Area clip{static_cast<int>(rng() % 50), static_cast<int>(rng() % 50),
                                      150 + static_cast<int>(rng() % 200),
                                      100 + static_cast<int>(rng() % 150)};
        // Positions run from -20 to 319 across and -20 to 219 down, so some items hang over an
        // edge and some may miss the 300 x 203 frame altogether.
        const int x = static_cast<int>(rng() % 340) - 20, y = static_cast<int>(rng() % 240) - 20;
        // Every fourth item is opaque. As the kind goes by i % 3, each kind gets some: 0 is a
        // fill, 4 a picture, 8 a one-colour picture.
        const auto alpha = static_cast<std::uint8_t>(i % 4 ? rng() & 0xff : 255);
        const Source& s = sources[static_cast<std::size_t>(i) % sources.size()];
        // The random values are drawn before this loop, so both painters receive the same items in
        // the same order. Drawing them inside it would give each painter its own scene.
        for (FramePainter* p : {&one, &many}) {
            if (i % 3 == 0)
                p->Fill({x, y, 40 + i * 3, 30 + i * 2}, clip, 0x123456u * i, alpha);
            else if (i % 3 == 1)
                p->Blend({s.argb.data(), nullptr, 0, s.w, s.h}, x, y, clip, alpha);
            else
                p->Blend({nullptr, s.coverage.data(), 0xa0b0c0u, s.w, s.h}, x, y, clip, alpha);
        }
    }
    // b starts as a copy of a; blending over different noise would differ whatever the painters
    // did.
    std::vector<std::uint32_t> a = Noise(static_cast<std::size_t>(w * h), 3), b = a;
    one.Draw({a.data(), w, w, h});
    many.Draw({b.data(), w, w, h});
    EXPECT_TRUE(a == b);
    // Draw uses the list up, so the next frame starts from nothing.
    EXPECT_TRUE(one.Empty() && many.Empty());
}

// A picture's part copied at another size and tinted, the way the kit's sliced panels and
// tinted icons are drawn: sampled by SDL once and blended by the painter, it lands exactly where
// and as SDL's own scaled copy lands it.
TEST(FramePainterTest, ScaledAndTintedCopiesLandAsSdlDrawsThem) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    constexpr int W = 96, H = 64;
    struct Row {
        const char* name;
        int pw, ph;     // the picture
        SDL_Rect part;  // of it, copied
        SDL_Rect to;    // into the frame
        std::uint8_t r, g, b, a;
    };
    // Every target lies inside the 96 x 64 frame, so no clipping is involved: the 83 x 51 one at
    // (5, 9) ends at (88, 60). The slice's edge keeps its width of 12 and stretches from 24 rows
    // to 61, and the row tinted at its own size tests the tint without scaling.
    const Row rows[] = {
        {"enlarged", 16, 16, {0, 0, 16, 16}, {3, 5, 37, 23}, 255, 255, 255, 255},
        {"shrunk", 48, 48, {12, 12, 24, 24}, {50, 2, 7, 5}, 255, 255, 255, 255},
        {"a slice's edge stretched one way",
         48,
         48,
         {0, 12, 12, 24},
         {80, 1, 12, 61},
         255,
         255,
         255,
         255},
        {"tinted at its own size", 20, 10, {0, 0, 20, 10}, {1, 1, 20, 10}, 200, 120, 40, 255},
        {"tinted, faded, enlarged", 13, 7, {2, 1, 9, 5}, {5, 9, 83, 51}, 90, 250, 160, 130},
        {"faint", 30, 30, {0, 0, 30, 30}, {0, 0, 96, 64}, 255, 255, 255, 1},
    };
    std::uint32_t seed = 40;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint32_t> frame = Noise(W * H, ++seed);
        std::mt19937 rng(++seed);
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(row.pw * row.ph));
        for (auto& p : argb) p = GlyphAlpha(rng) << 24 | (rng() & 0xffffffu);
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        for (int y = 0; y < H; ++y)
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                        frame.data() + y * W, W * 4);
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           row.pw, row.ph);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(t, nullptr, argb.data(), row.pw * 4);
        // Made first: making it leaves what SDL then draws alone.
        engine::ScaledPictureCache cache(sdl);
        // The tint is part of what the cache is asked for, but the alpha is not; that goes to
        // Blend below. A picture at another fade therefore needs no new scaled copy.
        const auto* picture = cache.Get(t, row.part, row.to.w, row.to.h, {row.r, row.g, row.b});
        // An ASSERT, because picture is dereferenced below.
        ASSERT_NE(picture, nullptr) << SDL_GetError();
        // These settings are for SDL's own copy. They come after Get, which was handed the tint
        // itself.
        SDL_SetTextureColorMod(t, row.r, row.g, row.b);
        SDL_SetTextureAlphaMod(t, row.a);
        SDL_RenderCopy(sdl, t, &row.part, &row.to);
        // Without the flush, the copy could still be queued when the surface is read below.
        SDL_RenderFlush(sdl);
        FramePainter painter(0);
        painter.Blend({picture->argb.data(), nullptr, 0, picture->w, picture->h, true}, row.to.x,
                      row.to.y, {0, 0, W, H}, row.a);
        painter.Draw({frame.data(), W, W, H});
        // Counts every differing pixel instead of stopping at the first, so a failure shows
        // whether one edge or the whole copy is off.
        int differ = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                differ +=
                    frame[y * W + x] !=
                    reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
        EXPECT_EQ(differ, 0);
        // Kept: the same part at the same size and tint is not made again.
        cache.Get(t, row.part, row.to.w, row.to.h, {row.r, row.g, row.b});
        // Made() speaks of the latest Get: false means it was answered from what the cache already
        // held.
        EXPECT_FALSE(cache.Made());
        // Dropping everything made from t has to bring the count and the bytes back to zero
        // together, otherwise the cache's accounting has drifted.
        cache.Forget(t);
        EXPECT_EQ(cache.Size(), 0u);
        EXPECT_EQ(cache.Bytes(), 0u);
        // Torn down from user to used: the texture belongs to the renderer, and the renderer draws
        // into the surface.
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

using SdlBandsTest = SdlScreen;

TEST_F(SdlBandsTest, AFrameDrawnInBandsIsTheFrameDrawnByOneThread) {
    // Without a font there are no label pixels to compare.
    ASSERT_TRUE(renderer->Glyphs().HasFont()) << "install fonts-noto-cjk";
    engine::Node* canvas = MakeCanvas("Canvas");
    // A clip with edges at odd rows, see-through layers at fractions of a pixel, and labels of
    // one colour, of two, and faded by a group, across the bands' edges.
    engine::Node* mask = Place(canvas, "Mask", 0, 13, 151, 71);
    mask->AddComponent<engine::RectMask2D>();
    // The last layer sits at (4.07, 36.3). Each is blended over those before it, so a band that
    // drew them in another order or rounded an edge differently would show in the sum.
    for (int i = 0; i < 12; ++i)
        Fill(mask, "Layer", i * 0.37f, i * 3.3f, kWidth, kHeight - i * 5,
             Color{1, 0.5f, 0.2f, 0.15f});
    for (int i = 0; i < 6; ++i) {
        // Labels 2 and 5 get a parent of their own to carry the group's alpha; the others hang
        // directly from the mask.
        engine::Node* parent = i % 3 == 2 ? Place(mask, "Faded", 0, 0, kWidth, kHeight) : mask;
        if (parent != mask) parent->AddComponent<engine::CanvasGroup>()->SetAlpha(0.6f);
        auto* text =
            Place(parent, "Label", i * 30.0f, i * 13.0f, 70, 30)->AddComponent<engine::Text>();
        text->SetColor(Color{1, 1, 1, 0.9f});
        text->SetFontSize(20);
        // Labels 1 and 4 hold two colours through the tag, and the rest have one.
        text->SetText(i % 3 == 1 ? "<color=#40ff40>報</color>酬 x" + std::to_string(i)
                                 : "報酬 x" + std::to_string(i));
    }
    auto frame = [&] {
        Draw();
        std::vector<engine::Color32> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    };
    // Read out in full now, since the renderer that drew it is replaced next.
    const auto banded = frame();
    // Set up like the fixture's renderer except for the last option, given here as 0.
    auto alone =
        std::make_unique<engine::SdlRenderer>(engine::SdlRendererOptions{"test", true, {}, 0});
    // Pixel reads through this pointer, so it must name the new renderer before the next frame is
    // read. It is taken before the move, which leaves alone empty.
    renderer = alone.get();
    rt.Get().Service<engine::RenderSystem>().SetRenderer(std::move(alone));
    const auto whole = frame();
    int lit = 0, differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // The layers' green is 0.5, about 128, so over black they cannot lift it past 200; pixels
        // counted here are label ink. Without the count, two frames lacking their labels would
        // pass as equal.
        lit += whole[i].r > 200 && whole[i].g > 200;
        differ += !(whole[i] == banded[i]);
    }
    EXPECT_GT(lit, 100);  // the labels' ink is there
    EXPECT_EQ(differ, 0);
}

// A graphic wholly under a later opaque rectangle is left out; one whose edge the cover misses by
// a fraction of a pixel shows there.
TEST_F(SdlBandsTest, AnOpaqueCoverHidesOnlyThePixelsItFills) {
    struct Row {
        const char* name;
        float underX, coverX;
        engine::Color32 at10, at150;
    };
    // A 140-wide rectangle at 10.4 fills pixels 10 to 149, and one at 10.6 fills 11 to 150. In the
    // second row the cover therefore misses pixel 10, where red shows, and reaches 150 alone. The
    // third row is the mirror case: leaving the lower rectangle out there would lose the red at
    // 150.
    const Row rows[] = {
        {"the same rectangle", 10.4f, 10.4f, kBlue, kBlack},
        {"the cover a pixel on", 10.4f, 10.6f, kRed, kBlue},
        {"the cover a pixel back", 10.6f, 10.4f, kBlue, kRed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Node* canvas = MakeCanvas("Canvas");
        Fill(canvas, "Under", row.underX, 10, 140, 80, Color{1, 0, 0, 1});
        Fill(canvas, "Cover", row.coverX, 10, 140, 80, Color{0, 0, 1, 1});
        Draw();
        EXPECT_TRUE(Near(Pixel(10, 50), row.at10));
        // Pixel 11 is under the cover in all three rows, so it is blue whichever way the edges
        // round.
        EXPECT_TRUE(Near(Pixel(11, 50), kBlue));
        EXPECT_TRUE(Near(Pixel(150, 50), row.at150));
        // Destroyed at once, so the next row's canvas is drawn without this one's rectangles.
        rt->DestroyImmediate(canvas);
    }
}

}  // namespace
