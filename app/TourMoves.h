// The moves a tour step is written in: waits for a screen, taps, dialog answers and checks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/TourStep.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace tarvik_app::tour {

// The presenter of that type on the forefront level, else null.
template <class P>
P* Front() {
    Vornex::LevelData* level = Vornex::LevelManager::ForefrontLevel();
    return level ? level->FindPresenter<P>() : nullptr;
}

std::vector<Vornex::AlertDialog*> OpenDialogs();
std::string Describe(const Vornex::AlertDialog& dialog);
// The dialog a lost reply opens, whose one button sends the call again.
bool IsRetryDialog(const Vornex::AlertDialog& dialog);
// The screen stands: no transition or fade, input on, no dialog, no input queued.
bool Settled(const std::string& screen, const TourContext& context);

// Waits until the screen has stood settled for a few frames.
TourMove OnScreen(const std::string& screen);
// Taps the node of that binding name on the forefront level (else the common level).
TourMove Tap(const std::string& nodeName);
// Taps the button the getter finds, once it is shown and input is on.
TourMove TapButton(const std::string& what, std::function<engine::Button*()> button);
// Answers the top dialog by the button of that id (0: its only button); a non-empty
// expected title must match.
TourMove Answer(const std::string& what, int buttonId, const std::string& expectedTitle = {});
// Notes a value for the step's check.
TourMove Note(const std::string& key, std::function<std::int64_t()> value);
// Fails with the message the check returns, unless empty.
TourMove Check(const std::string& what, std::function<std::string(TourContext&)> check);
// Polls until the function says done.
TourMove Until(const std::string& what, std::function<MoveResult(TourContext&, std::string&)> poll,
               int patienceFrames);

// The move, when the key was noted non-zero; else nothing (a returning player's tour finds
// what the first took already taken).
TourMove When(const std::string& key, TourMove move);

// Taps the common header's back button, or its home button.
TourMove HeaderBack();
TourMove HeaderHome();

// "expected 3, got 2" when the two differ, else empty.
std::string Expect(const std::string& what, std::int64_t expected, std::int64_t actual);

}  // namespace tarvik_app::tour
