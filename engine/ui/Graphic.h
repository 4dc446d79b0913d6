// Base of everything drawn on a canvas: colour, material, raycast target and the mesh rebuild.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;

class Graphic : public UIBehaviour, public ICanvasElement {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color GetColor() const { return color_; }
    virtual void SetColor(Color c);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // The material set on the graphic, or the shared default UI material.
    std::shared_ptr<Material> GetMaterial() const;
    virtual void SetMaterial(std::shared_ptr<Material> material);
    // What the renderer draws with (a label may swap it).
    virtual std::shared_ptr<Material> MaterialForRendering() const { return GetMaterial(); }
    static std::shared_ptr<Material> DefaultMaterial();

    void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    bool VerticesDirty() const { return vertsDirty_; }
    bool MaterialDirty() const { return materialDirty_; }

    // The mesh as of the last rebuild.
    const Mesh& GetMesh() const { return mesh_; }
    // Rebuilds now (the update cycle does this once per frame for dirty graphics).
    void UpdateGeometry();
    Rect GetPixelAdjustedRect() const;
    // Colour alpha times the canvas groups above.
    float InheritedAlpha() const;

    // Whether a pointer at screenPoint hits this graphic: inside its rectangle and let through
    // by every filter above it (canvas groups, masks).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // A graphic may refine the hit test inside its rectangle.
    virtual bool IsRaycastLocationValid(Vector2, const Camera*) const { return true; }
    // The canvas groups and masks above let a pointer at screenPoint through.
    bool PassesRaycastFilters(Vector2 screenPoint, const Camera* eventCamera) const;

    void Rebuild(CanvasUpdate phase) override;
    Node* ElementNode() const override { return GetNode(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    // Fills the helper with the graphic's own geometry; the default is its rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);
    virtual void UpdateMaterial() {}

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    bool vertsDirty_ = true;
    bool materialDirty_ = true;
    Mesh mesh_;

private:
    friend class GraphicRegistry;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

// The graphics enabled in one runtime, for the raycasters.
class GraphicRegistry {
public:
    explicit GraphicRegistry(Runtime&) {}
    void Register(Graphic* g);
    void Unregister(Graphic* g);
    const std::vector<Graphic*>& Graphics() const { return graphics_; }

private:
    std::vector<Graphic*> graphics_;
};

}  // namespace engine
