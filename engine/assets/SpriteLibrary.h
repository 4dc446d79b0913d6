// Finds the picture an image's sprite name stands for: textures registered by name (from asset
// bundles) first, then the built-in resources.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Runtime;
class Texture2D;

class SpriteLibrary {
public:
    explicit SpriteLibrary(Runtime&) {}
    static SpriteLibrary& Current();

    // A texture drawn wherever an image names the sprite; replaces an earlier one.
    void Register(const std::string& spriteName, std::shared_ptr<Texture2D> texture);
    void Unregister(const std::string& spriteName);
    // Null when no registered texture or resource picture has the name. A resource that is no
    // PNG is logged once and reads as null from then on.
    std::shared_ptr<Texture2D> Find(const std::string& spriteName);

private:
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> registered_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
