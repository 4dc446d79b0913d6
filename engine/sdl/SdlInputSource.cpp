/*
 * Gathers SDL events into input state and hands it to the engine once per poll. Handle updates
 * what is held, moved, scrolled and typed; Emit copies that into the frame and then clears the
 * parts that belong to one frame. Mouse, touches and keys share one rule: a release that arrives
 * before its press was emitted is set aside and applied after the next Emit. Without that, a tap
 * that starts and ends between two polls would be lost.
 */
#include "engine/sdl/SdlInputSource.h"

#include <SDL.h>

#include "engine/render/Screen.h"

namespace engine {

SdlInputSource::SdlInputSource(Runtime& runtime) : runtime_(runtime) {
    source_ = runtime_.Service<InputSystem>().AddSource(this);
}

SdlInputSource::~SdlInputSource() = default;

// Takes SDL key codes, which follow the keyboard layout, not scan codes. Keys without a
// counterpart give None, which Handle ignores.
KeyCode SdlInputSource::MapKey(int key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_MENU:
            return KeyCode::Menu;
        default:
            break;
    }
    // Letters and digits are mapped by distance, so KeyCode must keep A to Z and Alpha0 to Alpha9
    // consecutive: SDLK_c becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    return KeyCode::None;
}

// Converts window coordinates (y down) to screen coordinates (y up). In a 1280 x 720 window
// showing a 640 x 360 screen, (320, 180) becomes (160, 270).
Vector2 SdlInputSource::ToScreen(float wx, float wy) const {
    // The window may be scaled; the screen is what the engine lays out.
    int ww = Screen::Width(), wh = Screen::Height();
    // With no focused window the sizes stay those of the screen, and the scale is 1.
    if (SDL_Window* w = SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GetMouseFocus())
        SDL_GetWindowSize(w, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(Screen::Width()) / ww : 1;
    float sy = wh > 0 ? static_cast<float>(Screen::Height()) / wh : 1;
    return {wx * sx, Screen::Height() - wy * sy};
}

void SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            runtime_.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends mouse events made from touches. They are skipped here and below, or
            // one finger would count as two contacts.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld_ = true;
            // A new press cancels a release still waiting, so press, release, press between two
            // polls reads as one hold.
            mouseReleasePending_ = false;
            mouseReported_ = false;
            mouse_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            mouseMoved_ = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // A press no frame has seen yet is held for one frame first.
            if (mouseReported_)
                mouseHeld_ = false;
            else
                mouseReleasePending_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            mouseMoved_ = true;
            break;
        case SDL_MOUSEWHEEL:
            // Several wheel events may come between polls; they add up until Emit takes them.
            scroll_.x += static_cast<float>(e.wheel.x);
            scroll_.y += static_cast<float>(e.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
            // Touch coordinates are normalized to the window.
            Vector2 p{e.tfinger.x * Screen::Width(), (1 - e.tfinger.y) * Screen::Height()};
            auto key = static_cast<long long>(e.tfinger.fingerId);
            // A finger already known just moves and keeps its number. One not known gets the next
            // number, even if its first event here is a motion.
            if (auto it = fingers_.find(key); it != fingers_.end())
                it->second.position = p;
            else
                fingers_[key] = {nextFinger_++, p};
            // Touching again before the lift was applied keeps the contact going.
            fingersLifting_.erase(key);
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(static_cast<long long>(e.tfinger.fingerId));
            if (it != fingers_.end() && it->second.reported)
                fingers_.erase(it);
            else if (it != fingers_.end())
                fingersLifting_.insert(it->first);
            break;
        }
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; the check on keys_ lets only the
            // first one through.
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None && !keys_.count(k)) {
                keys_.insert(k);
                keysReleasing_.erase(k);
                keysReported_.erase(k);
            }
            // SDL's text input does not deliver these two as text, so they are added by hand.
            // Being outside the check above, they are typed again with each repeat of a held key.
            if (e.key.keysym.sym == SDLK_BACKSPACE) typed_ += '\b';
            if (e.key.keysym.sym == SDLK_RETURN) typed_ += '\n';
            break;
        case SDL_KEYUP:
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) {
                if (keysReported_.count(k))
                    keys_.erase(k);
                else
                    keysReleasing_.insert(k);
            }
            break;
        case SDL_TEXTINPUT:
            typed_ += e.text.text;
            break;
        default:
            break;
    }
}

// The queue is drained first, so the frame holds what has arrived up to now.
void SdlInputSource::Poll(RawInputFrame& frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    Emit(frame);
}

// Filling comes before letting go. A key pressed and released between two polls is in this frame's
// keysHeld and absent from the next.
void SdlInputSource::Emit(RawInputFrame& frame) {
    // The mouse is finger 0; each touch keeps the number it got when it went down.
    if (mouseHeld_) frame.contacts.push_back({0, mouse_});
    mouseReported_ = mouseHeld_;
    for (auto& [key, finger] : fingers_) {
        frame.contacts.push_back({finger.id, finger.position});
        finger.reported = true;
    }
    // With the mouse neither moved nor held, the frame keeps the position it came with.
    if (mouseMoved_ || mouseHeld_) frame.mousePosition = mouse_;
    for (KeyCode k : keys_) frame.keysHeld.insert(k);
    // Replaced as a whole, so it names exactly the keys this frame showed; a later key-up for one
    // of them takes effect at once.
    keysReported_ = keys_;
    // Scroll, text, keys and contacts are added to what the frame already holds, not written over
    // it.
    frame.scrollDelta = frame.scrollDelta + scroll_;
    frame.typed += typed_;
    // Presses shorter than a frame are still seen for one frame, then let go.
    if (mouseReleasePending_) mouseHeld_ = mouseReleasePending_ = false;
    for (long long f : fingersLifting_) fingers_.erase(f);
    fingersLifting_.clear();
    for (KeyCode k : keysReleasing_) keys_.erase(k);
    keysReleasing_.clear();
    // These belong to one frame; left uncleared, they would be reported again by the next Emit.
    scroll_ = {};
    typed_.clear();
    mouseMoved_ = false;
}

}  // namespace engine
