/*
 * Turns what the sources hold down each frame into touch phases, pointer state and key edges.
 * Update polls them into one raw frame, matches its contacts against the fingers tracked so far,
 * shifts the current button and key sets to the previous ones, and runs the frame listeners last,
 * so they read finished state. Down and up queries compare current with previous, so an edge lasts
 * until the next Update. Input's static functions forward to the current runtime's system.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {}

Connection InputSystem::AddSource(IInputSource* source) {
    if (!source) throw std::invalid_argument("AddSource: the source is null");
    // The lambda holds the bare pointer, so the source must outlive the connection.
    return sources_.AddListener([source](RawInputFrame& frame) { source->Poll(frame); });
}

Connection InputSystem::AddFrameListener(std::function<void()> listener) {
    return listeners_.AddListener(std::move(listener));
}

bool InputSystem::AnyKeyDown() const {
    for (KeyCode k : keys_)
        if (!prevKeys_.count(k)) return true;
    // A press of the primary pointer counts as a key; other mouse buttons do not.
    return MouseDown();
}

void InputSystem::Update() {
    RawInputFrame frame;
    sources_.Invoke(frame);

    float dt = runtime_.GetClock().unscaledDeltaTime;
    std::map<int, Vector2> now;
    // When two sources report the same finger id, the one polled later sets its position.
    for (const auto& c : frame.contacts) now[c.fingerId] = c.position;

    // Multi-touch switched off with several fingers down: only the first one goes on.
    if (!multiTouch_ && tracked_.size() > 1) {
        auto first = std::min_element(tracked_.begin(), tracked_.end(), [](auto& a, auto& b) {
            return a.second.order < b.second.order;
        });
        // Copied out first, because clear() invalidates the iterator.
        Tracked keep = first->second;
        int id = first->first;
        tracked_.clear();
        tracked_[id] = keep;
    }

    touches_.clear();
    // Where each finger went down in the order of fingers; ended ones keep theirs for this frame.
    std::map<int, std::uint64_t> order;
    for (const auto& [id, t] : tracked_) order[id] = t.order;
    // Ended touches are reported once, in the frame the finger left.
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        auto found = now.find(it->first);
        if (found == now.end()) {
            touches_.push_back({it->first, it->second.position, {}, dt, 1, TouchPhase::Ended});
            it = tracked_.erase(it);
            continue;
        }
        Touch t{it->first,
                found->second,
                found->second - it->second.position,
                dt,
                1,
                found->second == it->second.position ? TouchPhase::Stationary : TouchPhase::Moved};
        touches_.push_back(t);
        // Stored only after the delta is taken, so the next frame measures from here.
        it->second.position = found->second;
        ++it;
    }
    for (const auto& [id, pos] : now) {
        if (tracked_.count(id)) continue;
        // With multi-touch off a second finger is ignored until the first one lifts.
        if (!multiTouch_ && !tracked_.empty()) continue;
        // The map runs by id, so fingers landing in the same frame are numbered by id: of 7 and 3,
        // finger 3 gets the lower order.
        order[id] = nextOrder_;
        tracked_[id] = {pos, nextOrder_++};
        touches_.push_back({id, pos, {}, dt, 1, TouchPhase::Began});
    }
    // Report in the order the fingers went down, so the first finger stays the primary pointer.
    std::stable_sort(touches_.begin(), touches_.end(), [&](const Touch& a, const Touch& b) {
        // Ids say nothing about age: with finger 5 at order 0 and finger 2 at order 1, the map
        // yields 2 first and the sort puts 5 in front.
        return order[a.fingerId] < order[b.fingerId];
    });

    prevMouseHeld_ = mouseHeld_;
    // Ended touches count here, so a release leaves the mouse at the finger's last position; with
    // no touches it stays put.
    if (!touches_.empty()) mousePosition_ = touches_.front().position;
    if (frame.mousePosition) mousePosition_ = *frame.mousePosition;
    mouseHeld_ = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    // The old set moves out before the new one moves in; reversed, the new set would land in
    // prevButtons_ and presses would be lost. The key sets below follow the same order.
    prevButtons_ = std::move(buttons_);
    buttons_ = std::move(frame.mouseButtonsHeld);
    scroll_ = frame.scrollDelta;
    prevKeys_ = std::move(keys_);
    keys_ = std::move(frame.keysHeld);
    typed_ = std::move(frame.typed);

    listeners_.Invoke();
}

bool InputSystem::MouseButtonHeld(int button) const {
    // Button 0 is answered from the touches alone; a 0 in a source's button set has no effect.
    return button == 0 ? MouseHeld() : buttons_.count(button) > 0;
}

bool InputSystem::MouseButtonDown(int button) const {
    return button == 0 ? MouseDown() : buttons_.count(button) && !prevButtons_.count(button);
}

bool InputSystem::MouseButtonUp(int button) const {
    return button == 0 ? MouseUp() : !buttons_.count(button) && prevButtons_.count(button);
}

// ---- Input facade ----

namespace {
// Null without a current runtime or when FindService finds nothing; the queries below test for it.
InputSystem* Sys() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindService<InputSystem>() : nullptr;
}
}  // namespace

int Input::TouchCount() {
    return Sys() ? static_cast<int>(Sys()->Touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    // No empty answer exists for a single touch, so a missing system throws just like a bad index.
    if (!Sys() || index < 0 || index >= TouchCount())
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) +
                                " out of range");
    return Sys()->Touches()[index];
}

std::vector<Touch> Input::Touches() {
    return Sys() ? Sys()->Touches() : std::vector<Touch>{};
}
bool Input::MultiTouchEnabled() {
    return Runtime::Get().Service<InputSystem>().MultiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Runtime::Get().Service<InputSystem>().SetMultiTouchEnabled(enabled);
}
Vector3 Input::MousePosition() {
    return Sys() ? Vector3(Sys()->MousePosition()) : Vector3{};
}
bool Input::MousePresent() {
    return false;
}
bool Input::GetMouseButton(int b) {
    return Sys() && Sys()->MouseButtonHeld(b);
}
bool Input::GetMouseButtonDown(int b) {
    return Sys() && Sys()->MouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    return Sys() && Sys()->MouseButtonUp(b);
}
Vector2 Input::MouseScrollDelta() {
    return Sys() ? Sys()->ScrollDelta() : Vector2{};
}
bool Input::GetKey(KeyCode k) {
    return Sys() && Sys()->KeyHeld(k);
}
bool Input::GetKeyDown(KeyCode k) {
    return Sys() && Sys()->KeyDown(k);
}
bool Input::GetKeyUp(KeyCode k) {
    return Sys() && Sys()->KeyUp(k);
}
bool Input::AnyKeyDown() {
    return Sys() && Sys()->AnyKeyDown();
}
std::string Input::InputString() {
    // Returned by value, so the caller's copy survives the next Update replacing typed_.
    return Sys() ? Sys()->Typed() : std::string();
}

}  // namespace engine
