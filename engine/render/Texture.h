// Textures: pictures in memory, render targets with a temporary pool, and recorded blits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, Depth };

class Texture {
public:
    Texture(int width, int height, std::string name = {});
    virtual ~Texture() = default;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode filterMode = FilterMode::Bilinear;

protected:
    int width_, height_;
    std::string name_;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, std::string name = {});
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Copies a rectangle of the screen as last drawn into this texture at (destX, destY).
    void ReadPixels(const Rect& source, int destX, int destY);
    void Apply() { ++applyCount_; }
    int ApplyCount() const { return applyCount_; }

private:
    std::vector<Color32> pixels_;
    int applyCount_ = 0;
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
