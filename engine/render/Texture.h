// Textures: the base of pictures and render targets, the temporary target pool, recorded blits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Material;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, Depth };

// An asset, so a loaded picture unloads like any other and Refs to it read null.
class Texture : public Asset {
public:
    // Throws std::invalid_argument for a negative size or one too large to hold in memory.
    Texture(int width, int height, std::string name = {});
    int Width() const { return width_; }
    int Height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;

protected:
    // A size read from encoded bytes, checked by their decoder; nothing is held for it yet.
    struct EncodedSize {};
    Texture(EncodedSize, int width, int height, std::string name)
        : Asset(std::move(name)), width_(width), height_(height) {}
    // Throws std::invalid_argument unless a pixel store of this size may be made.
    static void CheckSize(int width, int height);

    int width_, height_;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    int Depth() const { return depth_; }
    RenderTextureFormat Format() const { return format_; }

    // Temporary targets for effects: taken and released within a frame.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depth = 0,
        RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary targets taken and not yet released.
    static int ActiveTemporaryCount();

private:
    int depth_;
    RenderTextureFormat format_;
};

// One recorded copy between images, with the material's properties as they were.
struct BlitRecord {
    std::string source;
    std::string destination;  // "" for the screen
    std::shared_ptr<const Material> material;
    int pass = -1;
    int sourceWidth = 0, sourceHeight = 0, destWidth = 0, destHeight = 0;
};

class Graphics {
public:
    // Copies source into destination (null: the screen), through a material pass if given.
    static void Blit(const Texture* source, const RenderTexture* destination,
                     const Material* material = nullptr, int pass = -1);
    static const std::vector<BlitRecord>& Blits();
    static void ClearBlits();
};

}  // namespace engine
