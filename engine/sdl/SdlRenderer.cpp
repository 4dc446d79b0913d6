/*
 * Draws one frame through SDL, either into a memory surface with SDL's software renderer or into a
 * target texture of an accelerated one. Render collects the draw list, marks items that would not
 * show, compares a digest of the rest with the frame last drawn, and only then walks the items in
 * order. Meshes, world shapes and labels without a cached run end in Emit, which sends large
 * upright rectangles to a rectangle path and batches the rest as triangles. In memory the same
 * pixels are written by the painter's queue, the vertex batch and SDL's own command queue, so the
 * order in which these are emptied decides what lies on top.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenPostEffect.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/ScaledPictureCache.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelBase.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Opaque magenta, drawn where no picture or font can be had, so the gap is seen on the screen.
constexpr Color32 kPlaceholder{255, 0, 255, 255};
// In square pixels: below this a rectangle goes into the triangle batch.
constexpr float kRectPathMinArea = 4096;

// Scales the alpha a colour already has: 200 at 0.5 becomes 100. The clamp keeps a factor outside
// 0 to 1 from wrapping the byte.
Color32 WithAlpha(Color32 c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)));
    return c;
}

// A clip in whole pixels of the frame, y down.
SDL_Rect PixelRect(const ScreenClip& clip, int height) {
    // Edges round outward, so a pixel the clip touches in part is kept. In a frame 100 high, a
    // clip from y 10.2 to 20.7 (up) becomes rows 79 to 90 (down): floor(79.3) and ceil(89.8), a
    // height of 11.
    int x0 = static_cast<int>(std::floor(clip.xMin));
    int x1 = static_cast<int>(std::ceil(clip.xMax));
    int y0 = static_cast<int>(std::floor(height - clip.yMax));
    int y1 = static_cast<int>(std::ceil(height - clip.yMin));
    // A clip whose edges have crossed becomes empty and never gets a negative size.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Color ToSdl(Color32 c) {
    return {c.r, c.g, c.b, c.a};
}

// Blends in float and rounds once, at the end. The clamp is left out because callers pass a share
// of a line's length, which already lies between 0 and 1.
SDL_Color LerpColor(const Color& a, const Color& b, float t) {
    Color32 c = Color32::From({math::LerpUnclamped(a.r, b.r, t), math::LerpUnclamped(a.g, b.g, t),
                               math::LerpUnclamped(a.b, b.b, t), math::LerpUnclamped(a.a, b.a, t)});
    return ToSdl(c);
}

// Graphics whose material has this shader name take their pixels from FadeCutout. They are partly
// see-through, so OpaqueRect and PaintedRect turn them away.
constexpr const char* kFadeShader = "UI/FadeMask";

// A hash of what a label shows, for its cached run, or of what a frame draws: a word at a time,
// mixed by multiplication.
struct RunKey {
    // Starts away from zero: from zero, any number of zero words would leave the hash at zero.
    std::uint64_t h = 1469598103934665603ull;
    // The result depends on the order of the words, so both sides of a comparison must add the
    // same things in the same order.
    void Word(std::uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        // Multiplication carries bits upward only, so the high bits are folded down for the next
        // word to mix with.
        h ^= h >> 29;
    }
    // Hashes a range of bytes, which need not be aligned since each word is copied out. An empty
    // range still adds one word, so leaving a range empty is not the same as leaving it out.
    void Add(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        std::uint64_t w = 0;
        for (; n >= 8; n -= 8, p += 8) {
            std::memcpy(&w, p, 8);
            Word(w);
        }
        // The last word begins with the count of leftover bytes, so trailing zeros are not lost:
        // "a" gives 0x0161 and "a" followed by a zero byte gives 0x026100. At most seven bytes
        // follow the count, which fits the word exactly.
        w = n;
        for (std::size_t i = 0; i < n; ++i) w = (w << 8) | p[i];
        Word(w);
    }
    // Hashes the value's bytes, with the unused rest of the word zero. Pointers therefore count by
    // identity and floats by bit pattern.
    template <class T>
    void Add(const T& v) {
        // Larger values must go through the overload that takes a pointer and a size.
        static_assert(sizeof v <= 8);
        std::uint64_t w = 0;
        std::memcpy(&w, &v, sizeof v);
        Word(w);
    }
};

}  // namespace

// Picks SDL's video driver ahead of SDL's start and returns whether it is one without a display. A
// driver set in the environment wins over both the headless option and the search for a display.
bool SdlRenderer::ChooseVideoDriver(bool headless) {
    if (const char* set = std::getenv("SDL_VIDEODRIVER"); set && *set)
        return std::string_view(set) == "offscreen" || std::string_view(set) == "dummy";
    // An empty variable counts as unset, here as in the test above.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    bool noDisplay = !(display && *display) && !(wayland && *wayland);
    if (headless || noDisplay) {
        // SDL reads this hint as the video subsystem starts, so it must be set before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        return true;
    }
    return false;
}

// Sets up in a fixed order: driver, window or surface, renderer, painter, and last the caches,
// which depend on both renderer_ and painter_.
SdlRenderer::SdlRenderer(SdlRendererOptions options) : options_(std::move(options)) {
    offscreen_ = ChooseVideoDriver(options_.headless);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL decides in the end which driver runs, so the choice made above is replaced by what the
    // driver's name says.
    offscreen_ = driver_ == "offscreen" || driver_ == "dummy";
    width_ = Screen::Width();
    height_ = Screen::Height();
    if (offscreen_) {
        // No window at all: a software renderer draws straight into a surface of the frame's
        // size, whose pixels the large fills write themselves; nothing loads a GL driver.
        MakeOffscreenRenderer();
    } else {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width_, height_, SDL_WINDOW_SHOWN);
        // With the software option set, renderer_ stays null here and the fallback below draws in
        // memory, although there is a window.
        if (window_ && !options_.software)
            renderer_ = SDL_CreateRenderer(
                window_, -1,
                SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        // No accelerated renderer: the frame is drawn in memory as offscreen, with the
        // painter's fills and runs, and copied into the window as it is shown.
        if (window_ && !renderer_) MakeOffscreenRenderer();
    }
    // Asks for the surface and not for offscreen_: a window without an accelerated renderer is
    // drawn in memory too.
    inMemory_ = surface_ != nullptr;
    // A painter exists only when the frame is in memory, and other methods test painter_ to learn
    // that. It must be made before MakeRendererResources, which chooses the caches by it.
    if (inMemory_) painter_ = std::make_unique<FramePainter>(options_.drawThreads);
    // The destructor does not run for a constructor that throws, so the window, the surface and
    // the subsystem are released here.
    if (!renderer_) {
        // Read before the cleanup calls, which may set an error of their own.
        std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no renderer on video driver " + driver_ + ": " + why);
    }
    MakeRendererResources();
}

// Releases in the reverse order of need: textures before the renderer, the renderer before the
// window and the surface it draws on, the video subsystem last.
SdlRenderer::~SdlRenderer() {
    DropRendererResources();
    SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Makes a surface of width_ by height_ and a renderer bound to it. On failure renderer_ stays
// null, which callers must test.
void SdlRenderer::MakeOffscreenRenderer() {
    // Much code reads this surface as std::uint32_t pixels or steps four bytes a pixel, so the
    // 32-bit ARGB layout cannot change alone.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

// Makes all that belongs to the current renderer_. It runs at construction and again whenever
// EnsureFrameSize has replaced the renderer, so anything new tied to the renderer belongs here and
// in DropRendererResources.
void SdlRenderer::MakeRendererResources() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<SdlTextureCache>(renderer_);
    if (painter_) {
        scaled_ = std::make_unique<ScaledPictureCache>(renderer_);
        // Scaled pictures are looked up by texture pointer, and a freed pointer may come back for
        // another texture, so each release is passed on. The callback holds a plain pointer to
        // scaled_, so textures_ must go first.
        textures_->SetOnRelease([scaled = scaled_.get()](SDL_Texture* t) { scaled->Forget(t); });
    }
    glyphs_ = std::make_unique<GlyphAtlas>(
        renderer_, options_.fontPath.empty() ? GlyphAtlas::FindFont() : options_.fontPath);
    // The flag tells the run cache whether there is a painter, for which DrawRun takes a run's
    // pixels or coverage from memory and not as a texture.
    runs_ = std::make_unique<GlyphRunCache>(renderer_, painter_ != nullptr);
    // In memory this returns at once, as the surface already has the screen's size, so the two
    // methods that call each other do not loop. With an accelerated renderer it makes the frame
    // texture.
    EnsureFrameSize();
}

// The mask targets have the frame's size and go with it. The slots are nulled and not removed,
// which is what makes ScreenTarget create them afresh.
void SdlRenderer::DropTargets() {
    for (SDL_Texture*& t : maskBackgrounds_)
        if (t) SDL_DestroyTexture(std::exchange(t, nullptr));
    for (SDL_Texture** t : {&maskContent_, &maskShape_})
        if (*t) SDL_DestroyTexture(std::exchange(*t, nullptr));
}

// Lets go of everything tied to renderer_, which must still exist. Run it before the renderer is
// destroyed, both at the end and on a new size in memory.
void SdlRenderer::DropRendererResources() {
    runs_.reset();
    for (auto& [key, solid] : solids_)
        if (solid.texture) SDL_DestroyTexture(solid.texture);
    solids_.clear();
    glyphs_.reset();
    textures_.reset();  // tells the scaled pictures of each texture it lets go
    scaled_.reset();
    DropTargets();
    for (SDL_Texture** t : {&cutout_, &frame_})
        if (*t) SDL_DestroyTexture(std::exchange(*t, nullptr));
    // Cleared along with the texture, as FadeCutout reuses its cutout only when mask and level
    // match the last ones.
    cutoutMask_ = nullptr;
    cutoutLevel_ = -1;
}

// Brings the frame to the screen's current size and costs little when that has not changed.
// Drawing methods read width_ and height_, so it must run before anything of a frame is measured.
void SdlRenderer::EnsureFrameSize() {
    int w = Screen::Width(), h = Screen::Height();
    if (inMemory_) {
        if (surface_ && surface_->w == w && surface_->h == h) return;
        if (window_) SDL_SetWindowSize(window_, w, h);
        // The software renderer is bound to its surface: a new size is a new renderer, and
        // what it made (pictures, glyphs, runs) is made again as it is next drawn.
        DropRendererResources();
        // The renderer goes before the surface it draws on. Both are nulled, so the test of
        // renderer_ below sees the new one or nothing, never the old pointer.
        SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
        SDL_FreeSurface(std::exchange(surface_, nullptr));
        // Set before MakeOffscreenRenderer, which takes the surface's size from these.
        width_ = w;
        height_ = h;
        MakeOffscreenRenderer();
        if (!renderer_)
            throw std::runtime_error(std::string("no offscreen frame: ") + SDL_GetError());
        MakeRendererResources();
        // The pixels read back earlier have the old size. ReadBack fills them again when next
        // asked.
        pixelsValid_ = false;
        return;
    }
    // On the first call the sizes already agree, but there is no frame_ yet, so it is made all the
    // same.
    if (frame_ && w == width_ && h == height_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    // Mask targets are made again at the new size when next needed.
    DropTargets();
    width_ = w;
    height_ = h;
    if (window_) SDL_SetWindowSize(window_, w, h);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) throw std::runtime_error(std::string("no frame texture: ") + SDL_GetError());
    // Copied, never blended: mask scopes and the window take it as it is.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    pixelsValid_ = false;
}

// Copies one region of the frame to the same place in another texture. With an accelerated
// renderer this leaves `to` as the render target, so callers set the target they need afterwards.
void SdlRenderer::CopyFrame(SDL_Texture* to, const SDL_Rect& r) {
    if (!inMemory_) {
        Target(to);
        SDL_RenderCopy(renderer_, frame_, &r, &r);
        return;
    }
    // The surface is read directly below, so the painter's queue, the batch and SDL's own queue
    // must all have reached it.
    Flush();
    SDL_RenderFlush(renderer_);
    const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
    // The first byte is y rows down and x pixels of four bytes in: for x 10, y 2 and a pitch of
    // 400 that is 840. The surface's pitch goes along, since the region's rows are cut from longer
    // ones.
    SDL_UpdateTexture(to, &r, pixels + static_cast<std::size_t>(r.y) * surface_->pitch + r.x * 4,
                      surface_->pitch);
}

// Draws one frame, or keeps the last one when nothing asks for a new one. The steps build on each
// other: layout before the draw list, the size before the covers, the covers before the digest,
// and the digest before the first pixel changes.
void SdlRenderer::Render(Runtime& runtime) {
    // When drawing on demand with nothing requested, effects_ still gets its turn, but layout and
    // drawing are skipped and the last frame stands.
    if (drawOnDemand_ && !drawRequested_) {
        effects_.Render(runtime);
        return;
    }
    drawRequested_ = false;
    // Layout and meshes as of this frame, whichever step ran first.
    runtime.Service<CanvasUpdateRegistry>().PerformUpdate();
    // Kept for the methods that look up sprites while drawing. FindCovered reaches one of them
    // through OpaqueRect, so it must be set by then.
    frameRuntime_ = &runtime;
    drawList_.Collect(runtime);
    effects_.RenderCameras(drawList_.Cameras());
    // Counts the frames reused as well as those drawn, so the age of a solid picture runs on while
    // the frame stands still.
    ++frames_;
    EnsureFrameSize();
    // The background is a single pixel of effects_, asked for after the cameras have rendered. It
    // goes into the digest, so a change of this colour alone draws the frame again.
    const Color32 clear = effects_.ScreenPixel(0, 0);
    FindCovered();
    // What is drawn the same as last time leaves the frame as it stands.
    const std::optional<std::uint64_t> digest = FrameDigest(runtime, clear);
    // The first test is needed because two empty optionals compare equal: without it, a frame that
    // cannot be judged would pass as unchanged after another such frame.
    if (digest && digest == drawnDigest_) {
        ++framesReused_;
        runs_->EndFrame(false);
        if (window_) Present();
        return;
    }
    // Emptied before the first pixel changes: until the frame is finished, no digest describes
    // what it holds.
    drawnDigest_.reset();
    // Pictures age with the frames drawn, not with those kept.
    textures_->BeginFrame();
    if (scaled_) scaled_->BeginFrame();
    glyphs_->BeginFrame();
    // In memory frame_ is null, and SDL's default target is then the surface.
    Target(frame_);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    // Last frame's texture may have been released since, so its pointer must not be compared with
    // or tinted again.
    batchTexture_ = nullptr;
    for (std::size_t i = 0; i < drawList_.Items().size(); ++i) {
        const DrawItem& item = drawList_.Items()[i];
        switch (item.kind) {
            case DrawItem::Kind::Graphic:
                // Only graphics are skipped. Mask items always run, or the begins and ends would
                // no longer pair up.
                if (!covered_[i]) DrawGraphic(item);
                break;
            case DrawItem::Kind::MaskBegin:
                BeginMask(item);
                break;
            case DrawItem::Kind::MaskEnd:
                EndMask(item);
                break;
            case DrawItem::Kind::World:
                DrawWorld(item);
                break;
        }
    }
    // A scope still open at the end of the list must not reach into the next frame.
    masks_.clear();
    // The painter's queue may hold pointers to the pixels of cached runs, so it is drawn before
    // the run cache ends its frame.
    Flush();
    runs_->EndFrame();
    PruneSolids();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Drawn now, not queued until a read-back: the frame's cost stays in the frame.
    SDL_RenderFlush(renderer_);
    pixelsValid_ = false;
    // A glyph the full atlas had no room for is blank in this frame only: it is drawn again.
    if (!glyphs_->Full()) drawnDigest_ = digest;
    // With an effect on, FrameDigest returned nothing and drawnDigest_ is empty, so the altered
    // pixels are not taken for a frame to reuse.
    if (ScreenPostEffect::AnyOn(runtime)) PostProcess(runtime);
    if (window_) Present();
}

// Shows the finished frame. It also runs for a reused frame, so the window gets its picture in
// every frame that reaches this point.
void SdlRenderer::Present() {
    if (inMemory_) {
        if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
            // Copied as it is, never blended over what the window showed.
            SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(surface_, nullptr, shown, nullptr);
            SDL_UpdateWindowSurface(window_);
        }
        return;
    }
    // SDL does not promise to keep the back buffer after a present. The frame lives in its own
    // texture, which is why it can be shown again without drawing.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

// Hashes what decides the look of the frame, or returns nothing when that cannot be told from the
// draw list. Whatever a drawing method newly depends on must be added here, or a change to it will
// not show until something else changes.
std::optional<std::uint64_t> SdlRenderer::FrameDigest(Runtime& runtime, Color32 clear) {
    // Post effects rework the drawn frame in place; world renderers move on their own.
    if (!options_.reuseUnchangedFrames || ScreenPostEffect::AnyOn(runtime)) return std::nullopt;
    RunKey h;
    h.Add(width_);
    h.Add(height_);
    h.Add(clear);
    auto& sprites = runtime.Service<SpriteLibrary>();
    const std::vector<DrawItem>& items = drawList_.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.kind == DrawItem::Kind::World) return std::nullopt;
        // A change beneath a cover is not seen, so it does not cause a redraw. The cover itself is
        // hashed like any other item.
        if (item.kind == DrawItem::Kind::Graphic && covered_[i]) continue;
        const Graphic* g = item.graphic;
        h.Add(static_cast<int>(item.kind));
        h.Add(g);
        const Mesh& mesh = g->GetMesh();
        h.Add(mesh.vertices.data(), mesh.vertices.size() * sizeof(UIVertex));
        h.Add(mesh.triangles.data(), mesh.triangles.size() * sizeof(int));
        h.Add(&item.world, sizeof item.world);
        // Where it lands through its camera, which moves on its own.
        if (item.camera)
            for (Vector3 p :
                 {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) {
                // The origin and the ends of the three axes, as they land on the screen, stand in
                // for the camera's matrices.
                const Vector2 sp = CanvasDrawList::ToScreen(item, p);
                h.Add(sp.x);
                h.Add(sp.y);
            }
        h.Add(item.alpha);
        // Hashed ahead of the clip, so an item without one cannot be mistaken for an item whose
        // clip bytes merely differ.
        h.Add(item.clip.has_value());
        if (item.clip) h.Add(&*item.clip, sizeof *item.clip);
        h.Add(item.bits);
        h.Add(item.cornerRadius);
        if (item.bits & CanvasDrawList::kLabel) {
            const auto& label = *static_cast<const LabelBase*>(g);
            // The mesh gives only the cells of a label. DrawLabel picks the characters from the
            // text, so the text counts by itself.
            h.Add(label.GetText().data(), label.GetText().size());
            h.Add(label.SupportRichText());
            // DrawLabel compares vertices with this colour to decide which of them take the colour
            // of a tag.
            h.Add(Color32::From(label.GetColor()));
        }
        if (item.bits & CanvasDrawList::kImage) {
            const auto& image = *static_cast<const Image*>(g);
            // The picture a name stands for now, and its pixels as last applied.
            if (!image.Sprite().empty()) {
                auto asset = sprites.Find(image.Sprite());
                h.Add(asset.get());
                // A missing picture adds zeros, so when it arrives the digest changes and the
                // placeholder is replaced.
                h.Add(asset ? asset->ApplyCount() : 0);
                h.Add(asset ? asset->EncodedBytes().size() : 0);
            }
        }
        if (auto material = g->MaterialForRendering();
            material && material->ShaderName() == kFadeShader) {
            // The mask and the range are the two inputs FadeCutout reads.
            h.Add(material->GetTexture("_MaskTex").get());
            h.Add(material->GetFloat("_Range"));
        }
    }
    return h.h;
}

// Runs the screen effects over the finished frame: in place when it is in memory, otherwise by
// reading the texture back, changing it and uploading it again.
void SdlRenderer::PostProcess(Runtime& runtime) {
    if (inMemory_) {
        // Render has already flushed SDL's queue, so the surface holds the whole frame.
        ScreenPostEffect::ApplyAll(runtime, static_cast<std::uint32_t*>(surface_->pixels),
                                   surface_->w, surface_->h, surface_->pitch);
        return;
    }
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width_) * height_);
    // SDL's target is set directly, as the batch is empty by now. If the read fails, the frame
    // stays as drawn, without the effects.
    SDL_SetRenderTarget(renderer_, frame_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(),
                             width_ * 4) != 0)
        return;
    ScreenPostEffect::ApplyAll(runtime, frame.data(), width_, height_, width_ * 4);
    SDL_UpdateTexture(frame_, nullptr, frame.data(), width_ * 4);
}

// Switches the render target. What is queued was meant for the old target and must be drawn there
// first. In drawing code use this and not SDL_SetRenderTarget, or target_ and the clip state no
// longer match SDL's.
void SdlRenderer::Target(SDL_Texture* target) {
    Flush();
    // Offscreen, the frame is the surface the renderer draws on.
    SDL_SetRenderTarget(renderer_, target);
    // Remembered because PaintsFrame compares it and PaintPicture has to restore it.
    target_ = target;
    // A new target starts unclipped.
    SDL_RenderSetClipRect(renderer_, nullptr);
    batchClip_.reset();
    clipKnown_ = true;
}

// Sets the clip for what follows; an empty one means unclipped. The batch is submitted under a
// single SDL clip, so it must go out before the clip changes.
void SdlRenderer::SetClip(const std::optional<ScreenClip>& clip) {
    // clipKnown_ is false when SDL's clip may differ from batchClip_. The call then goes through
    // even if the clip asked for is the same.
    if (clipKnown_ && clip == batchClip_) return;
    // The painter's queue keeps the clip each of its rectangles was queued with.
    SubmitBatch();
    batchClip_ = clip;
    clipKnown_ = true;
    if (clip) {
        SDL_Rect r = PixelRect(*clip, height_);
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// Returns the slot's texture, made on first use, or null if SDL cannot make it, in which case the
// next call tries again. It is as large as the frame, so a region has the same coordinates in
// every target.
SDL_Texture* SdlRenderer::ScreenTarget(SDL_Texture*& slot) {
    if (!slot)
        slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width_, height_);
    return slot;
}

namespace {
// A mesh that is one upright rectangle covering the region: the rectangle clip is its shape.
bool ShapeIsTheRegion(const Mesh& mesh, const DrawItem& item, const SDL_Rect& region, int height);
}  // namespace

// Opens a mask scope of one of three sorts. A plain rectangle needs nothing but the children's
// clip. A rounded one in memory saves its corners. Any other shape saves what lies under the
// region, lets the children draw on the frame, and leaves the composite to EndMask.
void SdlRenderer::BeginMask(const DrawItem& item) {
    // A mask item must carry a clip.
    SDL_Rect region = PixelRect(*item.clip, height_);
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_Rect inside{};
    // A region wholly off the screen needs no stencil, yet a scope is still pushed so that its
    // EndMask finds it.
    bool stencil = SDL_IntersectRect(&region, &screen, &inside) == SDL_TRUE;
    if (stencil) {
        // True where the mesh alone does not give the shape: rounded corners, the glyphs of a
        // label, or a sprite that has a picture.
        const bool textured = [&] {
            if (MaskCornerRadius(item) > 0) return true;
            if (dynamic_cast<LabelBase*>(item.graphic)) return true;
            auto* image = dynamic_cast<Image*>(item.graphic);
            return image && !image->Sprite().empty() &&
                   frameRuntime_->Service<SpriteLibrary>().Find(image->Sprite());
        }();
        stencil = textured || !ShapeIsTheRegion(item.graphic->GetMesh(), item, inside, height_);
    }
    // Reading and restoring corners works on the surface itself, so this way is open only while
    // the painter may write the frame.
    if (stencil && PaintsFrame() && MaskCornerRadius(item) > 0)
        return BeginRoundedMask(item, inside);
    // Counts stencil scopes only, so plain rectangles use up no full-size texture. With a stencil,
    // a plain and another stencil scope nested, the stencils take backgrounds 0 and 1.
    std::size_t depth = static_cast<std::size_t>(
        std::count_if(masks_.begin(), masks_.end(), [](const MaskScope& m) { return m.stencil; }));
    // Pushed before the background is made, so the scope exists even if that fails.
    masks_.push_back({inside.x, inside.y, inside.w, inside.h, stencil});
    if (!stencil) return;
    if (maskBackgrounds_.size() <= depth) maskBackgrounds_.resize(depth + 1, nullptr);
    SDL_Texture* under = ScreenTarget(maskBackgrounds_[depth]);
    if (!under) {
        // Without a background there is nothing to composite with, so the mask falls back to its
        // rectangle clip.
        masks_.back().stencil = false;
        return;
    }
    CopyFrame(under, inside);
    // CopyFrame may have left the background as the target, and the children must draw on the
    // frame.
    Target(frame_);
}

// Paints the mask's shape as white on black, or black on white when inverse, within the region of
// the innermost scope. EndMask calls it while that scope is still on the stack.
void SdlRenderer::DrawMaskShape(const DrawItem& item, SDL_Texture* target, bool inverse) {
    const MaskScope& m = masks_.back();
    const SDL_Rect r{m.x, m.y, m.w, m.h};
    Target(target);
    // The ground must replace what an earlier mask left in the shared texture, so it is written
    // without blending. Blending is then set again for the shape.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const std::uint8_t ground = inverse ? 255 : 0;
    SDL_SetRenderDrawColor(renderer_, ground, ground, ground, 255);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const std::uint8_t ink = 255 - ground;
    // While this is set, graphics and labels draw in flat ink, sprites use their silhouettes, and
    // PaintsFrame is false, which keeps the painter from writing to the frame instead of this
    // target.
    shapeColor_ = Color32{ink, ink, ink, 255};
    DrawItem shape = item;
    shape.kind = DrawItem::Kind::Graphic;
    // A mask graphic that is faded still masks in full.
    shape.alpha = 1;
    // Asked of the original item: the copy's kind is Graphic now, for which MaskCornerRadius
    // returns 0.
    if (float radius = MaskCornerRadius(item); radius > 0)
        DrawRoundedShape(shape, radius);
    else
        DrawGraphic(shape);
    Flush();
    shapeColor_.reset();
}

// Closes the innermost scope. For a stencil it cuts the children and the saved background to
// complementary shapes and adds the two on the frame.
void SdlRenderer::EndMask(const DrawItem& item) {
    // An end without a begin is ignored.
    if (masks_.empty()) return;
    if (masks_.back().rounded) return EndRoundedMask();
    if (!masks_.back().stencil) {
        masks_.pop_back();
        return;
    }
    // The same count as in BeginMask, with this scope left out, so it finds the background that
    // was saved for it.
    const std::size_t depth = static_cast<std::size_t>(std::count_if(
        masks_.begin(), masks_.end() - 1, [](const MaskScope& m) { return m.stencil; }));
    SDL_Texture* under = maskBackgrounds_[depth];
    // These two textures are used only within this call, so nested masks share them. Only the
    // backgrounds need one for each depth.
    SDL_Texture* content = ScreenTarget(maskContent_);
    SDL_Texture* shape = ScreenTarget(maskShape_);
    const MaskScope& m = masks_.back();
    const SDL_Rect r{m.x, m.y, m.w, m.h};
    // If a target could not be made, the children stay on the frame as drawn, cut only by their
    // rectangle clip.
    if (content && shape) {
        // frame = children * shape + under * (1 - shape), in the blend modes every renderer has.
        CopyFrame(content, r);
        DrawMaskShape(item, shape, false);
        Target(content);
        // MOD multiplies what is there by the shape. Where an edge pixel of the shape is 64 of
        // 255, a child's 200 becomes 50; the inverse, 191, turns 100 beneath into 75; added, they
        // give 125.
        SDL_SetTextureBlendMode(shape, SDL_BLENDMODE_MOD);
        SDL_RenderCopy(renderer_, shape, &r, &r);
        // The same texture is filled again, now inverted, as its first content has already been
        // used.
        DrawMaskShape(item, shape, true);
        Target(under);
        SDL_RenderCopy(renderer_, shape, &r, &r);
        Target(frame_);
        SDL_SetTextureBlendMode(content, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, content, &r, &r);
        // The first copy replaced the frame's pixels and this one adds to them. The two shapes sum
        // to full, so the result stays in range.
        SDL_SetTextureBlendMode(under, SDL_BLENDMODE_ADD);
        SDL_RenderCopy(renderer_, under, &r, &r);
        SDL_SetTextureBlendMode(under, SDL_BLENDMODE_NONE);
    }
    masks_.pop_back();
    Target(frame_);
}

// Offscreen, a rounded rectangle is its rectangle clip less four corners: the children draw
// clipped to the rectangle, and what lay under the corners outside the arcs is put back. That
// touches the corners' pixels only, where the stencil's composite goes over the whole region
// several times.
void SdlRenderer::BeginRoundedMask(const DrawItem& item, const SDL_Rect& inside) {
    // The whole rectangle is measured here, not the visible part, so the arcs keep their place
    // when the screen or an outer clip cuts the mask.
    const Rect r = item.graphic->GetRectTransform()->GetRect();
    Vector2 lo = CanvasDrawList::ToScreen(item, {r.xMin(), r.yMin(), 0});
    Vector2 hi = CanvasDrawList::ToScreen(item, {r.xMax(), r.yMax(), 0});
    // One canvas unit to the right, to learn how many pixels a unit takes. A radius of 12 at 1.5
    // pixels a unit becomes 18.
    Vector2 unit = CanvasDrawList::ToScreen(item, {r.xMin() + 1, r.yMin(), 0});
    const float x0 = std::min(lo.x, hi.x), x1 = std::max(lo.x, hi.x);
    const float y0 = height_ - std::max(lo.y, hi.y), y1 = height_ - std::min(lo.y, hi.y);
    float radius = MaskCornerRadius(item) * std::hypot(unit.x - lo.x, unit.y - lo.y);
    // Held to half of the shorter side, so the corner squares do not overlap: a rectangle of 100
    // by 20 gets at most 10.
    radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
    MaskScope scope{inside.x, inside.y, inside.w, inside.h, false};
    scope.rounded = true;
    // The saved pixels of nested scopes lie one after another in cornerPixels_. This is the length
    // to cut back to when the scope ends.
    scope.saved = cornerPixels_.size();
    // An arc smaller than this would hardly change a pixel, so no corners are saved and the mask
    // acts as a plain rectangle.
    if (radius > 0.5f) {
        // The pixels are read straight from the surface, so everything queued must be on it first.
        Flush();
        SDL_RenderFlush(renderer_);
        const auto* pixels = static_cast<const std::uint32_t*>(surface_->pixels);
        const int pitch = surface_->pitch / 4;
        const float cx[4] = {x0 + radius, x1 - radius, x0 + radius, x1 - radius};
        const float cy[4] = {y0 + radius, y0 + radius, y1 - radius, y1 - radius};
        // Corners run top left, top right, bottom left, bottom right: an odd k is on the right,
        // and k below 2 is at the top.
        for (int k = 0; k < 4; ++k) {
            Corner c;
            c.cx = cx[k];
            c.cy = cy[k];
            c.radius = radius;
            const int ax = static_cast<int>(std::floor(k % 2 ? cx[k] : x0));
            const int bx = static_cast<int>(std::ceil(k % 2 ? x1 : cx[k]));
            const int ay = static_cast<int>(std::floor(k < 2 ? y0 : cy[k]));
            const int by = static_cast<int>(std::ceil(k < 2 ? cy[k] : y1));
            SDL_Rect square{ax, ay, bx - ax, by - ay}, area;
            // A corner outside the visible region needs no saving, since no child can draw there.
            if (!SDL_IntersectRect(&square, &inside, &area)) continue;
            c.x = area.x;
            c.y = area.y;
            c.w = area.w;
            c.h = area.h;
            // An index and not a pointer, because cornerPixels_ may move as it grows.
            c.offset = cornerPixels_.size();
            for (int y = c.y; y < c.y + c.h; ++y)
                cornerPixels_.insert(cornerPixels_.end(), pixels + y * pitch + c.x,
                                     pixels + y * pitch + c.x + c.w);
            scope.corners.push_back(c);
        }
    }
    masks_.push_back(std::move(scope));
}

// Puts back what lay under the corners, blended along the arc. It relies on the children having
// drawn within the rectangle, where BeginRoundedMask saved the pixels before them.
void SdlRenderer::EndRoundedMask() {
    MaskScope scope = std::move(masks_.back());
    masks_.pop_back();
    if (!scope.corners.empty()) {
        Flush();
        SDL_RenderFlush(renderer_);
        auto* pixels = static_cast<std::uint32_t*>(surface_->pixels);
        const int pitch = surface_->pitch / 4;
        for (const Corner& c : scope.corners) {
            const std::uint32_t* saved = cornerPixels_.data() + c.offset;
            for (int y = c.y; y < c.y + c.h; ++y) {
                std::uint32_t* row = pixels + y * pitch;
                for (int x = c.x; x < c.x + c.w; ++x, ++saved) {
                    // Distances are measured from the pixel's centre.
                    const float dx = x + 0.5f - c.cx, dy = y + 0.5f - c.cy;
                    // The square lies beyond the arc's centre, so distance alone decides.
                    const float d = std::sqrt(dx * dx + dy * dy);
                    // The share of the child's pixel that stays, falling from 1 to 0 over one
                    // pixel around the arc. With radius 10 and distance 9.75 it is 0.75.
                    const float keep = std::clamp(c.radius - d + 0.5f, 0.0f, 1.0f);
                    // Inside the arc the child's pixel stands. The loop header moves `saved`
                    // along, so skipping a pixel keeps the two in step.
                    if (keep >= 1) continue;
                    const std::uint32_t over = row[x], under = *saved;
                    // Weights out of 256 make the shift below an exact division, so a share of 0
                    // restores the saved pixel unchanged. For a share of 0.75, k is 192, and 200
                    // over 100 gives (200 * 192 + 100 * 64) >> 8 = 175.
                    const auto k = static_cast<std::uint32_t>(std::lround(keep * 256));
                    std::uint32_t out = 0;
                    for (int shift = 0; shift < 32; shift += 8) {
                        const std::uint32_t a = (over >> shift) & 0xFF, b = (under >> shift) & 0xFF;
                        out |= ((a * k + b * (256 - k)) >> 8) << shift;
                    }
                    row[x] = out;
                }
            }
        }
    }
    // Cut back even when no corners were saved, so the stack again ends where the outer scope left
    // it.
    cornerPixels_.resize(scope.saved);
}

// The radius belongs to the mask's begin and end items. The same node drawn as a graphic gets 0
// and keeps the shape of its mesh.
float SdlRenderer::MaskCornerRadius(const DrawItem& item) {
    return item.kind == DrawItem::Kind::Graphic ? 0 : item.cornerRadius;
}

// Draws a rounded rectangle as a fan of triangles around its middle. shapeColor_ must be set, as
// in DrawMaskShape.
void SdlRenderer::DrawRoundedShape(const DrawItem& item, float radius) {
    const Rect r = item.graphic->GetRectTransform()->GetRect();
    radius = std::min({radius, r.width / 2, r.height / 2});
    if (!(radius > 0)) return;
    // The outline a quarter circle at each corner, counter-clockwise from the lower right.
    constexpr int kSteps = 8;
    constexpr float kQuarter = 1.57079632679f;
    const Vector2 centres[4] = {{r.xMax() - radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMin() + radius}};
    std::vector<SDL_FPoint> ring;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kSteps; ++i) {
            // Angles in the canvas's own space, y up: corner 0 sweeps from -90 to 0 degrees,
            // corner 1 from 0 to 90. Nine points for each corner make a ring of 36.
            float a = (corner - 1) * kQuarter + kQuarter * i / kSteps;
            Vector2 sp =
                CanvasDrawList::ToScreen(item, {centres[corner].x + radius * std::cos(a),
                                                centres[corner].y + radius * std::sin(a), 0});
            ring.push_back({sp.x, height_ - sp.y});
        }
    }
    Vector2 mid = CanvasDrawList::ToScreen(item, {r.center().x, r.center().y, 0});
    const SDL_FPoint centre{mid.x, height_ - mid.y};
    const SDL_Color c{shapeColor_->r, shapeColor_->g, shapeColor_->b, 255};
    // A white spot in the glyph atlas lets a plain colour use the same texture as text, so both
    // can share a batch.
    const SDL_FPoint white{glyphs_->WhiteU(), glyphs_->WhiteV()};
    SDL_Texture* texture = glyphs_->Texture();
    SetClip(item.clip);
    // The remainder closes the ring: the last triangle runs back to its first point.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        SDL_Vertex t[3] = {
            {centre, c, white}, {ring[i], c, white}, {ring[(i + 1) % ring.size()], c, white}};
        Emit(t, 3, texture, true);
    }
}

// Returns the wipe's picture: white, with an alpha taken from the mask's grey levels. When the
// mask gives no levels or no texture can be made it returns null, and DrawGraphic then fills the
// mesh with its plain colour.
SDL_Texture* SdlRenderer::FadeCutout(const Material& material) {
    const auto* grey =
        textures_->Levels(std::dynamic_pointer_cast<Texture2D>(material.GetTexture("_MaskTex")));
    if (!grey || grey->width <= 0 || grey->height <= 0) return nullptr;
    // The wipe's edge falls from 1.25 (covered) to 0 (clear) as the cover goes: the cover stays
    // where the mask is darker than the edge, fading out over a quarter of the grey scale.
    const float edge = 1.25f * (1.25f - material.GetFloat("_Range"));
    // Steps of 1/1024 keep tiny changes of the range from building a new picture. A range of 0.25
    // gives an edge of 1.25 and so a level of 1280.
    const int level = static_cast<int>(std::lround(std::clamp(edge, -1.0f, 2.0f) * 1024));
    // One cutout is kept, so graphics with different masks or ranges build it again at each turn.
    if (cutout_ && grey == cutoutMask_ && level == cutoutLevel_) return cutout_;
    if (!cutout_ || cutoutW_ != grey->width || cutoutH_ != grey->height) {
        if (cutout_) SDL_DestroyTexture(cutout_);
        cutout_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, grey->width, grey->height);
        if (!cutout_) return nullptr;
        SDL_SetTextureBlendMode(cutout_, SDL_BLENDMODE_BLEND);
        cutoutW_ = grey->width;
        cutoutH_ = grey->height;
    }
    // Worked out once for each grey level and then looked up, as a mask has far more pixels than
    // levels.
    std::uint32_t byLevel[256];
    for (int v = 0; v < 256; ++v) {
        // With the edge at 1, a grey of 204 (0.8) gives 0.2 / 0.25 = 0.8 and so an alpha of 204;
        // white gives 0, and greys of 191 or less give full cover.
        float cover = std::clamp((level / 1024.0f - v / 255.0f) / 0.25f, 0.0f, 1.0f);
        // The colour part is white, so the vertex colours tint the cover.
        byLevel[v] = (static_cast<std::uint32_t>(std::lround(cover * 255)) << 24) | 0xffffffu;
    }
    cutoutPixels_.resize(grey->levels.size());
    for (std::size_t i = 0; i < grey->levels.size(); ++i)
        cutoutPixels_[i] = byLevel[grey->levels[i]];
    SDL_UpdateTexture(cutout_, nullptr, cutoutPixels_.data(), grey->width * 4);
    cutoutMask_ = grey;
    cutoutLevel_ = level;
    return cutout_;
}

// Has the painter write its queued rectangles to the surface. A painter exists only along with a
// surface, so none is looked for here. The pitch is passed in pixels, not bytes.
void SdlRenderer::DrawQueued() {
    if (!painter_ || painter_->Empty()) return;
    painter_->Draw(
        {static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, width_, height_});
}

// Call this before giving the painter something to draw: what SDL still holds was drawn earlier
// and must be on the surface first. The painter's own queue is left alone, so several entries can
// gather for one Draw.
void SdlRenderer::SettleSdl() {
    SubmitBatch();
    SDL_RenderFlush(renderer_);
}

// Brings both queues to SDL before state changes or a direct SDL call. Their order here does no
// harm because they are not filled together: SettleSdl empties the batch before a painter entry is
// queued, and Emit runs DrawQueued before it adds vertices.
void SdlRenderer::Flush() {
    DrawQueued();
    SubmitBatch();
}

// Hands the gathered triangles to SDL as one call. SDL may still queue them, so code that reads
// the surface needs SDL_RenderFlush as well.
void SdlRenderer::SubmitBatch() {
    if (!indices_.empty() && batchTexture_) {
        // Vertex colours tint the batch; a rectangle's tint must not.
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
    }
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

// Draws a canvas graphic's mesh with its sprite's picture, a silhouette for a mask shape, a fade
// cutout or a plain colour, and passes it to Emit a quad at a time. Labels go to DrawLabel
// instead.
void SdlRenderer::DrawGraphic(const DrawItem& item) {
    Graphic* g = item.graphic;
    // Names the texture PaintPicture may scale through its cache. It is set only for a sprite's
    // own picture, so silhouettes, cutouts and the glyph atlas keep to SDL.
    pictureTexture_ = nullptr;
    if (item.bits & CanvasDrawList::kLabel) return DrawLabel(item, *static_cast<LabelBase*>(g));
    const Mesh& mesh = g->GetMesh();
    if (mesh.triangles.empty()) return;
    SDL_Texture* texture = nullptr;
    bool placeholder = false, untinted = false;
    if (auto* image = item.bits & CanvasDrawList::kImage ? static_cast<Image*>(g) : nullptr;
        image && !image->Sprite().empty()) {
        // A name without a picture shows the kit's placeholder, untinted, never the bare colour.
        auto& sprites = frameRuntime_->Service<SpriteLibrary>();
        auto asset = sprites.Find(image->Sprite());
        untinted = !asset;
        if (!asset) asset = sprites.FindOrPlaceholder(image->Sprite());
        texture = shapeColor_ ? textures_->Silhouette(asset) : textures_->Get(asset);
        placeholder = !texture;
        if (!shapeColor_) pictureTexture_ = texture;
    }
    // A mask shape takes no part in the fade: it needs flat ink only.
    if (!shapeColor_)
        if (auto material = g->MaterialForRendering();
            material && material->ShaderName() == kFadeShader) {
            texture = FadeCutout(*material);
            pictureTexture_ = nullptr;
        }
    SetClip(item.clip);
    const bool solid = !texture;
    // With no texture, the atlas's white spot is used with the vertex colour.
    SDL_Texture* white = solid ? glyphs_->Texture() : nullptr;
    // Two triangles at a time: most meshes are quads, and a quad that is an upright
    // rectangle takes the renderer's fast rectangle path.
    SDL_Vertex pair[6];
    int n = 0;
    for (int i : mesh.triangles) {
        // A bad index ends this graphic, while the quads already emitted stay.
        if (i < 0 || static_cast<std::size_t>(i) >= mesh.vertices.size()) return;
        const UIVertex& v = mesh.vertices[static_cast<std::size_t>(i)];
        Color32 c = WithAlpha(placeholder ? kPlaceholder
                              : untinted  ? Color32{255, 255, 255, v.color.a}
                                          : v.color,
                              item.alpha);
        // In a mask shape a vertex counts fully or not at all: any alpha above zero becomes 255.
        if (shapeColor_)
            c = {shapeColor_->r, shapeColor_->g, shapeColor_->b,
                 v.color.a ? std::uint8_t{255} : std::uint8_t{0}};
        Vector2 sp = CanvasDrawList::ToScreen(item, v.position);
        // Texture coordinates in the mesh run upward and picture rows run downward, hence 1 - v.
        SDL_FPoint uv = white ? SDL_FPoint{glyphs_->WhiteU(), glyphs_->WhiteV()}
                              : SDL_FPoint{v.uv0.x, 1 - v.uv0.y};
        pair[n++] = {SDL_FPoint{sp.x, height_ - sp.y}, SDL_Color{c.r, c.g, c.b, c.a}, uv};
        if (n == 6) {
            Emit(pair, 6, solid ? white : texture, solid);
            n = 0;
        }
    }
    // Draws an odd last triangle: nine indices are one pair and one triangle. One or two leftover
    // indices form no triangle and are dropped.
    if (n >= 3) Emit(pair, 3, solid ? white : texture, solid);
    pictureTexture_ = nullptr;
}

namespace {

// Up to two distinct values, within a tolerance; false for a third.
bool AddDistinct(float value, float (&values)[2], int& count) {
    // The first of several close values stands for them all: after 10, a 10.004 is taken as the
    // same edge.
    for (int i = 0; i < count; ++i)
        if (std::fabs(values[i] - value) < 0.01f) return true;
    if (count == 2) return false;
    values[count++] = value;
    return true;
}

// Half the absolute cross product of two sides, so the winding does not matter.
float TriangleArea(const SDL_Vertex* t) {
    return std::fabs((t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                     (t[2].position.x - t[0].position.x) * (t[1].position.y - t[0].position.y)) /
           2;
}

}  // namespace

// Two triangles that together are an upright rectangle of one colour, with texture
// coordinates that follow its corners.
struct UprightRect {
    float x0, y0, x1, y1;  // y down
    float u0, v0, u1, v1;  // at (x0, y0) and (x1, y1)
    SDL_Color color;
};

namespace {

// Recognises six vertices as one upright rectangle, in whatever order the triangles list them.
// Anything turned, shaded, folded or with a texture that does not follow the sides returns nothing
// and is drawn as triangles.
std::optional<UprightRect> AsUprightRect(const SDL_Vertex* v) {
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    for (int i = 0; i < 6; ++i) {
        if (!AddDistinct(v[i].position.x, xs, nx) || !AddDistinct(v[i].position.y, ys, ny))
            return std::nullopt;
        const SDL_Color& c = v[i].color;
        if (c.r != v[0].color.r || c.g != v[0].color.g || c.b != v[0].color.b ||
            c.a != v[0].color.a)
            return std::nullopt;
    }
    // A single x or y would mean a shape without width or height.
    if (nx != 2 || ny != 2) return std::nullopt;
    UprightRect r;
    r.x0 = std::min(xs[0], xs[1]);
    r.x1 = std::max(xs[0], xs[1]);
    r.y0 = std::min(ys[0], ys[1]);
    r.y1 = std::max(ys[0], ys[1]);
    // The two triangles must cover the rectangle, not fold over half of it.
    if (std::fabs(TriangleArea(v) + TriangleArea(v + 3) - (r.x1 - r.x0) * (r.y1 - r.y0)) > 0.5f)
        return std::nullopt;
    // NaN marks a side not yet seen. The first vertex on a side sets its coordinate and the others
    // there must agree, so a picture turned within its rectangle is refused.
    float u[2] = {NAN, NAN}, t[2] = {NAN, NAN};
    for (int i = 0; i < 6; ++i) {
        int right = std::fabs(v[i].position.x - r.x1) < 0.01f;
        int lower = std::fabs(v[i].position.y - r.y1) < 0.01f;
        if (std::isnan(u[right])) u[right] = v[i].tex_coord.x;
        if (std::isnan(t[lower])) t[lower] = v[i].tex_coord.y;
        if (std::fabs(u[right] - v[i].tex_coord.x) > 1e-4f ||
            std::fabs(t[lower] - v[i].tex_coord.y) > 1e-4f)
            return std::nullopt;
    }
    // A mirrored picture keeps u0 above u1 here. DrawAsRect turns such rectangles away.
    r.u0 = u[0];
    r.u1 = u[1];
    r.v0 = t[0];
    r.v1 = t[1];
    r.color = v[0].color;
    return r;
}

}  // namespace

// Draws a label by the cheapest means: a cached run if nothing has changed, otherwise glyph quads
// built from the mesh, kept as a new run where possible. The mesh gives cells, colours and
// offsets, and the atlas gives the glyph for each cell.
void SdlRenderer::DrawLabel(const DrawItem& item, const LabelBase& label) {
    const Mesh& mesh = label.GetMesh();
    if (mesh.triangles.size() < 3) return;
    // Screen pixels per label unit, for crisp glyphs at the size they are shown.
    Vector2 o = CanvasDrawList::ToScreen(item, {0, 0, 0});
    Vector2 up = CanvasDrawList::ToScreen(item, {0, 1, 0});
    Vector2 right = CanvasDrawList::ToScreen(item, {1, 0, 0});
    float k = std::hypot(up.x - o.x, up.y - o.y);
    // Nothing to show at zero scale. Written this way round, the test also stops on NaN.
    if (!(k > 1e-4f)) return;
    const bool font = glyphs_->HasFont();
    SDL_Texture* texture = glyphs_->Texture();
    SetClip(item.clip);
    // An upright label draws as one cached run, placed at its whole-pixel origin.
    const bool upright = std::fabs(up.x - o.x) < 1e-3f * k &&
                         std::fabs(right.y - o.y) < 1e-3f * k && up.y > o.y && right.x > o.x;
    // Runs hold real colours, so a mask shape, which needs flat ink, cannot use one. Neither can a
    // turned label or one drawn without a font.
    const bool asRun = font && !shapeColor_ && upright;
    // A run is stored relative to this whole pixel, so the label can move by whole pixels without
    // being built again.
    const int ox = static_cast<int>(std::lround(o.x));
    const int oy = static_cast<int>(std::lround(height_ - o.y));
    std::uint64_t key = 0;
    if (asRun) {
        RunKey h;
        h.Add(label.GetText().data(), label.GetText().size());
        h.Add(k);
        h.Add(right.x - o.x);
        // Where the origin falls within its pixel moves every glyph's rounding.
        h.Add(static_cast<int>(std::lround((o.x - ox) * 4)));
        // In quarters of a pixel: a fraction of 0.3 counts as 1 whether the origin is at 10.3 or
        // 25.3, so a scrolled label finds its run again.
        h.Add(static_cast<int>(std::lround((height_ - o.y - oy) * 4)));
        for (const UIVertex& v : mesh.vertices) {
            h.Add(v.position.x);
            h.Add(v.position.y);
            h.Add(v.color);
            h.Add(v.uv0.x);
            h.Add(v.uv0.y);
        }
        h.Add(mesh.triangles.data(), mesh.triangles.size() * sizeof(mesh.triangles[0]));
        key = h.h;
        // The item's alpha is not part of the key, as DrawRun applies it, so a fading label keeps
        // its run.
        if (const GlyphRunCache::Run* run = runs_->Find(&label, key))
            return DrawRun(*run, ox, oy, item.alpha);
    }
    const TextGenerator& gen = label.CachedTextGenerator();
    const auto& glyphs = gen.Glyphs();
    if (glyphs.empty()) return;
    // Colours from rich-text tags, one entry for each visible glyph. The text is searched for tags
    // only if it contains a '<'.
    std::vector<std::optional<Color32>> tagColors;
    if (label.SupportRichText() && label.GetText().find('<') != std::string::npos)
        tagColors = TextGenerator::VisibleColors(label.GetText(), true);
    const Color32 labelColor = Color32::From(label.GetColor());
    // Each glyph's triangles, at full alpha; groups_ marks where each glyph's begin.
    labelVertices_.clear();
    labelGroups_.clear();
    std::size_t lastGlyph = static_cast<std::size_t>(-1);
    const float atlas = static_cast<float>(GlyphAtlas::kSize);
    const std::size_t triangles = mesh.triangles.size() / 3;
    for (std::size_t t = 0; t < triangles; ++t) {
        // Two triangles a glyph. The remainder serves meshes that hold several copies of the text:
        // with 5 glyphs, triangles 10 and 11 belong to glyph 0 again.
        std::size_t gi = (t / 2) % glyphs.size();
        const TextGenerator::Glyph& cell = glyphs[gi];
        char32_t ch = cell.character;
        if (ch == U' ' || ch == U'\n' || ch == U'\r' || ch == U'\t' || ch == 0x3000 ||
            cell.rect.width <= 0)
            continue;
        const GlyphAtlas::Glyph* glyph = nullptr;
        if (font) {
            // The size in screen pixels: a cell 20 units high at 1.5 pixels a unit asks for 30.
            glyph = glyphs_->Find(ch, static_cast<int>(std::lround(cell.rect.height * k)));
            if (!glyph || glyph->w == 0) continue;
        }
        // Notes where a glyph's vertices begin. Skipped glyphs never get here, so no group is
        // empty.
        if (gi != lastGlyph || labelGroups_.empty()) labelGroups_.push_back(labelVertices_.size());
        lastGlyph = gi;
        const Rect& r = cell.rect;
        float bw = 0, bh = 0, bx = 0, by = 0;
        if (glyph) {
            bw = glyph->w / k;
            bh = glyph->h / k;
            // Centres the glyph in its cell by its advance, the width the font gives it, not by
            // its inked box.
            bx = r.x + (r.width - glyph->advance / k) / 2;
            // Ideographs fill the cell: the baseline sits an eighth of the size above its foot.
            float baseline = r.y + 0.12f * r.height;
            by = baseline + glyph->ascent / k - bh;
        }
        for (int corner = 0; corner < 3; ++corner) {
            auto index = static_cast<std::size_t>(mesh.triangles[t * 3 + corner]);
            if (index >= mesh.vertices.size()) return;
            const UIVertex& v = mesh.vertices[index];
            float u = v.uv0.x, w = v.uv0.y;
            Color32 c = v.color;
            // Only vertices still in the label's colour take the tag's, so copies in another
            // colour keep theirs. The alphas multiply: 255 with a label alpha of 128 gives 128.
            if (gi < tagColors.size() && tagColors[gi] && c == labelColor) {
                Color32 tag = *tagColors[gi];
                c = {tag.r, tag.g, tag.b, static_cast<std::uint8_t>(tag.a * labelColor.a / 255)};
            }
            Vector3 p = v.position;
            float tu = 0, tv = 0;
            if (glyph) {
                // Moves the vertex from the cell's corner to the glyph's. Any offset the mesh gave
                // the vertex beyond its cell is kept.
                p.x += (bx + u * bw) - (r.x + u * r.width);
                p.y += (by + w * bh) - (r.y + w * r.height);
                tu = (glyph->x + u * glyph->w) / atlas;
                tv = (glyph->y + (1 - w) * glyph->h) / atlas;
            } else {
                // Without a font, each cell shows as a block in the placeholder colour.
                c = kPlaceholder;
                tu = glyphs_->WhiteU();
                tv = glyphs_->WhiteV();
            }
            if (shapeColor_)
                c = {shapeColor_->r, shapeColor_->g, shapeColor_->b,
                     c.a ? std::uint8_t{255} : std::uint8_t{0}};
            Vector2 sp = CanvasDrawList::ToScreen(item, p);
            labelVertices_.push_back({SDL_FPoint{sp.x, height_ - sp.y},
                                      SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{tu, tv}});
        }
    }
    // A closing mark, so the length of a group is the next mark less its own.
    labelGroups_.push_back(labelVertices_.size());
    // A glyph the full atlas had no room for is blank this frame only: no run keeps it.
    if (asRun && !glyphs_->Full()) {
        // A run needs every glyph to be one upright rectangle. At the first that is not, the rest
        // are left and the label is drawn as triangles below.
        runQuads_.clear();
        bool quads = true;
        for (std::size_t g = 0; g + 1 < labelGroups_.size() && quads; ++g) {
            std::size_t begin = labelGroups_[g], count = labelGroups_[g + 1] - begin;
            std::optional<UprightRect> rect;
            if (count == 6) rect = AsUprightRect(&labelVertices_[begin]);
            quads = rect.has_value();
            if (quads)
                runQuads_.push_back({rect->x0 - ox, rect->y0 - oy, rect->x1 - ox, rect->y1 - oy,
                                     rect->u0, rect->v0, rect->u1, rect->v1, rect->color.r,
                                     rect->color.g, rect->color.b, rect->color.a});
        }
        if (quads) {
            DrawQueued();  // the painter may still hold the label's old pixels
            if (const GlyphRunCache::Run* run = runs_->Store(&label, key, runQuads_, *glyphs_))
                return DrawRun(*run, ox, oy, item.alpha);
        }
    }
    // Reached when no run was used or stored: the glyphs are drawn directly.
    for (std::size_t g = 0; g + 1 < labelGroups_.size(); ++g) {
        std::size_t begin = labelGroups_[g], count = labelGroups_[g + 1] - begin;
        SDL_Vertex* v = labelVertices_.data() + begin;
        // Applied only now, because the vertices above may be stored as a run, which must hold
        // full alpha.
        if (!shapeColor_)
            for (std::size_t i = 0; i < count; ++i)
                v[i].color.a = WithAlpha(Color32{0, 0, 0, v[i].color.a}, item.alpha).a;
        // Six vertices at a time so that Emit can recognise quads. The count is cut to whole
        // triangles: a group of nine goes out as six and three.
        for (std::size_t i = 0; i + 3 <= count; i += 6)
            Emit(v + i, static_cast<int>(std::min<std::size_t>(6, count - i)) / 3 * 3, texture,
                 !font);
    }
}

// Places a cached run at the label's whole-pixel origin, through the painter when the run has its
// pixels in memory, otherwise as a texture copy.
void SdlRenderer::DrawRun(const GlyphRunCache::Run& run, int ox, int oy, float alpha) {
    const auto alphaMod =
        static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    if (PaintsFrame() && (!run.pixels.empty() || !run.coverage.empty())) {
        // The clip DrawLabel set just before, as a pixel rectangle. The painter takes its limits
        // with each entry and does not see SDL's clip.
        const SDL_Rect area = PaintArea();
        SettleSdl();
        FramePainter::Picture picture{run.pixels.empty() ? nullptr : run.pixels.data(),
                                      run.coverage.empty() ? nullptr : run.coverage.data(), run.rgb,
                                      run.w, run.h};
        // This only queues the picture and passes pointers to the run's pixels, so the run must
        // stay in place until the queue is drawn.
        painter_->Blend(picture, ox + run.x, oy + run.y, {area.x, area.y, area.w, area.h},
                        alphaMod);
        return;
    }
    SDL_Texture* texture = runs_->Texture(run);
    if (!texture) return;
    // Both queues hold earlier drawing, which must lie beneath this direct copy.
    Flush();
    SDL_SetTextureAlphaMod(texture, alphaMod);
    SDL_Rect to{ox + run.x, oy + run.y, run.w, run.h};
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
}

namespace {

// A one-quad mesh as an upright rectangle on the screen, its colour white with the least alpha
// of its corners (opaque, or not).
std::optional<UprightRect> MeshRect(const Mesh& mesh, const DrawItem& item, int height) {
    if (mesh.triangles.size() != 6) return std::nullopt;
    SDL_Vertex v[6];
    std::uint8_t alpha = 255;
    for (int i = 0; i < 6; ++i) {
        auto index = static_cast<std::size_t>(mesh.triangles[i]);
        if (index >= mesh.vertices.size()) return std::nullopt;
        const UIVertex& u = mesh.vertices[index];
        alpha = std::min(alpha, u.color.a);
        Vector2 sp = CanvasDrawList::ToScreen(item, u.position);
        // One colour and one texture point for each corner, so that AsUprightRect judges the shape
        // alone.
        v[i] = {SDL_FPoint{sp.x, height - sp.y}, SDL_Color{255, 255, 255, 255}, SDL_FPoint{0, 0}};
    }
    auto rect = AsUprightRect(v);
    if (rect) rect->color.a = alpha;
    return rect;
}

bool ShapeIsTheRegion(const Mesh& mesh, const DrawItem& item, const SDL_Rect& region, int height) {
    // Half a pixel of slack on each side: a shape from 10.4 to 99.6 still counts as covering
    // pixels 10 to 100. A shape with no alpha does not pass and goes to the stencil.
    auto rect = MeshRect(mesh, item, height);
    return rect && rect->color.a > 0 && rect->x0 <= region.x + 0.5f &&
           rect->y0 <= region.y + 0.5f && rect->x1 >= region.x + region.w - 0.5f &&
           rect->y1 >= region.y + region.h - 0.5f;
}

}  // namespace

// The pixels an item could touch, cut to the screen and its clip. An empty result means nothing of
// it can land, and FindCovered then skips the item, so the box must err on the large side.
std::optional<SDL_Rect> SdlRenderer::Bounds(const DrawItem& item) const {
    const Mesh& mesh = item.graphic->GetMesh();
    if (mesh.vertices.empty()) return std::nullopt;
    // The corners of the mesh's box, not every vertex, through the matrix: a list of hundreds
    // of rows asks this of each of its graphics every frame, most of them scrolled out of sight.
    Vector3 lo = mesh.vertices.front().position, hi = lo;
    for (const UIVertex& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
              std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
              std::max(hi.z, v.position.z)};
    }
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // A flat mesh has four corners. With depth all eight are needed, as any of them may lie
    // outermost on the screen.
    const int corners = lo.z == hi.z ? 4 : 8;
    for (int k = 0; k < corners; ++k) {
        // The bits of k choose between the low and high end of each axis.
        const Vector3 p{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
        Vector2 sp = CanvasDrawList::ToScreen(item, p);
        x0 = std::min(x0, sp.x);
        x1 = std::max(x1, sp.x);
        y0 = std::min(y0, height_ - sp.y);
        y1 = std::max(y1, height_ - sp.y);
    }
    // Glyphs sit within their cells, but may reach past them by a part of a line.
    const float pad = (item.bits & CanvasDrawList::kLabel) ? (y1 - y0) + 2 : 1;
    // Huge values and NaN would not fit the casts to int below. Such an item counts as out of
    // sight.
    if (!(x1 - x0 < 1e9f) || !(y1 - y0 < 1e9f)) return std::nullopt;
    SDL_Rect r{static_cast<int>(std::floor(x0 - pad)), static_cast<int>(std::floor(y0 - pad)), 0,
               0};
    r.w = static_cast<int>(std::ceil(x1 + pad)) - r.x;
    r.h = static_cast<int>(std::ceil(y1 + pad)) - r.y;
    const SDL_Rect screen{0, 0, width_, height_};
    if (!SDL_IntersectRect(&r, &screen, &r)) return std::nullopt;
    if (item.clip) {
        const SDL_Rect clip = PixelRect(*item.clip, height_);
        if (!SDL_IntersectRect(&r, &clip, &r)) return std::nullopt;
    }
    return r;
}

// The pixels an item surely fills with full opacity, or nothing in any doubt. It errs on the small
// side, as what lies beneath the result is not drawn at all.
std::optional<SDL_Rect> SdlRenderer::OpaqueRect(const DrawItem& item) {
    Graphic* g = item.graphic;
    if (item.bits & CanvasDrawList::kLabel || item.alpha < 1) return std::nullopt;
    const Mesh& mesh = g->GetMesh();
    if (auto material = g->MaterialForRendering();
        material && material->ShaderName() == kFadeShader)
        return std::nullopt;
    // A picture with a texture must be opaque throughout. One without a texture is drawn in the
    // opaque placeholder colour and so passes.
    if (auto* image = item.bits & CanvasDrawList::kImage ? static_cast<Image*>(g) : nullptr;
        image && !image->Sprite().empty())
        if (auto asset = frameRuntime_->Service<SpriteLibrary>().FindOrPlaceholder(image->Sprite());
            textures_->Get(asset) && !textures_->Opaque(asset))
            return std::nullopt;
    auto rect = MeshRect(mesh, item, height_);
    if (!rect || rect->color.a != 255) return std::nullopt;
    // Only the pixels it surely covers, whichever way the edges round.
    SDL_Rect r{static_cast<int>(std::ceil(rect->x0)) + 1, static_cast<int>(std::ceil(rect->y0)) + 1,
               0, 0};
    // With the line above, this takes a further pixel off each side: from 10.2 to 50.7 the cover
    // runs from 12 to 49, a width of 37.
    r.w = static_cast<int>(std::floor(rect->x1)) - 1 - r.x;
    r.h = static_cast<int>(std::floor(rect->y1)) - 1 - r.y;
    if (item.clip) {
        const SDL_Rect clip = PixelRect(*item.clip, height_);
        if (!SDL_IntersectRect(&r, &clip, &r)) return std::nullopt;
    }
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    return r;
}

// Tells whether a graphic will be filled by the painter and, if so, exactly which pixels. It
// repeats the choices and the rounding of DrawGraphic, Emit and FillFrame, so a change there must
// be made here too. The outputs are set only when it returns true.
bool SdlRenderer::PaintedRect(const DrawItem& item, SDL_Rect& out, bool& opaque) {
    Graphic* g = item.graphic;
    if (!painter_ || item.bits & CanvasDrawList::kLabel) return false;
    if (auto material = g->MaterialForRendering();
        material && material->ShaderName() == kFadeShader)
        return false;
    // A named sprite draws its picture, or the placeholder when it has none.
    if (auto* image = item.bits & CanvasDrawList::kImage ? static_cast<Image*>(g) : nullptr;
        image && !image->Sprite().empty())
        return false;
    // The quad as DrawGraphic hands it on, and the path it then takes.
    const Mesh& mesh = g->GetMesh();
    if (mesh.triangles.size() != 6) return false;
    SDL_Vertex v[6];
    for (int i = 0; i < 6; ++i) {
        auto index = static_cast<std::size_t>(mesh.triangles[i]);
        if (index >= mesh.vertices.size()) return false;
        const UIVertex& u = mesh.vertices[index];
        const Color32 c = WithAlpha(u.color, item.alpha);
        Vector2 sp = CanvasDrawList::ToScreen(item, u.position);
        v[i] = {SDL_FPoint{sp.x, height_ - sp.y}, SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{0, 0}};
    }
    auto rect = AsUprightRect(v);
    // The same limit as in Emit: 64 by 64 just reaches it. Smaller quads go into the batch, where
    // their exact pixels are not known.
    if (!rect || (rect->x1 - rect->x0) * (rect->y1 - rect->y0) < kRectPathMinArea) return false;
    const int x0 = static_cast<int>(std::lround(rect->x0));
    const int y0 = static_cast<int>(std::lround(rect->y0));
    out = {x0, y0, static_cast<int>(std::lround(rect->x1)) - x0,
           static_cast<int>(std::lround(rect->y1)) - y0};
    SDL_Rect area{0, 0, width_, height_};
    if (item.clip) {
        const SDL_Rect clip = PixelRect(*item.clip, height_);
        // Wholly clipped still returns true, with an empty rectangle: it is known that nothing
        // lands.
        if (!SDL_IntersectRect(&area, &clip, &area)) area = {0, 0, 0, 0};
    }
    if (!SDL_IntersectRect(&out, &area, &out)) out = {0, 0, 0, 0};
    opaque = rect->color.a == 255;
    return true;
}

// Marks the graphics that need no drawing because they are out of sight or lie under a later
// opaque rectangle. It walks from the last item to the first, so the covers found so far all lie
// above the item at hand.
void SdlRenderer::FindCovered() {
    const std::vector<DrawItem>& items = drawList_.Items();
    covered_.assign(items.size(), 0);
    drawnRects_.clear();
    // The largest few opaque rectangles seen so far, walking back from the last item drawn.
    constexpr std::size_t kCovers = 4;
    SDL_Rect covers[kCovers];
    std::size_t count = 0;
    int stencils = 0;  // a shape inside a stencil mask covers only what the mask shows
    for (std::size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        // Walking backward, a mask's end is met first and so opens the mask here.
        if (item.kind == DrawItem::Kind::MaskEnd) ++stencils;
        if (item.kind == DrawItem::Kind::MaskBegin) --stencils;
        if (item.kind != DrawItem::Kind::Graphic) continue;
        // Out of sight (scrolled past a mask, off the screen): nothing of it would land.
        std::optional<SDL_Rect> bounds = Bounds(item);
        SDL_Rect painted{};
        bool opaque = false;
        const bool exact = bounds && PaintedRect(item, painted, opaque);
        // The exact pixels replace the padded box, so a fill can be found covered although its box
        // would stick out.
        if (exact) bounds = painted;
        if (!bounds || bounds->w <= 0 || bounds->h <= 0) {
            covered_[i] = 1;
            continue;
        }
        const SDL_Rect& b = *bounds;
        bool under = false;
        // One cover must hold the whole box. Two that cover it only together do not count.
        for (std::size_t c = 0; c < count && !under; ++c)
            under = b.x >= covers[c].x && b.y >= covers[c].y &&
                    b.x + b.w <= covers[c].x + covers[c].w &&
                    b.y + b.h <= covers[c].y + covers[c].h;
        if (under) {
            covered_[i] = 1;
            continue;
        }
        // True for labels and named sprites, false for plain fills.
        const bool picture = (item.bits & CanvasDrawList::kLabel) ||
                             ((item.bits & CanvasDrawList::kImage) &&
                              !static_cast<const Image*>(item.graphic)->Sprite().empty());
        drawnRects_.push_back({b.x, b.y, b.w, b.h, picture});
        // Any open mask stops an item from covering others, even a mask that is a plain rectangle.
        // Whether the item is itself covered was settled above.
        if (stencils > 0) continue;
        std::optional<SDL_Rect> cover =
            exact ? (opaque ? std::optional<SDL_Rect>(painted) : std::nullopt) : OpaqueRect(item);
        if (!cover) continue;
        auto area = [](const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; };
        if (count < kCovers) {
            covers[count++] = *cover;
            continue;
        }
        // Once the places are taken, a larger rectangle replaces the smallest, as larger ones are
        // likelier to hide something.
        SDL_Rect* smallest =
            std::min_element(covers, covers + kCovers,
                             [&](const auto& a, const auto& b) { return area(a) < area(b); });
        if (area(*smallest) < area(*cover)) *smallest = *cover;
    }
    // Collected from the back, so turned round into drawing order.
    std::reverse(drawnRects_.begin(), drawnRects_.end());
}

// Draws a skeleton's attachments as textured quads, each carried by its bone. A SkeletonGraphic
// adds its own tint and, if asked, a fit into its frame; a SkeletonRenderer has neither.
void SdlRenderer::DrawSkeleton(const DrawItem& item) {
    Skeleton* skeleton = nullptr;
    Color tint = Color::White();
    SkeletonGraphic* graphic = dynamic_cast<SkeletonGraphic*>(item.renderer);
    if (graphic) {
        skeleton = graphic->GetSkeleton();
        tint = graphic->color;
    } else if (auto* renderer = dynamic_cast<SkeletonRenderer*>(item.renderer)) {
        skeleton = renderer->GetSkeleton();
    }
    if (!skeleton) return;
    // The pose as the bones stand now, whether or not an animation step ran since they moved.
    skeleton->UpdateWorldTransform();
    SetClip(item.clip);
    auto& sprites = frameRuntime_->Service<SpriteLibrary>();
    SkeletonFit fit;
    if (const RectTransform* frame = graphic && graphic->fitToFrame
                                         ? graphic->GetNode()->GetComponent<RectTransform>()
                                         : nullptr) {
        const Rect rect = frame->GetRect();
        // The fit is kept for the rectangle, so the skeleton is measured once and does not change
        // size with each pose.
        if (auto kept = graphic->FitFor(rect)) {
            fit = *kept;
        } else {
            auto size = [&sprites](const std::string& region) -> std::optional<Vector2> {
                auto picture = sprites.Find(region);
                if (!picture) return std::nullopt;
                return Vector2{static_cast<float>(picture->Width()),
                               static_cast<float>(picture->Height())};
            };
            if (auto bounds = PictureBounds(*skeleton, size))
                fit = FitInto(*bounds, rect, graphic->fitMargin);
            // Kept even when there were no bounds, so a skeleton without pictures is not measured
            // again each frame.
            graphic->KeepFit(rect, fit);
        }
    }
    // Slots in order, later ones on top; each region's picture centred on its bone, a skeleton
    // unit to a pixel of the picture, turned and scaled with the bone.
    for (const auto& slot : skeleton->Slots()) {
        const std::shared_ptr<const Attachment>& attachment = slot.GetAttachment();
        // A slot may stand empty, which is not an error. A region without a picture is skipped as
        // well, with no placeholder.
        if (!attachment || attachment->region.empty()) continue;
        auto asset = sprites.Find(attachment->region);
        if (!asset) continue;
        SDL_Texture* texture = textures_->Get(asset);
        // The colours of skeleton, slot and graphic multiply, and the item's alpha then scales the
        // result.
        Color c = skeleton->color * slot.color * tint;
        c.a *= item.alpha;
        const SDL_Color color = ToSdl(texture ? Color32::From(c) : kPlaceholder);
        const Bone& bone = slot.GetBone();
        const float hw = asset->Width() / 2.0f, hh = asset->Height() / 2.0f;
        // From the top left, clockwise.
        const Vector2 corners[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            // The bone places the corner within the skeleton, and the fit then places the skeleton
            // in its frame; the order matters.
            Vector2 at = fit.Apply(bone.LocalToWorld(corners[i]));
            Vector2 sp = CanvasDrawList::ToScreen(item, {at.x, at.y, 0});
            quad[i] = {SDL_FPoint{sp.x, height_ - sp.y}, color,
                       texture ? uv[i] : SDL_FPoint{glyphs_->WhiteU(), glyphs_->WhiteV()}};
        }
        const SDL_Vertex v[6] = {quad[0], quad[1], quad[2], quad[2], quad[3], quad[0]};
        Emit(v, 6, texture ? texture : glyphs_->Texture(), !texture);
    }
}

// Draws what a camera shows: lines, particles and sprites, projected to the screen and emitted as
// quads. Skeletons go first, as they are placed by DrawSkeleton and not by the projection here.
void SdlRenderer::DrawWorld(const DrawItem& item) {
    if (item.renderer && (item.bits & CanvasDrawList::kSkeleton)) return DrawSkeleton(item);
    const Camera* camera = item.camera;
    if (!camera || !item.renderer) return;
    SetClip(item.clip);
    auto screen = [&](Vector3 world) {
        Vector2 s = camera->WorldToScreenPoint(world).XY();
        return SDL_FPoint{s.x, height_ - s.y};
    };
    // The camera's own up direction in the world. A step along it lies across the view, so it
    // shows the scale at a depth without foreshortening.
    const Vector3 up =
        camera->GetNode()->LocalToWorldMatrix().MultiplyVector({0, 1, 0}).Normalized();
    // Screen pixels per world unit at a point.
    auto scale = [&](Vector3 world) {
        // Steps one world unit and measures the pixels between, which under a perspective camera
        // shrink with distance.
        SDL_FPoint a = screen(world), b = screen(world + up);
        return std::hypot(b.x - a.x, b.y - a.y);
    };
    SDL_Texture* white = glyphs_->Texture();
    const SDL_FPoint whiteUv{glyphs_->WhiteU(), glyphs_->WhiteV()};
    auto quad = [&](const SDL_FPoint(&p)[4], const SDL_Color(&c)[4], const SDL_FPoint(&uv)[4],
                    SDL_Texture* texture) {
        const int order[6] = {0, 1, 2, 2, 3, 0};
        SDL_Vertex v[6];
        for (int i = 0; i < 6; ++i) v[i] = {p[order[i]], c[order[i]], uv[order[i]]};
        Emit(v, 6, texture ? texture : white, !texture);
    };
    const SDL_FPoint solidUv[4] = {whiteUv, whiteUv, whiteUv, whiteUv};

    if (auto* line = dynamic_cast<LineRenderer*>(item.renderer)) {
        std::vector<Vector3> points = line->Positions();
        // Without world space, the points are local to the renderer's node.
        if (!line->useWorldSpace)
            for (Vector3& p : points) p = item.world.MultiplyPoint(p);
        // Closes the line. With two points the closing segment would only retrace the first.
        if (line->loop && points.size() > 2) points.push_back(points.front());
        if (points.size() < 2) return;
        // The length covered up to each point, which sets width and colour: segments of 1 and 3
        // units put the points at 0, 0.25 and 1.
        std::vector<float> along(points.size(), 0);
        for (std::size_t i = 1; i < points.size(); ++i)
            along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
        // Points that all coincide would otherwise divide by zero.
        const float total = along.back() > 0 ? along.back() : 1;
        // Each segment a quad of the width at its ends, colours blended along the length.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            SDL_FPoint a = screen(points[i]), b = screen(points[i + 1]);
            float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            // Too short to have a direction, and dividing by its length would spoil the normal.
            if (!(len > 1e-4f)) continue;
            float t0 = along[i] / total, t1 = along[i + 1] / total;
            // Half the width in pixels at this end: 0.2 units at 50 pixels a unit is 5 to each
            // side.
            float h0 =
                math::LerpUnclamped(line->startWidth, line->endWidth, t0) * scale(points[i]) / 2;
            float h1 = math::LerpUnclamped(line->startWidth, line->endWidth, t1) *
                       scale(points[i + 1]) / 2;
            // The segment's direction turned by a quarter and of length 1, which points to the
            // side of the line.
            float nx = -dy / len, ny = dx / len;
            const SDL_FPoint p[4] = {{a.x + nx * h0, a.y + ny * h0},
                                     {b.x + nx * h1, b.y + ny * h1},
                                     {b.x - nx * h1, b.y - ny * h1},
                                     {a.x - nx * h0, a.y - ny * h0}};
            SDL_Color c0 = LerpColor(line->startColor, line->endColor, t0);
            SDL_Color c1 = LerpColor(line->startColor, line->endColor, t1);
            // In the order of the corners above: first and last at the start of the segment, the
            // middle two at its end.
            const SDL_Color c[4] = {c0, c1, c1, c0};
            quad(p, c, solidUv, nullptr);
        }
        return;
    }
    if (auto* particles = dynamic_cast<ParticleSystem*>(item.renderer)) {
        for (const ParticleSystem::Particle& p : particles->Particles()) {
            SDL_FPoint at = screen(p.position);
            float h = p.size * scale(p.position) / 2;
            // An upright square whatever way the camera is turned, so a large one can take the
            // rectangle path.
            const SDL_FPoint q[4] = {{at.x - h, at.y - h},
                                     {at.x + h, at.y - h},
                                     {at.x + h, at.y + h},
                                     {at.x - h, at.y + h}};
            SDL_Color c = ToSdl(Color32::From(p.color));
            const SDL_Color cs[4] = {c, c, c, c};
            quad(q, cs, solidUv, nullptr);
        }
        return;
    }
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(item.renderer)) {
        // Here a missing name or picture draws nothing, unlike a canvas image, which shows a
        // placeholder.
        if (sprite->sprite.empty()) return;
        auto asset = frameRuntime_->Service<SpriteLibrary>().Find(sprite->sprite);
        if (!asset) return;
        SDL_Texture* texture = textures_->Get(asset);
        Vector2 size = sprite->size;
        // Without a size of its own, the sprite takes its picture's: 200 pixels at 100 a unit are
        // 2 units.
        if (!(size.x > 0 && size.y > 0)) {
            float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
            size = {asset->Width() / ppu, asset->Height() / ppu};
        }
        // The pivot is a share of the size, measured from the lower left: with 0.5 and a width of
        // 2 the sprite runs from -1 to 1.
        const float x0 = -sprite->pivot.x * size.x, y0 = -sprite->pivot.y * size.y;
        const float x1 = x0 + size.x, y1 = y0 + size.y;
        // Corners from the top left, clockwise on the screen.
        const SDL_FPoint p[4] = {screen(item.world.MultiplyPoint({x0, y1, 0})),
                                 screen(item.world.MultiplyPoint({x1, y1, 0})),
                                 screen(item.world.MultiplyPoint({x1, y0, 0})),
                                 screen(item.world.MultiplyPoint({x0, y0, 0}))};
        // Flipping swaps the texture coordinates and leaves the corners. DrawAsRect refuses the
        // swapped ones, so a flipped sprite is drawn as triangles.
        float u0 = sprite->flipX ? 1.0f : 0.0f, u1 = 1 - u0;
        float v0 = sprite->flipY ? 1.0f : 0.0f, v1 = 1 - v0;
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        SDL_Color c = ToSdl(texture ? Color32::From(sprite->color) : kPlaceholder);
        const SDL_Color cs[4] = {c, c, c, c};
        if (texture)
            quad(p, cs, uv, texture);
        else
            quad(p, cs, solidUv, nullptr);
    }
}

namespace {

// The pixels of a rectangle, each edge rounded on its own: rectangles that share an edge (the
// nine parts of a sliced picture, at any scale) share its pixel boundary, with no gap between
// them. Rounding the position and the size apart left a hairline where they met.
SDL_Rect SnappedRect(const UprightRect& r) {
    // Parts from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21, widths 10 and 11,
    // and meet at pixel 10.
    const int x0 = static_cast<int>(std::lround(r.x0)), y0 = static_cast<int>(std::lround(r.y0));
    return {x0, y0, static_cast<int>(std::lround(r.x1)) - x0,
            static_cast<int>(std::lround(r.y1)) - y0};
}

}  // namespace

// Draws a rectangle without triangles, by the painter if it can and by SDL if not; a null texture
// means a plain colour. False asks Emit for triangles. True may also mean there was nothing
// visible to draw.
bool SdlRenderer::DrawAsRect(const UprightRect& r, SDL_Texture* texture) {
    const SDL_Color c = r.color;
    const SDL_Rect to = SnappedRect(r);
    if (!texture) {
        if (c.a == 0) return true;
        if (FillFrame(r)) return true;
        Flush();  // what is queued draws first
        // A see-through fill blends faster as a copy of a kept picture of its colour.
        if (c.a < 255)
            if (SDL_Texture* solid = SolidPicture(r)) {
                SDL_RenderCopy(renderer_, solid, nullptr, &to);
                return true;
            }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &to);
        return true;
    }
    if (!(r.u0 < r.u1) || !(r.v0 < r.v1)) return false;  // flipped: triangles draw it
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // From shares of the texture to whole texels: on a width of 64, u from 0.25 to 0.75 is 32
    // texels starting at 16.
    SDL_Rect src{static_cast<int>(std::lround(r.u0 * tw)), static_cast<int>(std::lround(r.v0 * th)),
                 static_cast<int>(std::lround((r.u1 - r.u0) * tw)),
                 static_cast<int>(std::lround((r.v1 - r.v0) * th))};
    // Less than half a texel has no source rectangle, but triangles can still sample it.
    if (src.w <= 0 || src.h <= 0) return false;
    if (to.w > 0 && to.h > 0 && PaintPicture(texture, src, to, c)) return true;
    Flush();
    // Set after Flush, not before: SubmitBatch resets the tint of the batch's texture, which may
    // be this one.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (to.w <= 0 || to.h <= 0) return true;  // narrower than half a pixel: nothing to draw
    SDL_RenderCopy(renderer_, texture, &src, &to);
    return true;
}

// Draws a scaled or tinted picture from the cache through the painter. On false nothing has been
// drawn and the caller copies with SDL instead.
bool SdlRenderer::PaintPicture(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to,
                               SDL_Color c) {
    if (!scaled_ || texture != pictureTexture_ || !PaintsFrame() || c.a == 0) return false;
    // A plain copy is SDL's fast path already.
    if (from.w == to.w && from.h == to.h && c.r == 255 && c.g == 255 && c.b == 255) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
    // SDL samples a copy the clip cuts from the part it keeps: only whole copies match.
    const SDL_Rect area = PaintArea();
    if (to.x < area.x || to.y < area.y || to.x + to.w > area.x + area.w ||
        to.y + to.h > area.y + area.h)
        return false;
    // Comes before the cache is asked, as it may draw on a target of its own while the batch still
    // belongs to this one.
    SettleSdl();
    const ScaledPictureCache::Picture* picture =
        scaled_->Get(texture, from, to.w, to.h, {c.r, c.g, c.b});
    if (scaled_->Made()) {
        // Made on a target of its own: this one's target and clip are set again.
        const std::optional<ScreenClip> clip = batchClip_;
        SDL_SetRenderTarget(renderer_, target_);
        // batchClip_ has not changed, so without this SetClip would see nothing to do and SDL
        // would keep the wrong clip.
        clipKnown_ = false;
        SetClip(clip);
    }
    if (!picture) return false;
    // The alpha goes to the blend and is not part of the cached picture, so fading makes no new
    // pictures.
    painter_->Blend({picture->argb.data(), nullptr, 0, picture->w, picture->h, true}, to.x, to.y,
                    {area.x, area.y, area.w, area.h}, c.a);
    return true;
}

// The painter writes straight to the surface, so it may be used only when the frame itself is the
// target and no mask shape is being drawn. In memory both target_ and frame_ are then null.
bool SdlRenderer::PaintsFrame() const {
    return painter_ && target_ == frame_ && !shapeColor_;
}

// The current clip as a pixel rectangle within the frame, with zero size when nothing is left.
SDL_Rect SdlRenderer::PaintArea() const {
    SDL_Rect area{0, 0, width_, height_};
    if (batchClip_) {
        const SDL_Rect clip = PixelRect(*batchClip_, height_);
        if (!SDL_IntersectRect(&area, &clip, &area)) return {0, 0, 0, 0};
    }
    return area;
}

// Queues a plain fill for the painter. Returns false when the frame is not the painter's to write,
// and DrawAsRect then goes on with SDL.
bool SdlRenderer::FillFrame(const UprightRect& r) {
    if (!PaintsFrame()) return false;
    const int x0 = static_cast<int>(std::lround(r.x0)), y0 = static_cast<int>(std::lround(r.y0));
    const FramePainter::Area to{x0, y0, static_cast<int>(std::lround(r.x1)) - x0,
                                static_cast<int>(std::lround(r.y1)) - y0};
    const SDL_Rect area = PaintArea();
    // Everything batched so far lies beneath this fill and must be on the surface before the
    // painter draws.
    SettleSdl();
    const SDL_Color c = r.color;
    painter_->Fill(to, {area.x, area.y, area.w, area.h},
                   (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b},
                   c.a);
    return true;
}

// Finds or makes a texture filled with one see-through colour at exactly the size drawn, so
// copying it needs no scaling. Null makes DrawAsRect fill through SDL instead.
SDL_Texture* SdlRenderer::SolidPicture(const UprightRect& r) {
    const int w = static_cast<int>(std::lround(r.x1)) - static_cast<int>(std::lround(r.x0));
    const int h = static_cast<int>(std::lround(r.y1)) - static_cast<int>(std::lround(r.y0));
    // Width and height get 16 bits each in the key below; a larger size would run into its
    // neighbour.
    if (w <= 0 || h <= 0 || w > 0xffff || h > 0xffff) return nullptr;
    const SDL_Color c = r.color;
    const std::uint32_t argb =
        (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    const std::uint64_t key = (std::uint64_t{argb} << 32) | (static_cast<std::uint64_t>(w) << 16) |
                              static_cast<std::uint64_t>(h);
    auto [it, added] = solids_.try_emplace(key);
    it->second.lastUsed = frames_;
    // A failed attempt is remembered as null, so it is not repeated each frame while the entry is
    // in use.
    if (!added) return it->second.texture;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, argb);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    }
    it->second.texture = t;
    return t;
}

// Looks through the solid pictures at every 60th frame count and drops those unused for more than
// 120 frames. One last used in frame 100 stays at 180 and goes at 240.
void SdlRenderer::PruneSolids() {
    if (frames_ % 60) return;
    for (auto it = solids_.begin(); it != solids_.end();) {
        if (frames_ - it->second.lastUsed <= 120) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = solids_.erase(it);
    }
}

// The way to the screen for triangles and quads. The vertices are copied, so callers may reuse
// theirs. Vertices with `solid` must point at the white spot of the texture, as small ones are
// still batched with it.
void SdlRenderer::Emit(const SDL_Vertex* v, int count, SDL_Texture* texture, bool solid) {
    std::optional<UprightRect> rect;
    if (count == 6) rect = AsUprightRect(v);
    // Large rectangles take the rectangle path; each such call has a fixed cost, so small
    // ones batch as triangles instead.
    if (rect && (rect->x1 - rect->x0) * (rect->y1 - rect->y0) >= kRectPathMinArea &&
        DrawAsRect(*rect, solid ? nullptr : texture))
        return;
    // The painter's entries came before these triangles and must lie beneath them.
    DrawQueued();
    // A batch has one texture, so a new one sends out what was gathered with the old.
    if (texture != batchTexture_) {
        SubmitBatch();
        batchTexture_ = texture;
    }
    // Taken after a possible SubmitBatch, which empties the vertices: indices count from the start
    // of the current batch.
    int base = static_cast<int>(vertices_.size());
    if (rect) {
        // Corners clockwise from the top left: the order SDL's software renderer draws as a
        // rectangle rather than as two triangles.
        // On whole pixels, as the rectangle path draws them: neighbours meet without a seam.
        UprightRect r = *rect;
        r.x0 = std::round(r.x0);
        r.y0 = std::round(r.y0);
        r.x1 = std::round(r.x1);
        r.y1 = std::round(r.y1);
        vertices_.push_back({{r.x0, r.y0}, r.color, {r.u0, r.v0}});
        vertices_.push_back({{r.x1, r.y0}, r.color, {r.u1, r.v0}});
        vertices_.push_back({{r.x1, r.y1}, r.color, {r.u1, r.v1}});
        vertices_.push_back({{r.x0, r.y1}, r.color, {r.u0, r.v1}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        return;
    }
    // Other shapes keep their exact positions, unrounded.
    vertices_.insert(vertices_.end(), v, v + count);
    for (int i = 0; i < count; ++i) indices_.push_back(base + i);
}

// Copies the frame into pixels_ when first asked and keeps it until the next drawn frame clears
// pixelsValid_. Reading from the renderer is slow, and many pixels may be asked for in turn.
void SdlRenderer::ReadBack() const {
    if (pixelsValid_) return;
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
    // This format is red, green, blue, alpha in byte order on any machine, which ScreenPixel
    // relies on. After a failed read the zeros stay until another frame is drawn.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             width_ * 4) != 0)
        Log::Error(std::string("screen read-back failed: ") + SDL_GetError());
    // Restored, as reading must not change where SDL draws next.
    SDL_SetRenderTarget(renderer_, previous);
    pixelsValid_ = true;
}

// Coordinates count from the lower left while rows are stored from the top: in a frame 100 high, y
// 0 is row 99. Outside the frame the result is transparent black.
Color32 SdlRenderer::ScreenPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    ReadBack();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Writes the frame as a PNG under a temporary name and then renames it, so an unfinished picture
// never stands under the final name. It logs and returns false on failure.
bool SdlRenderer::SaveScreenshot(const std::string& path) const {
    ReadBack();
    // The surface uses pixels_ in place without a copy, so pixels_ must not change before the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("screenshot ") + path + ": " + SDL_GetError());
        return false;
    }
    std::filesystem::path target(path);
    std::error_code ec;
    // An error here is not tested: if the directory is missing, saving the picture fails and
    // reports it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path temp = target;
    temp += ".tmp";
    int written = IMG_SavePNG(surface, temp.string().c_str());
    SDL_FreeSurface(surface);
    if (written != 0) {
        Log::Error("screenshot " + path + " not written: " + IMG_GetError());
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The temporary file lies in the same directory, so the rename need not move data between file
    // systems. If it fails, the temporary file is removed.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("screenshot " + path + " not written: " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
