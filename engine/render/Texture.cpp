/*
 * Checks texture sizes, keeps track of temporary render targets and records blits without copying
 * any pixels. GetTemporary puts each target on a list and ReleaseTemporary takes it off, so the
 * list's length is the number still in use. Blit appends to a log that Blits exposes and
 * ClearBlits empties. The log belongs to the current runtime, while the list is static and carries
 * over from one runtime to the next.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// The blits of the current runtime, so a new runtime (every test) starts with none; null
// without a runtime.
struct BlitLogService {
    explicit BlitLogService(Runtime&) {}
    std::vector<BlitRecord> records;
};
std::vector<BlitRecord>* BlitLog() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Service<BlitLogService>().records : nullptr;
}
// The list shares ownership, so a target stays alive until it is released, even when the caller
// drops its own pointer.
std::vector<std::shared_ptr<RenderTexture>>& Taken() {
    static std::vector<std::shared_ptr<RenderTexture>> taken;
    return taken;
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : Asset(std::move(name)), width_(width), height_(height) {
    CheckSize(width, height);
}

void Texture::CheckSize(int width, int height) {
    // The product is taken in 64 bits, where two ints cannot overflow. The limit is inclusive:
    // 16384 x 16384 is exactly 2^28 and passes, one more column throws. Zero sizes pass.
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > (1LL << 28))
        throw std::invalid_argument("texture size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is not allowed");
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    auto rt = std::make_shared<RenderTexture>(width, height, depth, format);
    // The number is the count before this target is added, so the first is "TempBuffer 0 ...".
    // Numbers can repeat: take two, release the first, and the next is again number 1.
    rt->SetName("TempBuffer " + std::to_string(Taken().size()) + " " + std::to_string(width) + "x" +
                std::to_string(height));
    Taken().push_back(rt);
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& taken = Taken();
    auto it = std::find(taken.begin(), taken.end(), texture);
    // A texture that is not on the list, such as one already released, is ignored.
    if (it != taken.end()) taken.erase(it);
}

int RenderTexture::ActiveTemporaryCount() {
    return static_cast<int>(Taken().size());
}

void Graphics::Blit(const Texture* source, const RenderTexture* destination,
                    const Material* material, int pass) {
    BlitRecord r;
    if (source) {
        r.source = source->Name();
        r.sourceWidth = source->Width();
        r.sourceHeight = source->Height();
    }
    if (destination) {
        r.destination = destination->Name();
        r.destWidth = destination->Width();
        r.destHeight = destination->Height();
    }
    // The record holds its own copy because it may outlive the caller's material.
    if (material) r.material = std::make_shared<const Material>(*material);
    r.pass = pass;
    if (std::vector<BlitRecord>* log = BlitLog()) log->push_back(std::move(r));
}

const std::vector<BlitRecord>& Graphics::Blits() {
    // Gives the returned reference something lasting to point to when there is no runtime.
    static const std::vector<BlitRecord> none;
    const std::vector<BlitRecord>* log = BlitLog();
    return log ? *log : none;
}
void Graphics::ClearBlits() {
    if (std::vector<BlitRecord>* log = BlitLog()) log->clear();
}

}  // namespace engine
