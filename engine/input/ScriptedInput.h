// A scripted input source for tests and tours: taps (by point or node path), holds, drags, scrolls,
// back.
#pragma once

#include <deque>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

class Node;

// Each call queues frames after those already queued; frame 1 of a step is the next Step.
class ScriptedInput : public IInputSource {
public:
    explicit ScriptedInput(Runtime& runtime);
    ScriptedInput();
    ~ScriptedInput() override;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Down on the first frame, up on the second.
    ScriptedInput& Tap(Vector2 screenPoint, int fingerId = 0);
    // Taps the centre of the node at a path from its scene root ("Canvas/Panel/Button").
    ScriptedInput& TapNode(const std::string& path);
    ScriptedInput& Tap(const Node& node);
    // Held for the given frames (at least 1), released on the frame after.
    ScriptedInput& PressAndHold(Vector2 screenPoint, int frames, int fingerId = 0);
    ScriptedInput& PressAndHoldNode(const std::string& path, int frames);
    // Down at from, then frames moves ending at to, then up at to.
    ScriptedInput& Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0);
    ScriptedInput& Scroll(Vector2 screenPoint, Vector2 delta);
    // One frame with that mouse button down at the point (button 0 is a touch), then none.
    ScriptedInput& ClickMouseButton(Vector2 screenPoint, int button);
    // The Android back key (Escape), down for one frame.
    ScriptedInput& PressBack();
    ScriptedInput& PressKey(KeyCode key);
    // Characters arriving in one frame (for a focused input field).
    ScriptedInput& Type(const std::string& text);
    ScriptedInput& Wait(int frames);
    // A frame of its own: several fingers at once.
    ScriptedInput& Frame(RawInputFrame frame);

    bool IsIdle() const { return frames_.empty(); }
    std::size_t FramesQueued() const { return frames_.size(); }
    void Clear() { frames_.clear(); }

    // Where a tap on the node lands: the centre of its rectangle on screen.
    static Vector2 ScreenPointOf(const Node& node);
    // The node at a path from a scene root; throws when there is none.
    static Node* ResolvePath(const std::string& path);

    void Poll(RawInputFrame& frame) override;

private:
    std::deque<RawInputFrame> frames_;
    Connection source_;
};

}  // namespace engine
