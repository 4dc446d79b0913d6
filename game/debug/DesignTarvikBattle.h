// The design battle scene: a stage background swapped in (a fresh copy of the one shown), and
// its camera that pans, zooms and follows a tapped character.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class DesignTarvikBattle : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DesignTarvikBattle)
public:
    // "btl_bg_stage_" and the stage with at least two digits.
    static std::string TemplateName(int stage);
    // A copy of the stage's background template; null when there is none.
    static engine::Node* CreateTemplate(int stage);

protected:
    void Awake() override;
};

class DesignTarvikBattleCameraController : public engine::Component {
    ENGINE_COMPONENT(DesignTarvikBattleCameraController)
public:
    static constexpr float velocityMax = 0.8f;
    static constexpr float CameraSizeBlank = 3.0f;
    static constexpr float TargetStandard = 0.3f;
    static constexpr float CameraDelay = 0.5f;

    DesignTarvikBattleCameraController() = default;
    DesignTarvikBattleCameraController(const DesignTarvikBattleCameraController& other)
        : engine::Component(other), target(other.target), cameraParent(other.cameraParent) {}

    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> cameraParent;

    bool IsControll() const { return isControll; }
    engine::Vector3 Velocity() const { return velocity; }
    engine::Vector3 TargetPosition() const { return targetPosition; }
    float LimitX() const { return limitX; }
    float CameraSizeMin() const { return cameraSizeMin; }
    // Follows the node (a tapped character) until the next touch.
    void Follow(engine::Node& node);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Drag();
    void Pinch();
    engine::Vector3 World(engine::Vector2 screen) const;

    engine::Ref<engine::Camera> camera;
    engine::Vector2 currentTouchPosition{}, previousTouchPosition{};
    engine::Vector3 velocity{};
    engine::Vector3 targetPosition{};
    float startDistance = -1;
    float cameraSize = 5;
    float cameraSizeMax = 15;
    float cameraSizeMin = 5;
    float limitX = 0.1f;
    engine::Vector3 bottomLeft{}, bottomRight{}, topRight{}, topLeft{};
    bool isControll = true;
    engine::rx::Disposable touched;
};

}  // namespace Tarvik
