// The rig overlays of the checker scenes and of a base a layout marks: the attack reach and
// hit line, points on the marker bones, and a gate's hit line with its hit points.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/battle/BattleSoldier.h"
#include "game/shell/ui/views/DebugLineController.h"

namespace Tarvik {

class DebugLabelController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DebugLabelController)
public:
    engine::Ref<engine::WorldLabel> statusLabel;
    void SetText(const std::string& str, engine::Color col);
};

class DebugPointController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DebugPointController)
public:
    // Hides the point; also at creation.
    void Init();
    // Moves the point to the local position and shows it.
    void Draw(engine::Vector3 point);
    bool Shown() const;

protected:
    void Awake() override { Init(); }

private:
    engine::Renderer* Picture() const;
};

class BattleSoldierDebugDisplay : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleSoldierDebugDisplay)
public:
    static constexpr int DebugPointMax = 5;
    static constexpr float DrawZ = -0.1f;
    static constexpr const char* kPointTemplate = "Maintenance/DebugPointPrefab";

    engine::LineRenderer* Line() const { return line.Get(); }
    DebugPointController* Point(std::size_t i) const {
        return i < points.size() ? points[i].Get() : nullptr;
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Bone* FindBone(const char* name) const;

    engine::Ref<engine::LineRenderer> line;
    std::vector<engine::Ref<DebugPointController>> points;
    engine::Ref<engine::SkeletonRenderer> rig;
};

class BaseDebugDisplay : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BaseDebugDisplay)
public:
    static constexpr int DebugLineMax = 1;
    static constexpr int DebugLabelMax = 1;
    static constexpr float DrawZ = -0.2f;

    DebugLineController* LineController() const { return lineController.Get(); }
    DebugLabelController* Label() const { return label.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<BattleSoldier> soldier;
    engine::Ref<DebugLineController> lineController;
    engine::Ref<DebugLabelController> label;
    std::vector<engine::Vector3> linePoints{{0, 0, 0}, {0, 0, 0}};
};

}  // namespace Tarvik
