// The client test harness: a runtime set up through the client's composition root on the
// virtual clock, with taps, back presses, and queries on the screen stack and open dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "framework/screens/AlertDialog.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test {

class ClientHarness {
public:
    ClientHarness();
    ~ClientHarness();
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    engine::Runtime& Runtime() { return rt.Get(); }

    void Step() { rt.Step(); }
    void StepFrames(int n) { rt.StepFrames(n); }
    // Steps until the condition holds; fails the test after maxFrames and returns false.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1200);

    // Screens: the LevelState name of the forefront level ("" before the stack starts).
    std::string CurrentScreen() const;
    int LevelCount() const;
    int SubLevelCount() const;
    bool RunUntilScreen(const std::string& stateName, int maxFrames = 1200);
    // The client's own screens and the quick screen fade the boot scene otherwise brings:
    // clears the cache, points resources at the client's assets (until the harness ends).
    void UseClientScreens();
    // UseClientScreens, then starts the screen stack on that screen; true once it stands.
    bool StartAt(const std::string& screen);
    // Steps until Home's arrival is over and its buttons are armed, answering each notice the
    // arrival shows (a dialog with one button) as a player would, its message added to
    // notices when given. A question (more than one button) is left standing: false.
    bool SettleOnHome(std::vector<std::string>* notices = nullptr, int maxFrames = 400000);

    // Input: queued, played out by the following frames.
    void Tap(const std::string& nodePath) { input.TapNode(nodePath); }
    void Tap(const engine::Node& node) { input.Tap(node); }
    void PressBack() { input.PressBack(); }
    // Steps until the queued input has played out, then one frame more.
    void PlayInput();

    // Dialogs, oldest first.
    std::vector<Vornex::AlertDialog*> OpenDialogs() const;
    Vornex::AlertDialog* TopDialog() const;
    // Any dialog still on screen, a dismissed one playing its close included (its blocker
    // still takes taps).
    bool AnyDialogOnScreen() const;
    static std::string TitleOf(const Vornex::AlertDialog& dialog);
    static std::string MessageOf(const Vornex::AlertDialog& dialog);
    // Taps the top dialog's button of that id and plays the tap out; false without one.
    bool PressDialogButton(int buttonId);

    LogCapture log;

private:
    std::string previousRoot_;
    bool rootChanged_ = false;

public:
    TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
};

}  // namespace tarvik_test
