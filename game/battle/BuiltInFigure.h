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
    static std::shared_ptr<const engine::SkeletonData> Skeleton();
    // A soldier template of the character under parent (which keeps it hidden).
    static engine::Node* MakeTemplate(engine::Node& parent, std::int64_t characterId);
    // A node drawing one picture (a resource picture path) centred on itself, as effects are.
    static engine::Node* MakePicture(engine::Node& parent, const std::string& name,
                                     const std::string& picture);
};

}  // namespace Tarvik
