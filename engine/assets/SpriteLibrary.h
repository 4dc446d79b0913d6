// Finds the picture an image's sprite name stands for: textures registered by name (from asset
// bundles) first, then the built-in resources; with each picture's nine-slice border.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Runtime;
class Texture2D;

// Pixels kept unstretched at each edge of a sliced picture.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class SpriteLibrary {
public:
    // The kit's manifest of borders, read the first time a border is asked for.
    static constexpr std::string_view kKitManifest = "Kit/kit";
    static constexpr std::string_view kMissingSprite = "Kit/missing";

    explicit SpriteLibrary(Runtime&) {}
    static SpriteLibrary& Current();

    // A texture drawn wherever an image names the sprite; replaces an earlier one.
    void Register(const std::string& spriteName, std::shared_ptr<Texture2D> texture);
    void Unregister(const std::string& spriteName);
    // Null when no registered texture or resource picture has the name. A resource that is no
    // PNG is logged once and reads as null from then on.
    std::shared_ptr<Texture2D> Find(const std::string& spriteName);
    // What is drawn for the name: its picture, else the kit's "missing" picture, else a
    // pattern made here. A name without a picture is logged once.
    std::shared_ptr<Texture2D> FindOrPlaceholder(const std::string& spriteName);

    // Zero borders for a name the manifests do not list.
    SpriteBorder Border(const std::string& spriteName);
    void SetBorder(const std::string& spriteName, SpriteBorder border);
    // Reads {"sprites": {"<name>": {"border": [left, bottom, right, top]}}}; each name is taken
    // within `folder` ("Kit" gives "Kit/<name>"). Throws std::runtime_error for a malformed
    // manifest and then keeps every border as it was.
    void LoadManifest(std::string_view json, std::string_view folder);

private:
    void LoadKitManifest();

    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> registered_;
    std::set<std::string, std::less<>> missing_;
    std::set<std::string, std::less<>> reported_;
    std::map<std::string, SpriteBorder, std::less<>> borders_;
    bool kitManifestRead_ = false;
    std::shared_ptr<Texture2D> pattern_;
};

}  // namespace engine
