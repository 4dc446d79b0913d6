// The graphics of every enabled canvas in drawing order (cameras by depth, then overlays; sorting
// layer, order, hierarchy), each with its world matrix, group alpha and clip rectangle.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Runtime;

// A clip rectangle in screen pixels, (0, 0) the bottom left.
struct ScreenClip {
    float xMin, yMin, xMax, yMax;
    ScreenClip Intersect(const ScreenClip& o) const;
    bool Empty() const { return xMax <= xMin || yMax <= yMin; }
    bool operator==(const ScreenClip&) const = default;
};

struct DrawItem {
    Graphic* graphic;
    const Camera* camera;  // null for overlay canvases: world space is screen space
    Matrix4x4 world;
    float alpha;  // canvas groups above
    std::optional<ScreenClip> clip;
};

class CanvasDrawList {
public:
    // Rebuilds the list for the cameras' and canvases' state now.
    void Collect(Runtime& runtime);
    const std::vector<DrawItem>& Items() const { return items_; }
    // Where a point of a draw item lands on the screen, in pixels with (0, 0) the bottom left.
    static Vector2 ToScreen(const DrawItem& item, Vector3 local);

private:
    void CollectGroup(Canvas* canvas, const Camera* camera);
    std::vector<DrawItem> items_;
};

}  // namespace engine
