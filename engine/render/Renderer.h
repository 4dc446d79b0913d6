// Drawable components: the renderer base (sorting, materials), the line renderer and the
// world-space sprite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
    ENGINE_COMPONENT(Renderer)
public:
    Renderer() = default;
    Renderer(const Renderer& other)
        : Component(other),
          sortingLayerID(other.sortingLayerID),
          sortingOrder(other.sortingOrder),
          sortingLayerName(other.sortingLayerName),
          materials_(other.materials_) {}

    int sortingLayerID = 0;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    std::shared_ptr<Material> GetMaterial() const {
        return materials_.empty() ? nullptr : materials_[0];
    }
    void SetMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }

private:
    std::vector<std::shared_ptr<Material>> materials_;
};

// A polyline through points, in world space unless told otherwise.
class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return positions_; }

    float startWidth = 1, endWidth = 1;
    Color startColor = Color::White(), endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> positions_;
};

// A picture in world space (a battle figure): the sprite, by name as images name it, centred
// on its pivot, drawn by every camera that sees the node's layer.
class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    // World units per sprite pixel come from this; size, when set, wins.
    float pixelsPerUnit = 100;
    Vector2 size;               // world units; zero: the picture's own size / pixelsPerUnit
    Vector2 pivot{0.5f, 0.5f};  // normalized, (0, 0) the bottom left
};

}  // namespace engine
