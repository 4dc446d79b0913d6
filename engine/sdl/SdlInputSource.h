// Feeds SDL's mouse, touch, keyboard and window events into the runtime's input system.
#pragma once

#include "engine/core/Connection.h"

#include <map>
#include <set>
#include <string>

#include "engine/input/InputSystem.h"

union SDL_Event;

namespace engine {

class SdlInputSource : public IInputSource {
public:
    explicit SdlInputSource(Runtime& runtime);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Drains SDL's event queue into this frame.
    void Poll(RawInputFrame& frame) override;
    // One event as the queue would deliver it; window coordinates, y down.
    void Handle(const SDL_Event& event);
    // The engine key for an SDL key code; None for keys the engine does not know.
    static KeyCode MapKey(int sdlKey);

protected:
    // Hands what was gathered since the last frame to the frame.
    void Emit(RawInputFrame& frame);

private:
    Vector2 ToScreen(float windowX, float windowY) const;

    Runtime& runtime_;
    Connection source_;
    bool mouseHeld_ = false;
    bool mouseReleasePending_ = false;  // pressed and released within one frame
    bool mouseReported_ = false;
    Vector2 mouse_;
    bool mouseMoved_ = false;
    struct Finger {
        int id;
        Vector2 position;
        bool reported = false;
    };
    std::map<long long, Finger> fingers_;
    int nextFinger_ = 1;
    std::set<long long> fingersLifting_;
    std::set<KeyCode> keys_;
    std::set<KeyCode> keysReleasing_;
    std::set<KeyCode> keysReported_;
    Vector2 scroll_;
    std::string typed_;
};

}  // namespace engine
