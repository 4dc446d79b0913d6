// The graphics of every enabled canvas and the world renderers in drawing order (cameras by
// depth, then overlays; sorting layer, order, hierarchy), each with its world matrix, group
// alpha and clip rectangle, and the stencil masks' scopes.
#pragma once

#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class Component;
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
    enum class Kind {
        Graphic,
        // A stencil mask's children follow, up to the matching end: they show only inside the
        // shape the mask's graphic draws (which is in `graphic`).
        MaskBegin,
        MaskEnd,
        // A line, particle system, sprite or skeleton in `renderer`, drawn through the camera
        // (a skeleton in a canvas: through the canvas).
        World,
    };
    Graphic* graphic;
    const Camera* camera;  // null for overlay canvases: world space is screen space
    Matrix4x4 world;
    float alpha;  // canvas groups above
    std::optional<ScreenClip> clip;
    Kind kind = Kind::Graphic;
    Component* renderer = nullptr;
    std::uint16_t bits = 0;  // the graphic's CanvasDrawList::KindBits
    // A stencil mask's rounding of its rectangle's corners, in the graphic's units (0: none).
    float cornerRadius = 0;
};

class CanvasDrawList {
public:
    // Rebuilds the list for the cameras' and canvases' state now.
    void Collect(Runtime& runtime);
    const std::vector<DrawItem>& Items() const { return items_; }
    // Where a point of a draw item lands on the screen, in pixels with (0, 0) the bottom left.
    static Vector2 ToScreen(const DrawItem& item, Vector3 local);
    // The enabled cameras by depth, as of the last Collect.
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    // What a component is to drawing, found once per type: a frame looks at every component,
    // and a chain of dynamic casts for each costs more than the drawing of many of them.
    enum KindBits : std::uint16_t {
        kCanvas = 1,
        kGroup = 2,
        kGraphic = 4,
        kRectMask = 8,
        kMask = 16,
        kCamera = 32,
        kWorld = 64,  // a line, particle system or sprite
        kLabel = 128,
        kImage = 256,
        kSkeleton = 512,  // a skeleton's figure: in the world, or in a canvas
    };
    std::uint16_t KindOf(const Component* c);

private:
    void CollectGroup(Canvas* canvas, const Camera* camera);
    void CollectWorld(Component* renderer, const Camera* camera);
    std::vector<DrawItem> items_;
    std::vector<Camera*> cameras_;
    std::unordered_map<const std::type_info*, std::uint16_t> kinds_;
};

}  // namespace engine
