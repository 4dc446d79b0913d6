#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelBase.h"

namespace engine {

namespace {
constexpr Color32 kPlaceholder{255, 0, 255, 255};
// In square pixels: below this a rectangle goes into the triangle batch.
constexpr float kRectPathMinArea = 4096;

Color32 WithAlpha(Color32 c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)));
    return c;
}
}  // namespace

bool SdlRenderer::ChooseVideoDriver(bool headless) {
    if (const char* set = std::getenv("SDL_VIDEODRIVER"); set && *set)
        return std::string_view(set) == "offscreen" || std::string_view(set) == "dummy";
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    bool noDisplay = !(display && *display) && !(wayland && *wayland);
    if (headless || noDisplay) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        return true;
    }
    return false;
}

SdlRenderer::SdlRenderer(SdlRendererOptions options) : options_(std::move(options)) {
    offscreen_ = ChooseVideoDriver(options_.headless);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    offscreen_ = driver_ == "offscreen" || driver_ == "dummy";
    width_ = Screen::Width();
    height_ = Screen::Height();
    if (offscreen_) {
        // No window at all: a software renderer over a stand-in surface draws into the frame
        // texture, and nothing loads a GL driver.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width_, height_, SDL_WINDOW_SHOWN);
        if (window_) {
            renderer_ = SDL_CreateRenderer(
                window_, -1,
                SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer_) {
        std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        if (surface_) SDL_FreeSurface(surface_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no renderer on video driver " + driver_ + ": " + why);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<SdlTextureCache>(renderer_);
    glyphs_ = std::make_unique<GlyphAtlas>(
        renderer_, options_.fontPath.empty() ? GlyphAtlas::FindFont() : options_.fontPath);
    EnsureFrameSize();
}

SdlRenderer::~SdlRenderer() {
    glyphs_.reset();
    textures_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::EnsureFrameSize() {
    int w = Screen::Width(), h = Screen::Height();
    if (frame_ && w == width_ && h == height_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    width_ = w;
    height_ = h;
    if (window_) SDL_SetWindowSize(window_, w, h);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) throw std::runtime_error(std::string("no frame texture: ") + SDL_GetError());
    pixelsValid_ = false;
}

void SdlRenderer::Render(Runtime& runtime) {
    // Layout and meshes as of this frame, whichever step ran first.
    runtime.Service<CanvasUpdateRegistry>().PerformUpdate();
    frameRuntime_ = &runtime;
    effects_.Render(runtime);
    ++frames_;
    EnsureFrameSize();
    glyphs_->BeginFrame();
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Color32 clear = effects_.ScreenPixel(0, 0);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    drawList_.Collect(runtime);
    batchTexture_ = nullptr;
    batchClip_.reset();
    for (const DrawItem& item : drawList_.Items()) DrawGraphic(item);
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Drawn now, not queued until a read-back: the frame's cost stays in the frame.
    SDL_RenderFlush(renderer_);
    pixelsValid_ = false;
    if (!offscreen_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }
}

void SdlRenderer::SetClip(const std::optional<ScreenClip>& clip) {
    if (clip == batchClip_) return;
    Flush();
    {
        batchClip_ = clip;
        if (clip) {
            int x0 = static_cast<int>(std::floor(clip->xMin));
            int x1 = static_cast<int>(std::ceil(clip->xMax));
            int y0 = static_cast<int>(std::floor(height_ - clip->yMax));
            int y1 = static_cast<int>(std::ceil(height_ - clip->yMin));
            SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
    }
}

void SdlRenderer::Flush() {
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

void SdlRenderer::DrawGraphic(const DrawItem& item) {
    Graphic* g = item.graphic;
    if (auto* label = dynamic_cast<LabelBase*>(g)) return DrawLabel(item, *label);
    const Mesh& mesh = g->GetMesh();
    if (mesh.triangles.empty()) return;
    SDL_Texture* texture = nullptr;
    bool placeholder = false;
    if (auto* image = dynamic_cast<Image*>(g); image && !image->Sprite().empty()) {
        if (auto asset = frameRuntime_->Service<SpriteLibrary>().Find(image->Sprite())) {
            texture = textures_->Get(asset);
            placeholder = !texture;
        }
    }
    SetClip(item.clip);
    const bool solid = !texture;
    SDL_Texture* white = solid ? glyphs_->Texture() : nullptr;
    // Two triangles at a time: most meshes are quads, and a quad that is an upright
    // rectangle takes the renderer's fast rectangle path.
    SDL_Vertex pair[6];
    int n = 0;
    for (int i : mesh.triangles) {
        if (i < 0 || static_cast<std::size_t>(i) >= mesh.vertices.size()) return;
        const UIVertex& v = mesh.vertices[static_cast<std::size_t>(i)];
        Color32 c = WithAlpha(placeholder ? kPlaceholder : v.color, item.alpha);
        Vector2 sp = CanvasDrawList::ToScreen(item, v.position);
        SDL_FPoint uv = white ? SDL_FPoint{glyphs_->WhiteU(), glyphs_->WhiteV()}
                              : SDL_FPoint{v.uv0.x, 1 - v.uv0.y};
        pair[n++] = {SDL_FPoint{sp.x, height_ - sp.y}, SDL_Color{c.r, c.g, c.b, c.a}, uv};
        if (n == 6) {
            Emit(pair, 6, solid ? white : texture, solid);
            n = 0;
        }
    }
    if (n >= 3) Emit(pair, 3, solid ? white : texture, solid);
}

void SdlRenderer::DrawLabel(const DrawItem& item, const LabelBase& label) {
    const Mesh& mesh = label.GetMesh();
    const TextGenerator& gen = label.CachedTextGenerator();
    const auto& glyphs = gen.Glyphs();
    if (mesh.triangles.size() < 3 || glyphs.empty()) return;
    // Screen pixels per label unit, for crisp glyphs at the size they are shown.
    Vector2 o = CanvasDrawList::ToScreen(item, {0, 0, 0});
    Vector2 up = CanvasDrawList::ToScreen(item, {0, 1, 0});
    float k = std::hypot(up.x - o.x, up.y - o.y);
    if (!(k > 1e-4f)) return;
    std::vector<std::optional<Color32>> tagColors;
    if (label.SupportRichText() && label.GetText().find('<') != std::string::npos)
        tagColors = TextGenerator::VisibleColors(label.GetText(), true);
    const Color32 labelColor = Color32::From(label.GetColor());
    const bool font = glyphs_->HasFont();
    SDL_Texture* texture = glyphs_->Texture();
    SetClip(item.clip);
    SDL_Vertex pair[6];
    int n = 0;
    std::size_t pairGlyph = static_cast<std::size_t>(-1);
    const float atlas = static_cast<float>(GlyphAtlas::kSize);
    const std::size_t triangles = mesh.triangles.size() / 3;
    for (std::size_t t = 0; t < triangles; ++t) {
        std::size_t gi = (t / 2) % glyphs.size();
        if (n && gi != pairGlyph) {
            Emit(pair, n, texture, !font);
            n = 0;
        }
        pairGlyph = gi;
        const TextGenerator::Glyph& cell = glyphs[gi];
        char32_t ch = cell.character;
        if (ch == U' ' || ch == U'\n' || ch == U'\r' || ch == U'\t' || ch == 0x3000 ||
            cell.rect.width <= 0)
            continue;
        const GlyphAtlas::Glyph* glyph = nullptr;
        if (font) {
            glyph = glyphs_->Find(ch, static_cast<int>(std::lround(cell.rect.height * k)));
            if (!glyph || glyph->w == 0) continue;
        }
        const Rect& r = cell.rect;
        float bw = 0, bh = 0, bx = 0, by = 0;
        if (glyph) {
            bw = glyph->w / k;
            bh = glyph->h / k;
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
            if (gi < tagColors.size() && tagColors[gi] && c == labelColor) {
                Color32 tag = *tagColors[gi];
                c = {tag.r, tag.g, tag.b, static_cast<std::uint8_t>(tag.a * labelColor.a / 255)};
            }
            Vector3 p = v.position;
            float tu = 0, tv = 0;
            if (glyph) {
                p.x += (bx + u * bw) - (r.x + u * r.width);
                p.y += (by + w * bh) - (r.y + w * r.height);
                tu = (glyph->x + u * glyph->w) / atlas;
                tv = (glyph->y + (1 - w) * glyph->h) / atlas;
            } else {
                c = kPlaceholder;
                tu = glyphs_->WhiteU();
                tv = glyphs_->WhiteV();
            }
            c = WithAlpha(c, item.alpha);
            Vector2 sp = CanvasDrawList::ToScreen(item, p);
            pair[n++] = {SDL_FPoint{sp.x, height_ - sp.y}, SDL_Color{c.r, c.g, c.b, c.a},
                         SDL_FPoint{tu, tv}};
        }
        if (n == 6) {
            Emit(pair, n, texture, !font);
            n = 0;
        }
    }
    if (n) Emit(pair, n, texture, !font);
}

namespace {

// Up to two distinct values, within a tolerance; false for a third.
bool AddDistinct(float value, float (&values)[2], int& count) {
    for (int i = 0; i < count; ++i)
        if (std::fabs(values[i] - value) < 0.01f) return true;
    if (count == 2) return false;
    values[count++] = value;
    return true;
}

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
    if (nx != 2 || ny != 2) return std::nullopt;
    UprightRect r;
    r.x0 = std::min(xs[0], xs[1]);
    r.x1 = std::max(xs[0], xs[1]);
    r.y0 = std::min(ys[0], ys[1]);
    r.y1 = std::max(ys[0], ys[1]);
    // The two triangles must cover the rectangle, not fold over half of it.
    if (std::fabs(TriangleArea(v) + TriangleArea(v + 3) - (r.x1 - r.x0) * (r.y1 - r.y0)) > 0.5f)
        return std::nullopt;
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
    r.u0 = u[0];
    r.u1 = u[1];
    r.v0 = t[0];
    r.v1 = t[1];
    r.color = v[0].color;
    return r;
}

}  // namespace

bool SdlRenderer::DrawAsRect(const UprightRect& r, SDL_Texture* texture) {
    const SDL_Color c = r.color;
    SDL_FRect dst{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    if (!texture) {
        if (c.a == 0) return true;
        Flush();  // what is batched draws first
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    if (!(r.u0 < r.u1) || !(r.v0 < r.v1)) return false;  // flipped: triangles draw it
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(r.u0 * tw)), static_cast<int>(std::lround(r.v0 * th)),
                 static_cast<int>(std::lround((r.u1 - r.u0) * tw)),
                 static_cast<int>(std::lround((r.v1 - r.v0) * th))};
    if (src.w <= 0 || src.h <= 0) return false;
    Flush();
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return true;
}

void SdlRenderer::Emit(const SDL_Vertex* v, int count, SDL_Texture* texture, bool solid) {
    std::optional<UprightRect> rect;
    if (count == 6) rect = AsUprightRect(v);
    // Large rectangles take the rectangle path; each such call has a fixed cost, so small
    // ones batch as triangles instead.
    if (rect && (rect->x1 - rect->x0) * (rect->y1 - rect->y0) >= kRectPathMinArea &&
        DrawAsRect(*rect, solid ? nullptr : texture))
        return;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    int base = static_cast<int>(vertices_.size());
    if (rect) {
        // Corners clockwise from the top left: the order SDL's software renderer draws as a
        // rectangle rather than as two triangles.
        const UprightRect& r = *rect;
        vertices_.push_back({{r.x0, r.y0}, r.color, {r.u0, r.v0}});
        vertices_.push_back({{r.x1, r.y0}, r.color, {r.u1, r.v0}});
        vertices_.push_back({{r.x1, r.y1}, r.color, {r.u1, r.v1}});
        vertices_.push_back({{r.x0, r.y1}, r.color, {r.u0, r.v1}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        return;
    }
    vertices_.insert(vertices_.end(), v, v + count);
    for (int i = 0; i < count; ++i) indices_.push_back(base + i);
}

void SdlRenderer::ReadBack() const {
    if (pixelsValid_) return;
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             width_ * 4) != 0)
        Log::Error(std::string("screen read-back failed: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer_, previous);
    pixelsValid_ = true;
}

Color32 SdlRenderer::ScreenPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    ReadBack();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool SdlRenderer::SaveScreenshot(const std::string& path) const {
    ReadBack();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("screenshot ") + path + ": " + SDL_GetError());
        return false;
    }
    std::filesystem::path target(path);
    std::error_code ec;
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
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("screenshot " + path + " not written: " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
