// The input stand-in read by game code: touches, mouse, keys (Escape is the Android back key).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Menu = 319,
};

class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();
    static bool TouchSupported() { return true; }
    // Off: only the first finger on the screen is reported.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The mouse follows the first touch unless the source moves it itself.
    static Vector3 MousePosition();
    static bool MousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // Characters typed this frame ('\b' for backspace, '\n' for return).
    static std::string InputString();
    // The Android back key arrives as Escape.
    static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }
};

}  // namespace engine
