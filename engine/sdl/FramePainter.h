// Solid fills and straight-alpha pictures blended into a 32-bit ARGB frame; pictures with the
// arithmetic of SDL's software renderer, pixel for pixel. What is queued is drawn at once, in
// bands of rows on a few threads of the painter's own beside the caller's: a frame of stacked
// see-through layers is more blending than one core does in a frame's time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class FramePainter {
public:
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Rows top first, `pitch` pixels apart.
    struct Frame {
        std::uint32_t* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
    };

    // helpers < 0: a few, as the machine has cores; 0: the caller draws alone.
    explicit FramePainter(int helpers = -1);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // `to` within `clip`: the colour over what is there, alpha 255 replacing it.
    void Fill(Area to, const Area& clip, std::uint32_t rgb, std::uint8_t alpha);
    // w x h straight-alpha ARGB pixels, rows top first; or, for a picture of one colour, that
    // colour's coverage, a byte a pixel.
    struct Picture {
        const std::uint32_t* argb = nullptr;
        const std::uint8_t* coverage = nullptr;
        std::uint32_t rgb = 0;
        int w = 0, h = 0;
        // Blended as SDL blends a scaled or tinted copy (each product divided by 255), not as
        // its plain copy does (shifted by 8).
        bool exact = false;
    };
    // The picture at (x, y), its alpha scaled by alphaMod. Its pixels must stay as they are
    // until the queue is drawn.
    void Blend(const Picture& picture, int x, int y, const Area& clip, std::uint8_t alphaMod);
    bool Empty() const { return ops_.empty(); }
    // Draws what is queued, in order, and empties the queue.
    void Draw(const Frame& frame);
    int Helpers() const;

    // One row of n pixels: the picture's over the frame's, as SDL blends a texture's copy.
    static void BlendRow(std::uint32_t* row, const std::uint32_t* src, int n, std::uint8_t alphaMod,
                         bool exact = false);
    static void BlendRow(std::uint32_t* row, const std::uint8_t* coverage, std::uint32_t rgb, int n,
                         std::uint8_t alphaMod);

private:
    struct Op {
        Area to;
        // Both null: a fill.
        const std::uint32_t* argb = nullptr;
        const std::uint8_t* coverage = nullptr;
        int srcPitch = 0;
        std::uint32_t rgb = 0;
        std::uint8_t alpha = 255;
        bool exact = false;
    };
    void DrawRows(const Frame& frame, int y0, int y1) const;

    class Bands;
    std::unique_ptr<Bands> bands_;
    std::vector<Op> ops_;
    std::int64_t queuedPixels_ = 0;
};

}  // namespace engine
