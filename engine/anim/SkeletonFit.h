// Fits a skeleton's pictures into a rectangle of its node's space: a figure built at its own
// (battle) scale fills the frame a layout gives it, as a stand picture fills its image.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

struct SkeletonFit {
    float scale = 1;
    Vector2 offset;  // added after the scale
    Vector2 Apply(Vector2 p) const { return {offset.x + p.x * scale, offset.y + p.y * scale}; }
};

// A picture's size in pixels by its region name; none when the picture is unknown.
using PictureSize = std::function<std::optional<Vector2>(const std::string& region)>;

// The box around the pictures of every slot as the bones stand (each picture centred on its
// bone, a skeleton unit to a pixel, turned and scaled with the bone, as the renderer draws
// them); none when no slot shows a known picture.
std::optional<Rect> PictureBounds(const Skeleton& skeleton, const PictureSize& size);

// The whole figure as large as the frame allows less a margin (a fraction of the frame's size
// on each side), centred across, its feet on the frame's bottom margin. An empty box or frame
// leaves the figure as it is.
SkeletonFit FitInto(const Rect& bounds, const Rect& frame, float margin);

}  // namespace engine
