// A UI drawing surface: render mode, camera, sorting layer and order; a root canvas fits the
// screen.
#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    // A nested canvas takes the render mode of its root.
    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);

    // Sorting layers are ordered by id; a nested canvas without override sorting takes its
    // parent's.
    int SortingLayerID() const;
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    int SortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }

    float ScaleFactor() const;
    void SetScaleFactor(float s);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    Canvas* ParentCanvas() const;
    // The camera pointer events are read through: none for overlay canvases.
    Camera* EventCamera() const;
    // Order in which root canvases were enabled; later ones draw over earlier ones.
    std::uint64_t RenderOrder() const { return renderOrder_; }

    // Fits a screen-space root canvas to the screen (size, position, scale).
    void UpdateRootTransform();

    // Every enabled canvas of the current runtime.
    static std::vector<Canvas*> AllCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    std::uint64_t renderOrder_ = 0;
};

// The enabled canvases of one runtime, by node.
class CanvasRegistry {
public:
    explicit CanvasRegistry(Runtime&) {}
    const std::unordered_map<const Node*, Canvas*>& Canvases() const { return canvases_; }
    void Add(Canvas* c);
    void Remove(Canvas* c);

private:
    std::unordered_map<const Node*, Canvas*> canvases_;
};

}  // namespace engine
