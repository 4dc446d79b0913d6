/*
 * Turns taps, holds, drags, keys and scrolls into a queue of raw input frames and hands them out
 * one per Poll. The step methods only append, so a script is written ahead and played back in call
 * order. A press has no release event of its own: it ends because a following frame leaves the
 * contact, key or button out. Taps on nodes are reduced to a screen point first and then queued
 * like any other.
 */
#include "engine/input/ScriptedInput.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ScriptedInput::ScriptedInput(Runtime& runtime)
    : source_(runtime.Service<InputSystem>().AddSource(this)) {}

ScriptedInput::ScriptedInput() : ScriptedInput(Runtime::Get()) {}

ScriptedInput::~ScriptedInput() = default;

// Merges the front frame into the caller's: contacts, held keys and typed text add to what is
// there, while a mouse position, if the step set one, replaces it. An empty queue adds nothing, so
// it holds no finger or key down.
void ScriptedInput::Poll(RawInputFrame& frame) {
    if (frames_.empty()) return;
    RawInputFrame f = std::move(frames_.front());
    frames_.pop_front();
    frame.contacts.insert(frame.contacts.end(), f.contacts.begin(), f.contacts.end());
    frame.keysHeld.insert(f.keysHeld.begin(), f.keysHeld.end());
    frame.scrollDelta += f.scrollDelta;
    if (f.mousePosition) frame.mousePosition = f.mousePosition;
    frame.mouseButtonsHeld.insert(f.mouseButtonsHeld.begin(), f.mouseButtonsHeld.end());
    frame.typed += f.typed;
}

ScriptedInput& ScriptedInput::Frame(RawInputFrame frame) {
    frames_.push_back(std::move(frame));
    return *this;
}

ScriptedInput& ScriptedInput::Tap(Vector2 p, int finger) {
    return PressAndHold(p, 1, finger);
}

ScriptedInput& ScriptedInput::PressAndHold(Vector2 p, int frames, int finger) {
    for (int i = 0; i < std::max(frames, 1); ++i) {
        RawInputFrame f;
        f.contacts.push_back({finger, p});
        frames_.push_back(std::move(f));
    }
    frames_.emplace_back();
    return *this;
}

// Queues frames + 2 entries: 2 frames from x 0 to 10 give contacts at 0, 5 and 10, then an empty
// frame.
ScriptedInput& ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    frames = std::max(frames, 1);
    RawInputFrame down;
    down.contacts.push_back({finger, from});
    frames_.push_back(std::move(down));
    for (int i = 1; i <= frames; ++i) {
        RawInputFrame f;
        f.contacts.push_back({finger, Vector2::Lerp(from, to, static_cast<float>(i) / frames)});
        frames_.push_back(std::move(f));
    }
    frames_.emplace_back();
    return *this;
}

ScriptedInput& ScriptedInput::ClickMouseButton(Vector2 p, int button) {
    RawInputFrame f;
    f.mousePosition = p;
    if (button != 0)
        f.mouseButtonsHeld.insert(button);
    else
        f.contacts.push_back({0, p});
    frames_.push_back(std::move(f));
    frames_.emplace_back();
    return *this;
}

ScriptedInput& ScriptedInput::Scroll(Vector2 p, Vector2 delta) {
    RawInputFrame f;
    f.mousePosition = p;
    f.scrollDelta = delta;
    frames_.push_back(std::move(f));
    return *this;
}

ScriptedInput& ScriptedInput::PressKey(KeyCode key) {
    RawInputFrame f;
    f.keysHeld.insert(key);
    frames_.push_back(std::move(f));
    // Without this empty frame, pressing the same key twice in a row would be one hold of two
    // frames.
    frames_.emplace_back();
    return *this;
}

ScriptedInput& ScriptedInput::PressBack() {
    return PressKey(KeyCode::Escape);
}

ScriptedInput& ScriptedInput::Type(const std::string& text) {
    RawInputFrame f;
    f.typed = text;
    frames_.push_back(std::move(f));
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    for (int i = 0; i < frames; ++i) frames_.emplace_back();
    return *this;
}

Node* ScriptedInput::ResolvePath(const std::string& path) {
    std::string_view p(path);
    while (!p.empty() && p.front() == '/') p.remove_prefix(1);
    auto slash = p.find('/');
    std::string_view rootName = p.substr(0, slash);
    // "Canvas/Panel/Button" splits into "Canvas" and "Panel/Button". With no slash, or only a
    // trailing one, the rest is empty and the root itself is the answer.
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    for (Scene* s : Runtime::Get().LoadedScenes())
        for (Node* root : s->Roots()) {
            if (root->IsDestroyed() || root->Name() != rootName) continue;
            if (rest.empty()) return root;
            // A root of the right name that lacks the rest of the path does not end the search:
            // the next root is tried.
            if (Node* n = root->Find(rest)) return n;
        }
    throw std::runtime_error("ScriptedInput: no node at path '" + path + "'");
}

Vector2 ScriptedInput::ScreenPointOf(const Node& node) {
    if (auto* rt = node.GetComponent<RectTransform>()) {
        auto c = rt->GetWorldCorners();
        Vector3 centre = (c[0] + c[2]) * 0.5f;
        Canvas* canvas = nullptr;
        for (const Node* n = &node; n && !canvas; n = n->Parent())
            canvas = n->GetComponent<Canvas>();
        return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr,
                                                        centre);
    }
    // With no main camera either, world x and y are taken as the screen point.
    if (Camera* cam = Camera::Main()) return cam->WorldToScreenPoint(node.Position()).XY();
    return node.Position().XY();
}

// The point is worked out now, not when the frame is polled: a node that moves in between is
// tapped where it was.
ScriptedInput& ScriptedInput::Tap(const Node& node) {
    return Tap(ScreenPointOf(node));
}

ScriptedInput& ScriptedInput::TapNode(const std::string& path) {
    return Tap(*ResolvePath(path));
}

ScriptedInput& ScriptedInput::PressAndHoldNode(const std::string& path, int frames) {
    return PressAndHold(ScreenPointOf(*ResolvePath(path)), frames);
}

}  // namespace engine
