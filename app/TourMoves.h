// The moves a tour step is written in: waits for a screen, taps, dialog answers and checks.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/TourStep.h"
#include "engine/runtime/Runtime.h"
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

// The first presenter of that type on any level (a pop-up or a screen under it), else null.
template <class P>
P* Found() {
    auto all = engine::FindObjectsOfType<P>();
    return all.empty() ? nullptr : all.front();
}

std::vector<Vornex::AlertDialog*> OpenDialogs();
std::string Describe(const Vornex::AlertDialog& dialog);
// The dialog's title is one of those.
bool TitledOneOf(const Vornex::AlertDialog& dialog, std::initializer_list<std::string_view> titles);
// The dialog a lost reply opens, whose one button sends the call again.
bool IsRetryDialog(const Vornex::AlertDialog& dialog);
// The screen stands: no transition or fade, input on, no dialog, no input queued.
bool Settled(const std::string& screen, const TourContext& context);

// Input is on and idle: no transition, fade or dialog (a closing one included).
bool InputReady(const TourContext& context);
// Taps the node when input is ready and nothing covers its centre; true when it tapped.
bool TapIfReady(TourContext& context, engine::Node* node);
// The node of the button when it is shown, else null.
engine::Node* ShownNode(engine::Button* button);
// Answers the top dialog (not a retry) by the button of that id (0: its first; a dialog of
// one button by that one), once it has stood a few frames; true when it tapped.
bool AnswerTop(TourContext& context, int buttonId);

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

// A story's lines tapped on, as they come, until the screen stands again (a new character's
// first-time scene, an album replay).
TourMove ReadScenesBackTo(const std::string& screen, const std::string& what);
// The move, when the key was noted non-zero; else nothing (a returning player's tour finds
// what the first took already taken).
TourMove When(const std::string& key, TourMove move);

// Taps the common header's back button, or its home button, or its settings button.
TourMove HeaderBack();
TourMove HeaderHome();
TourMove HeaderOther();
// The header's back tapped until that screen stands (again when a tap moved nothing), or its
// home button until Home does.
TourMove BackTo(const std::string& screen);
TourMove HomeTo();

// "expected 3, got 2" when the two differ, else empty.
std::string Expect(const std::string& what, std::int64_t expected, std::int64_t actual);

}  // namespace tarvik_app::tour
