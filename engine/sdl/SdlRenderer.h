// Draws the cameras' canvases with SDL2 into a window, or into SDL's offscreen driver when there
// is no display; keeps the drawn frame for read-back and screenshots.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/sdl/CanvasDrawList.h"
#include "engine/sdl/GlyphRunCache.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

class FramePainter;
class GlyphAtlas;
class ScaledPictureCache;
class Material;
class SdlTextureCache;
struct UprightRect;
class LabelBase;

struct SdlRendererOptions {
    std::string title = "Tarvik";
    // No window even when a display is present (SDL's offscreen driver).
    bool headless = false;
    // Empty: GlyphAtlas::FindFont().
    std::string fontPath;
    // Threads beside the caller's that draw the offscreen frame's fills and label runs in bands
    // of rows; negative: a few, as the machine has cores.
    int drawThreads = -1;
    // A frame that would draw what the last drawn one did, from the same graphics, meshes,
    // pictures and places, keeps the drawn frame instead.
    bool reuseUnchangedFrames = true;
    // In a window, draw in memory with the software renderer even where an accelerated one
    // exists (as where none does).
    bool software = false;
};

class SdlRenderer : public IRenderer {
public:
    // Throws std::runtime_error when SDL's video cannot start at all.
    explicit SdlRenderer(SdlRendererOptions options = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Picks SDL's offscreen video driver when asked to, or when no display is set; an explicit
    // SDL_VIDEODRIVER wins. Returns whether the choice is offscreen.
    static bool ChooseVideoDriver(bool headless);

    void Render(Runtime& runtime) override;
    Color32 ScreenPixel(int x, int y) const override;
    // Writes the last drawn frame as a PNG (through a temporary file); false, logged, on failure.
    bool SaveScreenshot(const std::string& path) const;

    bool Offscreen() const { return offscreen_; }
    // Whether the frame is drawn in memory by SDL's software renderer (offscreen, or a window
    // without an accelerated renderer), rather than by the window's renderer.
    bool DrawsInMemory() const { return inMemory_; }
    const std::string& VideoDriver() const { return driver_; }
    std::int64_t FramesRendered() const { return frames_; }
    // Frames that kept the last drawn one, nothing in them having changed.
    std::int64_t FramesReused() const { return framesReused_; }
    void SetReuseUnchangedFrames(bool on) {
        options_.reuseUnchangedFrames = on;
        drawnDigest_.reset();
    }
    // What the last frame drew: each graphic in sight, in drawing order, as the rectangle it
    // may touch (frame pixels, y down), a picture (a sprite or a label) or a fill. A bare loop
    // drawing the same rectangles is what the frame's cost is weighed against.
    struct DrawnRect {
        int x, y, w, h;
        bool picture;
    };
    const std::vector<DrawnRect>& DrawnRects() const { return drawnRects_; }
    // On demand, a frame is drawn only after RequestDraw(); the others run the image effects
    // and keep the clear colour as headless does, and the last drawn frame stays for read-back.
    void SetDrawOnDemand(bool onDemand) { drawOnDemand_ = onDemand; }
    bool DrawOnDemand() const { return drawOnDemand_; }
    void RequestDraw() { drawRequested_ = true; }
    GlyphAtlas& Glyphs() { return *glyphs_; }
    GlyphRunCache& Runs() { return *runs_; }
    SdlTextureCache& Textures() { return *textures_; }
    // In memory only: pictures kept at the size they are drawn at.
    ScaledPictureCache* Scaled() { return scaled_.get(); }

private:
    void EnsureFrameSize();
    // The drawn frame into the window.
    void Present();
    // What the visible draw items draw, from what each is made of; none when the frame must be
    // drawn whatever it holds.
    std::optional<std::uint64_t> FrameDigest(Runtime& runtime, Color32 clear);
    void MakeOffscreenRenderer();
    // The caches and targets made with the renderer: made again with a new one.
    void MakeRendererResources();
    void DropRendererResources();
    void DropTargets();
    // The frame's pixels in a region into a texture of the frame's size.
    void CopyFrame(SDL_Texture* to, const SDL_Rect& r);
    // Whether what is drawn now lands in the offscreen frame's pixels, which the painter writes.
    bool PaintsFrame() const;
    // A solid rectangle queued for the painter, through the clip: SDL's own fills blend a pixel
    // at a time. False when the frame is not what is drawn on.
    bool FillFrame(const UprightRect& rect);
    // The frame's pixels within the clip, for the painter.
    SDL_Rect PaintArea() const;
    // The painter's queue drawn, before SDL draws (or reads) anything more.
    void DrawQueued();
    // SDL's work done, before the painter queues anything more.
    void SettleSdl();
    void DrawGraphic(const DrawItem& item);
    // Marks the graphics wholly under an opaque rectangle drawn later in the same frame (a
    // screen stacked over others hides them with its background): they are not drawn.
    void FindCovered();
    // Where a graphic may draw, in frame pixels (y down), through its clip; null when nowhere.
    std::optional<SDL_Rect> Bounds(const DrawItem& item) const;
    // Where a graphic surely draws opaque pixels, when it is one opaque upright rectangle.
    std::optional<SDL_Rect> OpaqueRect(const DrawItem& item);
    // A solid upright rectangle the painter fills: exactly these pixels, through the clip, and
    // whether they end opaque. False for any other graphic.
    bool PaintedRect(const DrawItem& item, SDL_Rect& rect, bool& opaque);
    // Stencil masks: what lies under the mask is kept at its start; at its end the children's
    // drawing is blended back over it through the shape the mask's graphic draws.
    void BeginMask(const DrawItem& item);
    void EndMask(const DrawItem& item);
    // The mask's graphic into a target's region, white on black (or black on white).
    void DrawMaskShape(const DrawItem& item, SDL_Texture* target, bool inverse);
    // A mask's rounding (0: none), and its rounded rectangle in the shape's colour.
    static float MaskCornerRadius(const DrawItem& item);
    void BeginRoundedMask(const DrawItem& item, const SDL_Rect& inside);
    void EndRoundedMask();
    void DrawRoundedShape(const DrawItem& item, float radius);
    SDL_Texture* ScreenTarget(SDL_Texture*& slot);
    // The post-processing stand-ins over the finished frame.
    void PostProcess(Runtime& runtime);
    void Target(SDL_Texture* target);
    // Lines, particles and sprites through their camera.
    void DrawWorld(const DrawItem& item);
    // A skeleton's slots: each attachment's region picture on its bone.
    void DrawSkeleton(const DrawItem& item);
    // The fade's cover: white with the cutout's alpha, for the graphic's colour to tint.
    SDL_Texture* FadeCutout(const Material& material);
    void DrawLabel(const DrawItem& item, const LabelBase& label);
    void DrawRun(const GlyphRunCache::Run& run, int ox, int oy, float alpha);
    void SetClip(const std::optional<ScreenClip>& clip);
    // Triangles in screen pixels (y down): a rectangle drawn at once, or added to the batch.
    // Solid draws sample the atlas's white block; a large solid rectangle is filled instead.
    void Emit(const SDL_Vertex* vertices, int count, SDL_Texture* texture, bool solid = false);
    bool DrawAsRect(const UprightRect& rect, SDL_Texture* texture);
    // A picture's part copied scaled or tinted, queued for the painter at its drawn size; false
    // when the painter cannot draw it as SDL would (not a kit picture, cut by the clip).
    bool PaintPicture(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to,
                      SDL_Color color);
    // A picture of one see-through colour at the rectangle's size, kept while it is drawn.
    SDL_Texture* SolidPicture(const UprightRect& rect);
    void PruneSolids();
    // Everything queued drawn: the painter's, then the triangle batch.
    void Flush();
    void SubmitBatch();
    void ReadBack() const;

    SdlRendererOptions options_;
    std::string driver_;
    bool offscreen_ = false;
    bool inMemory_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // in memory: what the renderer is made over
    SDL_Renderer* renderer_ = nullptr;
    // The frame of a window's renderer; in memory it is null, and the surface is the frame.
    SDL_Texture* frame_ = nullptr;
    SDL_Texture* target_ = nullptr;  // what is drawn on now
    int width_ = 0, height_ = 0;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<ScaledPictureCache> scaled_;
    // The kit picture of the graphic being drawn: what the scaled pictures may be made from.
    SDL_Texture* pictureTexture_ = nullptr;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<GlyphRunCache> runs_;
    // At most one of the painter's queue and the triangle batch holds anything at a time.
    std::unique_ptr<FramePainter> painter_;
    // A label's glyph triangles while it is drawn, and where each glyph's begin.
    std::vector<SDL_Vertex> labelVertices_;
    std::vector<std::size_t> labelGroups_;
    std::vector<GlyphRunCache::Quad> runQuads_;
    NullRenderer effects_;  // image effects and the clear colour, as headless
    CanvasDrawList drawList_;
    std::vector<std::uint8_t> covered_;  // per draw item: hidden, or out of sight
    std::vector<DrawnRect> drawnRects_;
    std::int64_t frames_ = 0;
    std::int64_t framesReused_ = 0;
    std::optional<std::uint64_t> drawnDigest_;  // of the frame the target holds
    bool drawOnDemand_ = false;
    bool drawRequested_ = false;
    Runtime* frameRuntime_ = nullptr;  // while Render runs

    // The batch being built: one texture and one clip.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::optional<ScreenClip> batchClip_;
    bool clipKnown_ = false;  // whether batchClip_ is what SDL has (a new target resets it)

    // While a mask's shape draws: every colour becomes this one, opaque where it shows.
    std::optional<Color32> shapeColor_;
    // A rounded mask's corner offscreen: the square between the arc's centre and the corner,
    // and where what lay under it is kept.
    struct Corner {
        float cx = 0, cy = 0, radius = 0;
        int x = 0, y = 0, w = 0, h = 0;  // frame pixels, y down
        std::size_t offset = 0;
    };
    struct MaskScope {
        int x, y, w, h;  // the region, in frame pixels (y down)
        bool stencil;    // false: the rectangle clip alone is the shape
        bool rounded = false;
        std::vector<Corner> corners{};
        std::size_t saved = 0;  // cornerPixels_'s size before this scope
    };
    std::vector<MaskScope> masks_;
    std::vector<std::uint32_t> cornerPixels_;
    std::vector<SDL_Texture*> maskBackgrounds_;  // one per nesting depth
    SDL_Texture* maskContent_ = nullptr;
    SDL_Texture* maskShape_ = nullptr;

    struct Solid {
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, Solid> solids_;

    SDL_Texture* cutout_ = nullptr;
    const void* cutoutMask_ = nullptr;
    int cutoutLevel_ = -1, cutoutW_ = 0, cutoutH_ = 0;
    std::vector<std::uint32_t> cutoutPixels_;

    mutable std::vector<std::uint8_t> pixels_;  // RGBA rows, top first
    mutable bool pixelsValid_ = false;
};

}  // namespace engine
