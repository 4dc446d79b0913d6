// How the unit views show pictures: a loaded picture under its own name, element rows and icons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace Tarvik {

class MasterCharacterElementEntity;

class UnitIcons {
public:
    UnitIcons() = delete;
    // What an image shows for a loaded picture: the picture under its own name, else the
    // fallback.
    static std::string DrawnSpriteName(const std::shared_ptr<engine::Texture2D>& texture,
                                       const std::string& fallback);
    // Shows the image with the picture, or the kit's placeholder without one.
    static void ShowIcon(engine::Image* image, const std::shared_ptr<engine::Texture2D>& texture);
    static std::vector<std::shared_ptr<MasterCharacterElementEntity>> ElementsOf(
        std::int64_t characterId);
};

}  // namespace Tarvik
