// A touch-drawing toy: a stroke point is laid under the finger each frame it moves, the points
// jitter while drawing, and afterwards they are drawn in toward the centre one more per frame.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class GachaSketchController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(GachaSketchController)
public:
    enum class State { Start = 0, Sketch = 1, After = 2, End = 3 };

    // The reference width input is mapped to; the height follows the screen's aspect.
    static constexpr float kReferenceWidth = 1136.0f;
    static constexpr float kTowardCentre = 0.04f;

    engine::Ref<engine::Node> brush;
    engine::Ref<engine::Node> canvas;
    engine::Ref<engine::RectTransform> brushRectTransform;

    void After();
    void Decide(engine::Vector2 position);

    State GetState() const { return state; }
    int BrushCount() const { return brushCount; }
    const std::vector<engine::Ref<engine::RectTransform>>& RectList() const { return rectList; }
    engine::Vector2 CentrePoint() const {
        return {kReferenceWidth * 0.5f, aspect * kReferenceWidth * 0.5f};
    }
    // A screen point in the reference space.
    engine::Vector3 ToReference(engine::Vector2 screen, float width, float height) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ReadInput();
    void Tap(engine::Vector3 p);
    void Move(engine::Vector3 p);
    void Park();

    float aspect = 1.0f;
    State state = State::Start;
    std::vector<engine::Ref<engine::Node>> brushList;
    std::vector<engine::Ref<engine::RectTransform>> rectList;
    int brushCount = 0;
    int frame = 0;
    engine::Vector3 currentPosition;
    engine::Vector3 targetPosition;
};

}  // namespace Tarvik
