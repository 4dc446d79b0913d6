// A camera on a node: orthographic or perspective projection between screen pixels and world space.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    // Half the view height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float v) { orthographicSize_ = v; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float Depth() const { return depth_; }
    void SetDepth(float v) { depth_ = v; }
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    int PixelWidth() const;
    int PixelHeight() const;

    // screen.z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // z of the result is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Vector3 Forward() const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    static std::vector<Camera*> AllCameras();

private:
    // Half extents of the view plane at distance d.
    Vector2 HalfExtents(float d) const;

    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float depth_ = 0;
    int cullingMask_ = -1;
    float near_ = 0.3f;
    float far_ = 1000;
};

}  // namespace engine
