// A floating number on the battle field: shows a number, moves, fades and grows, and removes
// its own node when its motion ends. Four motions, one per Shot.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/WorldLabel.h"
#include "engine/task/Task.h"
#include "framework/component/ComponentBase.h"

namespace engine {
class Node;
}  // namespace engine

namespace Vornex {
class BattleManager;
}

namespace Tarvik {

class LabelController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(LabelController)
public:
    LabelController() = default;
    LabelController(const LabelController& other)
        : ComponentBase(other), richText(other.richText) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(richText); }

    engine::Ref<engine::WorldLabel> richText;

    void Shot1(int attack);
    void Shot2(int attack, float direction);
    void Shot3(int attack, float direction);
    void Shot4(int attack, engine::Node* obj, engine::Vector2 posi);

private:
    void Begin(int attack);
    float TimeScale() const;
    // Draws the step; false when the label's node is gone.
    void Draw(float x, float y, float a, float fontSize);
    engine::Task Loop1();
    engine::Task Loop2(float direction);
    engine::Task Loop3(float direction);
    engine::Task Loop4(engine::Ref<engine::Node> obj, engine::Vector2 posi);

    engine::Ref<Vornex::BattleManager> battleManager;
};

}  // namespace Tarvik
