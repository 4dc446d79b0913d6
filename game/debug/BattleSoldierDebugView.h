// The debug views the maintenance panel hangs under battle soldiers: a soldier's attack reach
// and hit line with its state, hit points, attack and speed; a gate's hit line and hit points.
#pragma once

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldLabel.h"
#include "framework/component/ComponentBase.h"
#include "game/battle/BattleSoldier.h"

namespace Tarvik {

class BattleSoldierDebugView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleSoldierDebugView)
public:
    static constexpr float kWidth = 0.02f;
    static constexpr float kZ = -0.1f;

    // The label text of a soldier: state letter, hit points, attack and speed.
    static std::string StatusText(const Vornex::Soldier& soldier);

    BattleSoldier* Soldier() const { return soldier.Get(); }
    engine::LineRenderer* Line() const { return line.Get(); }
    engine::WorldLabel* Label() const { return label.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Bone* FindBone(const char* name) const;

    engine::Ref<BattleSoldier> soldier;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::WorldLabel> label;
};

class BattleBaseDebugView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleBaseDebugView)
public:
    static constexpr float kWidth = 0.03f;
    static constexpr float kZ = -0.1f;

    engine::LineRenderer* Line() const { return line.Get(); }
    engine::WorldLabel* Label() const { return label.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<BattleSoldier> base;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::WorldLabel> label;
};

}  // namespace Tarvik
