// The shipped dialog template on a runtime with an event system and scripted input.
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/AlertDialogLoader.h"
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/LevelManager.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test {

// Members are built in declaration order: the runtime has to exist before the input that takes it,
// and the old resource root is read before the constructor body replaces it, so that the
// destructor can put it back.
struct DialogFixture {
    TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    std::string previousRoot = engine::Resources::Root();

    DialogFixture() {
        engine::Resources::SetRoot(std::string(TARVIK_TEST_ASSETS) + "/../../assets");
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Node* es = engine::Node::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        Vornex::LevelManager::SetActiveEventSystem(true);
        rt.Step();
    }
    ~DialogFixture() { engine::Resources::SetRoot(previousRoot); }

    static Vornex::AlertDialog* Load() {
        return Vornex::AlertDialogLoader::Load("CanvasPopup/00_Canvas_Popup");
    }
    // Taps the button where the dialog's own layout put it.
    void Tap(Vornex::AlertDialog* alert, int index) {
        // The index counts the dialog's button list from 0, and at() throws on one outside it, so
        // a wrong index cannot tap some other button.
        input.Tap(*alert->ButtonInfoList().at(index).Button->GetNode());
        Play();
    }
    void Back() {
        input.PressBack();
        Play();
    }
    void Play() {
        while (!input.IsIdle()) rt.Step();
        // One more frame after the script has run dry, so Play steps the runtime at least once
        // even if the input was idle from the start.
        rt.Step();
    }
};

}  // namespace tarvik_test
