/*
 * Translates touches and the mouse wheel into the events UI components handle. Each frame, Process
 * updates one event object per finger, raycasts it and runs press, move, drag or release on it,
 * then handles the wheel. The event object carries the press and drag targets from frame to frame.
 * Handlers may disable or destroy the module at any point, so Process checks for that between
 * steps.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <set>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

EventSystem* BaseInputModule::GetEventSystem() const {
    return GetNode() ? GetNode()->GetComponent<EventSystem>() : nullptr;
}

const PointerEventData* StandaloneInputModule::GetPointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// A negative id asks about any finger; otherwise only the one with that id counts.
bool StandaloneInputModule::IsPointerOverGameObject(int id) const {
    for (const auto& [pid, e] : pointers_)
        if ((id < 0 || pid == id) && e->pointerEnter.Get()) return true;
    return false;
}

// Returns shared ownership, so the caller's event outlives its map entry if a handler causes the
// entry to be removed. The created flag tells a finger first seen now from one already tracked.
std::shared_ptr<PointerEventData> StandaloneInputModule::Pointer(int id, bool& created) {
    auto& slot = pointers_[id];
    created = !slot;
    if (!slot) {
        slot = std::make_shared<PointerEventData>(GetEventSystem());
        slot->pointerId = id;
    }
    return slot;
}

void StandaloneInputModule::Raycast(PointerEventData& e) {
    std::vector<RaycastResult> hits;
    if (EventSystem* es = GetEventSystem()) es->RaycastAll(e, hits);
    e.pointerCurrentRaycast.Clear();
    // Takes the first hit whose node still exists; with none, the cleared result stands for empty
    // space.
    for (const auto& h : hits)
        if (h.node.Get()) {
            e.pointerCurrentRaycast = h;
            break;
        }
}

// Exits run from the old target upwards and stop at the first node shared with the new one; enters
// go to the new target's own ancestors. Moving between two buttons on one panel exits the first
// and enters the second, while the panel hears nothing.
void StandaloneInputModule::HandleEnterExit(PointerEventData& e, Node* newEnter) {
    Node* old = e.pointerEnter.Get();
    if (old == newEnter) return;
    // Nodes both under the old and the new target keep their hover.
    std::set<const Node*> keep;
    for (Node* n = newEnter; n; n = n->Parent()) keep.insert(n);
    for (Node* n = old; n && !keep.count(n); n = n->Parent())
        ExecuteEvents::Execute<IPointerExitHandler>(n, e, &IPointerExitHandler::OnPointerExit);
    std::set<const Node*> had;
    for (Node* n = old; n; n = n->Parent()) had.insert(n);
    // Updated between exits and enters, so enter handlers already read the new target.
    e.pointerEnter = Ref<Node>(newEnter);
    for (Node* n = newEnter; n && !had.count(n); n = n->Parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(n, e, &IPointerEnterHandler::OnPointerEnter);
}

// Resets the gesture, then sends hover, pointer down and the potential drag, in that order. The
// press target and the drag target are looked up separately, so a button inside a scroll view can
// take the press while the view waits for a drag.
void StandaloneInputModule::ProcessPress(PointerEventData& e) {
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    // Reset for each press; a drag target such as a scroll bar may turn it off in its
    // potential-drag handler below.
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    Node* current = e.pointerCurrentRaycast.node.Get();
    EventSystem* es = GetEventSystem();
    // Pressing elsewhere drops the selection.
    if (es &&
        ExecuteEvents::GetEventHandler<ISelectHandler>(current) != es->CurrentSelectedGameObject())
        es->SetSelectedGameObject(nullptr, &e);
    HandleEnterExit(e, current);
    Node* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, e, &IPointerDownHandler::OnPointerDown);
    // A node that handles only clicks still has to be remembered as pressed, or the release
    // couldn't match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    double now = Time::UnscaledTime();
    if (pressed && pressed == e.lastPress.Get())
        e.clickCount = now - e.clickTime < 0.3 ? e.clickCount + 1 : 1;
    else
        e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = Ref<Node>(pressed);
    e.rawPointerPress = Ref<Node>(current);
    e.pointerDrag = Ref<Node>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
    if (Node* drag = e.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends pointer up, then either a click or a drop, then the end of the drag, and last the hover
// exits. The targets are cleared only after the handlers that need them have run.
void StandaloneInputModule::ProcessRelease(PointerEventData& e) {
    Node* current = e.pointerCurrentRaycast.node.Get();
    Node* press = e.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp);
    Node* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Read again, because the pointer-up handler may have changed it.
    press = e.pointerPress.Get();
    // A click needs the release over the same handler as the press, and no drag in between.
    if (press && press == upHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, e,
                                                     &IPointerClickHandler::OnPointerClick);
    else if (e.pointerDrag.Get() && e.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, e, &IDropHandler::OnDrop);
    e.lastPress = e.pointerPress;
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    if (Node* drag = e.pointerDrag.Get(); drag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
    e.dragging = false;
    e.pointerDrag.Reset();
    // A finger that lifts leaves whatever it was over.
    HandleEnterExit(e, nullptr);
}

void StandaloneInputModule::ProcessMove(PointerEventData& e) {
    HandleEnterExit(e, e.pointerCurrentRaycast.node.Get());
}

// Starts a drag once the finger has gone far enough, then sends a drag event for each frame it
// moves.
void StandaloneInputModule::ProcessDrag(PointerEventData& e) {
    Node* drag = e.pointerDrag.Get();
    if (!e.IsPointerMoving() || !drag) return;
    EventSystem* es = GetEventSystem();
    float threshold = es ? static_cast<float>(es->PixelDragThreshold()) : 15.0f;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and
    // just starts the drag.
    if (!e.dragging && (!e.useDragThreshold ||
                        (e.pressPosition - e.position).SqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, e, &IBeginDragHandler::OnBeginDrag);
        e.dragging = true;
    }
    if (!e.dragging) return;
    // A button pressed inside a scroll view gets its pointer up as the drag takes over, so it
    // doesn't stay pressed while the list moves.
    if (Node* press = e.pointerPress.Get(); press && press != e.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp);
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    // A press that turned into a drag is no click, even on a node that handles both.
    e.eligibleForClick = false;
    // Read again, since the handlers above may have cleared the target.
    if (Node* d = e.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, e, &IDragHandler::OnDrag);
}

// The wheel has its own event object outside pointers_, so it never counts as a finger in hover
// queries or releases.
void StandaloneInputModule::ProcessScroll() {
    Vector2 delta = Input::MouseScrollDelta();
    if (delta.SqrMagnitude() == 0) return;
    if (!scrollPointer_) {
        scrollPointer_ = std::make_unique<PointerEventData>(GetEventSystem());
        scrollPointer_->pointerId = -1;
    }
    PointerEventData& e = *scrollPointer_;
    e.Reset();
    e.position = Input::MousePosition().XY();
    e.scrollDelta = delta;
    Raycast(e);
    Node* handler =
        ExecuteEvents::GetEventHandler<IScrollHandler>(e.pointerCurrentRaycast.node.Get());
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, e, &IScrollHandler::OnScroll);
}

void StandaloneInputModule::Process() {
    Ref<Component> self(this);
    const std::uint64_t generation = generation_;
    // The reference is tested first, so no member is read once the module is gone. The generation
    // catches a deactivation that was followed by activation within the same handler.
    auto stopped = [&] { return !self.Get() || !IsActive() || generation != generation_; };
    std::set<int> seen;
    for (const Touch& t : Input::Touches()) {
        if (stopped()) return;
        seen.insert(t.fingerId);
        bool created = false;
        // Holds the event for this pass, even if a handler deactivates the module and the map is
        // emptied.
        std::shared_ptr<PointerEventData> held = Pointer(t.fingerId, created);
        PointerEventData& e = *held;
        e.Reset();
        e.button = PointerEventData::InputButton::Left;
        // Has to come before the position is overwritten. A finger new to the module has no
        // earlier position, so its delta is zero.
        e.delta = created || t.phase == TouchPhase::Began ? Vector2{} : t.position - e.position;
        e.position = t.position;
        e.scrollDelta = {};
        Raycast(e);
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (t.phase == TouchPhase::Began) ProcessPress(e);
        if (released) {
            // A finger seen first as it lifts never pressed anything here.
            if (!created) ProcessRelease(e);
            if (stopped()) return;
            // Erased by id rather than by iterator, as handlers have run since the lookup.
            pointers_.erase(t.fingerId);
            continue;
        }
        ProcessMove(e);
        if (stopped()) return;
        ProcessDrag(e);
    }
    if (stopped()) return;
    // Fingers the input no longer reports (multi-touch switched off) are let go without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        // Taken out of the map before handlers run, so they no longer find this finger.
        auto e = std::move(it->second);
        it = pointers_.erase(it);
        e->eligibleForClick = false;
        ProcessRelease(*e);
        // Checked before the iterator is used again: DeactivateModule replaces the map's contents,
        // which would leave it invalid.
        if (stopped()) return;
    }
    ProcessScroll();
}

void StandaloneInputModule::DeactivateModule() {
    // Input switched off mid-press (a screen transition): no click may arrive later.
    ++generation_;
    // Emptied before the releases run, so a handler that calls back into the module finds no
    // finger to release twice. The raised generation stops a Process call still on the stack.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, e] : pointers) {
        e->eligibleForClick = false;
        ProcessRelease(*e);
    }
    if (EventSystem* es = GetEventSystem()) es->SetSelectedGameObject(nullptr);
}

}  // namespace engine
