/*
 * Turns canvases into PNG bytes and back through SDL_image, writes bytes to disk and scales a
 * canvas down. For encoding, SDL writes into a Sink in memory: EncodePng fills an SDL_RWops with
 * the Sink callbacks, and they find their Sink through its data pointer. Failures of SDL or of the
 * file stream are thrown as std::runtime_error with a "kit:" prefix.
 */
#include "tools/kit/KitPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Kit {
namespace {

// A growing byte buffer SDL writes into.
struct Sink {
    std::vector<std::uint8_t> bytes;
    // May lie past the end of bytes after a seek; the next write fills the gap with zeros.
    std::size_t position = 0;
};

Sink* SinkOf(SDL_RWops* ops) {
    // EncodePng stores the pointer here before SDL makes its first call.
    return static_cast<Sink*>(ops->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* ops) {
    return static_cast<Sint64>(SinkOf(ops)->bytes.size());
}

Sint64 SinkSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    Sink* s = SinkOf(ops);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->position)
                                          : static_cast<Sint64>(s->bytes.size());
    Sint64 to = base + offset;
    // A target before the start is refused and the old position stays.
    if (to < 0) return -1;
    s->position = static_cast<std::size_t>(to);
    return to;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t SinkWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    Sink* s = SinkOf(ops);
    std::size_t n = size * count;
    // Grows only as far as needed, so writing after a seek back overwrites in place: with 10 bytes
    // stored, 4 bytes at position 8 make 12.
    if (s->position + n > s->bytes.size()) s->bytes.resize(s->position + n);
    std::copy_n(static_cast<const std::uint8_t*>(data), n, s->bytes.begin() + s->position);
    s->position += n;
    // SDL expects the number of objects written, not of bytes.
    return count;
}

int SinkClose(SDL_RWops* ops) {
    // Frees the SDL_RWops alone. The Sink belongs to EncodePng, which still needs its bytes after
    // the close.
    SDL_FreeRW(ops);
    return 0;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

std::vector<std::uint8_t> EncodePng(const KitCanvas& canvas) {
    // The surface uses this buffer without copying it, so the buffer has to outlive it; being
    // declared first, it is destroyed last.
    std::vector<std::uint8_t> rgba = canvas.Rgba();
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), canvas.Width(), canvas.Height(),
                                                       32, canvas.Width() * 4,
                                                       SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("kit: no surface: ") + SDL_GetError());
    Sink sink;
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) throw std::runtime_error(std::string("kit: ") + SDL_GetError());
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = &sink;
    ops->size = SinkSize;
    ops->seek = SinkSeek;
    ops->read = SinkRead;
    ops->write = SinkWrite;
    ops->close = SinkClose;
    // The 1 makes SDL_image close ops on success and on failure, so ops must not be used or freed
    // after this call.
    if (IMG_SavePNG_RW(surface.get(), ops, 1) != 0)
        throw std::runtime_error(std::string("kit: PNG not written: ") + IMG_GetError());
    // The move is needed because a member of a local isn't moved by itself on return; without it
    // the bytes would be copied.
    return std::move(sink.bytes);
}

KitCanvas DecodePng(const std::vector<std::uint8_t>& bytes) {
    // SDL reads straight from bytes and keeps no copy. If no reader can be made, loaded stays null
    // and the check below throws.
    SDL_RWops* ops = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface loaded(ops ? IMG_LoadTyped_RW(ops, 1, "PNG") : nullptr);
    if (!loaded) throw std::runtime_error(std::string("kit: not a picture: ") + IMG_GetError());
    // A PNG may load as palette, grey or RGB; after this, each pixel is four bytes in the order
    // the loop reads.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("kit: ") + SDL_GetError());
    KitCanvas canvas(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are found by pitch because SDL may pad them beyond w * 4 bytes.
            const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
            canvas.Set(x, y, Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    SDL_UnlockSurface(rgba.get());
    return canvas;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path target(path);
    // A bare file name has no parent, and there is no folder to create.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::path temporary = target;
    // Appended to the whole name, "a/b.png.part", so the temporary file is in the target's own
    // folder and the rename stays on one file system.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("kit: cannot write " + temporary.string());
    }
    // The stream has been closed by the end of its block, so the target's name goes to a complete
    // file and a reader doesn't meet one half written.
    std::filesystem::rename(temporary, target);
}

KitCanvas Shrink(const KitCanvas& canvas, int width, int height) {
    KitCanvas out(width, height);
    float sx = static_cast<float>(canvas.Width()) / width;
    float sy = static_cast<float>(canvas.Height()) / height;
    out.Flood([&](float x, float y) {
        // Flood gives pixel centres, so subtracting 0.5 yields the index. Going from 128 to 32
        // wide, sx is 4 and output pixel 1 (x = 1.5) averages source columns 4 to 7. The max below
        // guarantees at least one column and row.
        int x0 = static_cast<int>((x - 0.5f) * sx), y0 = static_cast<int>((y - 0.5f) * sy);
        int x1 = std::max(x0 + 1, static_cast<int>((x + 0.5f) * sx));
        int y1 = std::max(y0 + 1, static_cast<int>((y + 0.5f) * sy));
        float r = 0, g = 0, b = 0, a = 0;
        int n = 0;
        for (int yy = y0; yy < std::min(y1, canvas.Height()); ++yy)
            for (int xx = x0; xx < std::min(x1, canvas.Width()); ++xx) {
                Color c = canvas.At(xx, yy);
                // Colours are weighted by alpha so that transparent pixels don't tint the edges:
                // one opaque red and one clear pixel give red at alpha 0.5, not a darker red.
                r += c.r * c.a;
                g += c.g * c.a;
                b += c.b * c.a;
                a += c.a;
                ++n;
            }
        // With no alpha to divide by, the pixel becomes fully transparent.
        if (a <= 0 || n == 0) return Color{0, 0, 0, 0};
        return Color{r / a, g / a, b / a, a / n};
    });
    return out;
}

}  // namespace Kit
