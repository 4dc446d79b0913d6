// Per-runtime input state: polls the input sources at FrameStep::Input and derives phases.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// What a source holds down in one frame; phases come from comparing frames.
struct RawInputFrame {
    struct Contact {
        int fingerId = 0;
        Vector2 position;
    };
    std::vector<Contact> contacts;
    std::set<KeyCode> keysHeld;
    Vector2 scrollDelta;
    std::optional<Vector2> mousePosition;
    // Mouse buttons other than the primary one (which follows the contacts) held this frame.
    std::set<int> mouseButtonsHeld;
    std::string typed;
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Adds this frame's contacts, keys and scrolling to the frame.
    virtual void Poll(RawInputFrame& frame) = 0;
};

class InputSystem {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Input};

    explicit InputSystem(Runtime& runtime);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    void OnFrameStep(FrameStep) { Update(); }

    // The source is polled every frame, in the order added, while the connection lives.
    [[nodiscard]] Connection AddSource(IInputSource* source);
    // Runs after the input state of each frame is updated (the UI's dispatch), while the
    // connection lives.
    [[nodiscard]] Connection AddFrameListener(std::function<void()> listener);

    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    const std::vector<Touch>& Touches() const { return touches_; }
    Vector2 MousePosition() const { return mousePosition_; }
    bool MouseHeld() const { return mouseHeld_; }
    bool MouseDown() const { return mouseHeld_ && !prevMouseHeld_; }
    bool MouseUp() const { return !mouseHeld_ && prevMouseHeld_; }
    // Button 0 is the primary pointer; others come from the sources' button sets.
    bool MouseButtonHeld(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    Vector2 ScrollDelta() const { return scroll_; }
    bool KeyHeld(KeyCode key) const { return keys_.count(key) > 0; }
    bool KeyDown(KeyCode key) const { return keys_.count(key) && !prevKeys_.count(key); }
    bool KeyUp(KeyCode key) const { return !keys_.count(key) && prevKeys_.count(key); }
    bool AnyKeyDown() const;
    const std::string& Typed() const { return typed_; }

    // Polls the sources and updates the state; called once per frame at FrameStep::Input.
    void Update();

private:
    struct Tracked {
        Vector2 position;
        std::uint64_t order = 0;
    };

    Runtime& runtime_;
    ListenerList<RawInputFrame&> sources_{"input source"};
    ListenerList<> listeners_{"input dispatch"};
    bool multiTouch_ = true;

    std::map<int, Tracked> tracked_;  // fingers down after the last frame
    std::uint64_t nextOrder_ = 0;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    bool mouseHeld_ = false;
    bool prevMouseHeld_ = false;
    std::set<int> buttons_;
    std::set<int> prevButtons_;
    Vector2 scroll_;
    std::set<KeyCode> keys_;
    std::set<KeyCode> prevKeys_;
    std::string typed_;
};

}  // namespace engine
