// Data of UI events: pointer position, press and drag state, and the ray-cast hits.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class BaseRaycaster;
class Camera;
class EventSystem;

// One hit of a ray cast, with the keys for ordering it against other hits: distance, depth, index,
// sorting layer and sorting order.
struct RaycastResult {
    Ref<Node> node;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // The node is held by Ref, so a stored result turns invalid once its node is destroyed.
    bool IsValid() const { return node.Get() != nullptr && module != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    // Sets a flag that stays until Reset; the flag does not stop delivery by itself, so code
    // handing out the event has to read Used.
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    bool Used() const { return used_; }
    Node* SelectedObject() const;

    EventSystem* eventSystem;

private:
    bool used_ = false;
};

// State of one pointer that lasts across events: the press fields keep what was hit at press time
// while the current ray cast moves on.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Nodes are kept as Ref because a handler may destroy one between press and release; check Get
    // for null before use.
    Ref<Node> pointerEnter;
    Ref<Node> pointerPress;
    Ref<Node> rawPointerPress;
    Ref<Node> lastPress;
    Ref<Node> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    // Compares the squared length, which needs no square root; any non-zero movement counts,
    // however small.
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;
};

}  // namespace engine
