#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {

// The PNG signature and an IHDR chunk head: all a picture's size is read from.
std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

}  // namespace

// Pictures from resources and pictures drawn in memory are one class: both kinds live,
// are drawn, used by a material and freed in one program (they once had clashing vtables).
TEST(Texture2D, LoadedAndDrawnPicturesShareOneClass) {
    tarvik_test::TestRuntime rt;  // the blit log is the runtime's
    auto loaded = Texture2D::FromPng("Pictures/red", PngHeader(3, 2));
    auto drawn = std::make_shared<Texture2D>(4, 4, "mask");
    Ref<Texture2D> loadedRef(loaded.get());
    Ref<Texture> drawnRef(drawn.get());

    EXPECT_EQ(loaded->Name(), "Pictures/red");
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->EncodedBytes(), PngHeader(3, 2));
    EXPECT_TRUE(loaded->Pixels().empty());
    EXPECT_EQ(loaded->GetPixel(1, 1), Color32{});
    loaded->SetPixel(2, 1, Color32{1, 2, 3, 4});
    EXPECT_EQ(loaded->Pixels().size(), 6u);
    EXPECT_EQ(loaded->GetPixel(2, 1), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(loaded->GetPixel(3, 1), Color32{});  // outside

    EXPECT_TRUE(drawn->EncodedBytes().empty());
    EXPECT_EQ(drawn->Pixels().size(), 16u);

    Material m("Custom/Mask");
    m.SetMainTexture(loaded);
    m.SetTexture("_MaskTex", drawn);
    Graphics::ClearBlits();
    Graphics::Blit(m.MainTexture().get(), nullptr, &m);
    ASSERT_EQ(Graphics::Blits().size(), 1u);
    EXPECT_EQ(Graphics::Blits()[0].source, "Pictures/red");
    EXPECT_EQ(Graphics::Blits()[0].sourceWidth, 3);
    Graphics::ClearBlits();

    loaded->Release();  // unloading reads as destroyed; the material keeps the memory
    EXPECT_FALSE(loadedRef);
    EXPECT_TRUE(drawnRef);
    m.SetMainTexture(nullptr);
    loaded.reset();
    drawn.reset();
    m.SetTexture("_MaskTex", nullptr);
    EXPECT_FALSE(drawnRef);
}

TEST(Texture2D, SizesOutsideTheLimitsAreRefused) {
    EXPECT_THROW(Texture2D(-1, 4), std::invalid_argument);
    EXPECT_THROW(Texture2D(1 << 15, 1 << 14), std::invalid_argument);
    EXPECT_THROW(Texture2D::FromPng("zero", PngHeader(0, 4)), std::runtime_error);
    EXPECT_THROW(Texture2D::FromPng("short", {0x89, 'P', 'N', 'G'}), std::runtime_error);
    // A picture too large to draw into still loads: only its bytes are held.
    auto huge = Texture2D::FromPng("huge", PngHeader(1 << 15, 1 << 14));
    EXPECT_EQ(huge->Width(), 1 << 15);
    EXPECT_EQ(huge->GetPixel(5, 5), Color32{});
    EXPECT_THROW(huge->SetPixel(5, 5, Color32{1, 1, 1, 1}), std::invalid_argument);
    EXPECT_TRUE(huge->Pixels().empty());
}
