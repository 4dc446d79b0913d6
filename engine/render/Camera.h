// A camera: projection, depth, clearing, culling by layer, and screen-to-world conversions.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A component on a camera's node that post-processes the rendered image.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = {0.19f, 0.3f, 0.47f, 0};
    int cullingMask = -1;      // every layer
    Rect rect = {0, 0, 1, 1};  // viewport, normalized

    // Whether the camera draws nodes of the layer (0..31).
    bool CullsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
    }
    float Aspect() const;
    Rect PixelRect() const;
    // Screen pixels (x, y) and z world units in front of the camera, to world space; and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray through a screen point, starting on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;
    Vector3 Forward() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera"; null when none.
    static Camera* Main();
    // Enabled cameras by depth, lowest first.
    static std::vector<Camera*> AllCameras();

protected:
    void Awake() override;
};

}  // namespace engine
