// The battle camera: frames the whole lane at start, may zoom in on the player's end, then
// lets one finger scroll the view (gliding on after release) and two fingers zoom, clamped to
// a margin beyond either end of the lane; touches on the control bands never move it. It can
// follow a marker, and shakes for heavy impacts.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/task/Task.h"
#include "framework/battle/BattleComponent.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Vornex {
class BattleManager;
}

namespace Tarvik {

class BattleCameraController : public Vornex::BattleComponent {
    ENGINE_COMPONENT(BattleCameraController)
public:
    enum class State { Start = 0, CanControl = 1 };

    static constexpr float velocityMax = 0.4f;
    static constexpr float CameraSizeBlank = 3.0f;
    static constexpr float CameraNullBottomY = 0.27f;
    static constexpr float CameraNullTopY = 0.9f;
    static constexpr float CameraNullLeftX = 0.39f;
    static constexpr float CameraNullRightX = 0.68f;
    static constexpr float CameraNullBaseYRatio = 1.775f;
    static constexpr int kArenaStageId = 99;

    BattleCameraController();
    BattleCameraController(const BattleCameraController&) = delete;

    // Set in the scene.
    engine::Ref<engine::Node> defaultTarget;
    engine::Ref<engine::Node> characterTarget;
    engine::AnimationCurve curve;
    engine::AnimationCurve shakeCurve;
    float startSize = 3;

    engine::Task StartEffect();
    engine::Task StartControl();
    engine::Task Shake();
    // Starts a shake, also while another runs.
    void StartShake();

    void GetTargetPosition();
    void ControlCamera();
    void Move();
    void Zoom();
    bool IsOutOfBoundsTouch(engine::Vector2 touch) const;

    State GetState() const { return state; }
    bool TouchBoundsDisable() const { return touchBoundsDisable; }
    engine::Vector3 Velocity() const { return velocity; }
    engine::Vector3 TargetPosition() const { return targetPosition; }
    float CameraSizeMin() const { return cameraSizeMin; }
    float CameraSizeMax() const { return cameraSizeMax; }
    float LimitX() const { return limitX; }
    float LaneHalfWidth() const { return halfLane; }
    int ShakeCount() const { return shakes; }
    // Whether the set-up found a screen and camera of real size.
    bool IsReady() const { return ready; }
    float CameraNullLocalBottomY = 0, CameraNullLocalTopY = 0, CameraNullLocalLeftX = 0,
          CameraNullLocalRightX = 0, CameraNullLocalYRatio = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void SetUp();
    void ComputeCorners();
    void ReleaseFollowTarget();
    void WatchFollowParent();
    engine::Vector3 ViewportToWorld(engine::Vector3 viewport) const;
    bool HasCamera() const;

    State state = State::Start;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Vornex::BattleManager> battleManager;
    engine::Vector3 targetPosition;
    engine::Vector3 velocity;
    engine::Vector2 currentTouchPosition;
    engine::Vector2 previousTouchPosition;
    float startDistance = -1;
    float cameraSize = 0;
    float cameraSizeMin = 0;
    float cameraSizeMax = 0;
    int masterStageDistance = 0;
    float limitX = 0;
    float halfLane = CameraSizeBlank;
    engine::Vector3 bottomLeft, bottomRight, topRight, topLeft;
    float gapViewportY = 0;
    float cameraStartY = 0;
    bool touchBoundsDisable = false;
    bool ready = false;
    bool followParentShown = true;
    int shakes = 0;
};

}  // namespace Tarvik
