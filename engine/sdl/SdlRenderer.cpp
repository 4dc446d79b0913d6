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
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width_, height_, offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (window_) {
        Uint32 flags = offscreen_ ? SDL_RENDERER_SOFTWARE
                                  : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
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
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::EnsureFrameSize() {
    int w = Screen::Width(), h = Screen::Height();
    if (frame_ && w == width_ && h == height_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    width_ = w;
    height_ = h;
    SDL_SetWindowSize(window_, w, h);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) throw std::runtime_error(std::string("no frame texture: ") + SDL_GetError());
    pixelsValid_ = false;
}

void SdlRenderer::Render(Runtime& runtime) {
    // Layout and meshes as of this frame, whichever step ran first.
    CanvasUpdateRegistry::Instance().PerformUpdate();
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
    pixelsValid_ = false;
    if (!offscreen_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }
}

void SdlRenderer::Use(SDL_Texture* texture, const std::optional<ScreenClip>& clip) {
    if (texture == batchTexture_ && clip == batchClip_) return;
    Flush();
    batchTexture_ = texture;
    if (clip != batchClip_) {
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
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::PushVertex(Vector2 s, Color32 c, float u, float v) {
    vertices_.push_back(
        {SDL_FPoint{s.x, height_ - s.y}, SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{u, v}});
}

void SdlRenderer::DrawGraphic(const DrawItem& item) {
    Graphic* g = item.graphic;
    if (auto* label = dynamic_cast<LabelBase*>(g)) return DrawLabel(item, *label);
    const Mesh& mesh = g->GetMesh();
    if (mesh.triangles.empty()) return;
    SDL_Texture* texture = nullptr;
    bool placeholder = false;
    if (auto* image = dynamic_cast<Image*>(g); image && !image->Sprite().empty()) {
        if (auto asset = SpriteLibrary::Current().Find(image->Sprite())) {
            texture = textures_->Get(asset);
            placeholder = !texture;
        }
    }
    Use(texture, item.clip);
    int base = static_cast<int>(vertices_.size());
    for (const UIVertex& v : mesh.vertices) {
        Color32 c = placeholder ? kPlaceholder : v.color;
        PushVertex(CanvasDrawList::ToScreen(item, v.position), WithAlpha(c, item.alpha), v.uv0.x,
                   1 - v.uv0.y);
    }
    for (int i : mesh.triangles) indices_.push_back(base + i);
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
    Use(font ? glyphs_->Texture() : nullptr, item.clip);
    const float atlas = static_cast<float>(GlyphAtlas::kSize);
    const std::size_t triangles = mesh.triangles.size() / 3;
    for (std::size_t t = 0; t < triangles; ++t) {
        std::size_t gi = (t / 2) % glyphs.size();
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
        int base = static_cast<int>(vertices_.size());
        for (int corner = 0; corner < 3; ++corner) {
            const UIVertex& v = mesh.vertices[mesh.triangles[t * 3 + corner]];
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
            }
            PushVertex(CanvasDrawList::ToScreen(item, p), WithAlpha(c, item.alpha), tu, tv);
        }
        indices_.insert(indices_.end(), {base, base + 1, base + 2});
    }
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
