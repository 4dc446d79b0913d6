// The figure a character without a battle figure of its own fights with: the kit's body parts
// on a plain skeleton with the bones and motions a soldier reads (ranges, hit events).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Node;
class SkeletonData;
}  // namespace engine

namespace Tarvik {

class BuiltInFigure {
public:
    BuiltInFigure() = delete;
    // The figure's skeleton: the player's side in the kit's blue, the enemy's in red with a
    // green face, so a player tells the sides apart at a glance.
    static std::shared_ptr<const engine::SkeletonData> Skeleton(bool enemy = false);
    // The figure of one character: its head, body and arms in the palette its story stand and
    // icon wear (the id modulo the kit's palette count); the plain figure for no character.
    static std::shared_ptr<const engine::SkeletonData> SkeletonOf(std::int64_t characterId,
                                                                  bool enemy = false);
    static constexpr int kPalettes = 6;
    // The same skeleton in its file's form, for a figure written out (a content bundle's).
    static std::string SkeletonJson(bool enemy = false);
    // A soldier template of the character under parent (which keeps it hidden).
    static engine::Node* MakeTemplate(engine::Node& parent, std::int64_t characterId,
                                      bool enemy = false);
    // A node drawing one picture (a resource picture path), unitsPerPixel lane units to a
    // pixel, centred on the node lifted by liftPixels (effects, stand-in gates, backgrounds).
    static engine::Node* MakePicture(engine::Node& parent, const std::string& name,
                                     const std::string& picture, float unitsPerPixel = 0.01f,
                                     float liftPixels = 0, const std::string& tint = "");
};

}  // namespace Tarvik
