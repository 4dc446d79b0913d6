/*
 * Builds SDL events by hand, passes them to an SdlInputSource and checks what the engine's Input
 * then reports. Handle takes events between frames, and a following rt.Step runs the frame in
 * which touches and keys become visible, so each check on Input comes after a step. Closing the
 * window is different: it sets the runtime's quit flag within Handle.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlInputSource.h"
#include "tests/support/TestRuntime.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

namespace {

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

class SdlInputSourceTest : public ::testing::Test {
protected:
    // Events are handed in directly; no SDL queue is polled.
    struct Fed : engine::SdlInputSource {
        using SdlInputSource::SdlInputSource;
        void Poll(engine::RawInputFrame& frame) override { Emit(frame); }
        using SdlInputSource::Emit;
    };
    tarvik_test::TestRuntime rt;
    // Declared after rt because its constructor takes the runtime from rt.Get(). Members are
    // destroyed in reverse, so the source also goes before the runtime.
    Fed input{rt.Get()};
};

TEST_F(SdlInputSourceTest, AClickWithinOneFrameIsSeenDownThenUp) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 40));
    // Press and release both arrive before the first step. The release must wait a frame, giving
    // Began, then Ended, then no touch; reported together, the press would be lost.
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 40));
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Window y runs down; the screen's runs up.
    EXPECT_EQ(Input::GetTouch(0).position.x, 100);
    EXPECT_EQ(Input::GetTouch(0).position.y, engine::Screen::Height() - 40);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    rt.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputSourceTest, DragsMoveAndTouchesKeepTheirNumbers) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    rt.Step();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 30;
    move.motion.y = 10;
    input.Handle(move);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position.x, 30);

    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // The mouse button is still held, so two fingers make three touches. Finger 77 lands first and
    // is expected as number 1, not under its SDL id. SDL gives finger positions as fractions of
    // the window, so 0.5 becomes half the screen's width.
    input.Handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.Handle(finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f));
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 3);
    input.Handle(finger(SDL_FINGERUP, 5, 0.25f, 0.5f));
    rt.Step();
    // A lifted finger still counts in the frame that reports its end; the second step removes it.
    rt.Step();
    // The finger that stays keeps its number when another lifts.
    ASSERT_EQ(Input::TouchCount(), 2);
    bool stayed = false;
    for (const auto& t : Input::Touches())
        stayed = stayed || (t.fingerId == 1 && t.position.x == engine::Screen::Width() / 2.0f);
    EXPECT_TRUE(stayed);
}

TEST_F(SdlInputSourceTest, EscapeIsBackAndKeysMap) {
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    rt.Step();
    EXPECT_TRUE(Input::BackKeyDown());
    // The key was already released before the first step, yet that frame showed the press. One
    // more step must clear it.
    rt.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(engine::SdlInputSource::MapKey(SDLK_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(engine::SdlInputSource::MapKey(SDLK_q), KeyCode::Q);
    EXPECT_EQ(engine::SdlInputSource::MapKey(SDLK_7), KeyCode::Alpha7);
    // A key with no counterpart maps to None.
    EXPECT_EQ(engine::SdlInputSource::MapKey(SDLK_F13), KeyCode::None);
}

TEST_F(SdlInputSourceTest, ClosingTheWindowQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit);
    EXPECT_TRUE(rt->App().quitRequested);
}

}  // namespace
