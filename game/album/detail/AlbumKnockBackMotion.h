// Previews how a character is knocked back in battle on the node of its skeleton view: the node
// follows a vertical and a backward horizontal curve, and can walk back to where it stood.
#pragma once

#include "engine/anim/SmoothCurve.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/core/enums/KnockBackActionType.h"

namespace Tarvik {

class AlbumKnockBackMotion : public Vornex::ComponentBase {
    ENGINE_COMPONENT(AlbumKnockBackMotion)
public:
    // Progress steps per frame of the knock-back and of the walk back.
    static constexpr float kKnockBackStep = 0.05f;
    static constexpr float kWalkStep = 0.01f;
    // How far back both motions carry the node, in its local units.
    static constexpr float kDistance = 100;

    engine::SmoothCurve cuveY;
    engine::SmoothCurve cuveX;
    engine::Vector3 defaultPosition;

    // The node's present local position becomes its rest position.
    void Initialize();
    // Adds the keys of the type's two curves; a type other than BlowOff or Slide adds none.
    void SetAnimationToKnockBackType(KnockBackActionType type);
    // One step per frame along the curves, progress 0 to 1.05; ends at rest height, 100 back.
    engine::Task MoveKnockBack();
    // One step per frame from 100 back to the rest x; y and z stay.
    engine::Task MoveWalk();
    void ResetPosition();

private:
    static engine::Task KnockBack(engine::Ref<AlbumKnockBackMotion> self);
    static engine::Task Walk(engine::Ref<AlbumKnockBackMotion> self);
};

}  // namespace Tarvik
