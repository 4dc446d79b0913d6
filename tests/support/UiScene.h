// The one UI test scene: a runtime on the virtual clock, an event system, a canvas, scripted
// input, and boxes and buttons placed on it.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test {

class UiScene {
public:
    // Without a canvas the scene has only its event system; tests add canvases themselves.
    explicit UiScene(bool withCanvas = true);

    // An overlay canvas with its raycaster.
    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    // A box of the given size centred at a point of its parent's rectangle.
    engine::Image* MakeBox(const std::string& name, engine::Node* parent, engine::Vector2 centre,
                           engine::Vector2 size);
    // A 100 x 100 button with an image at a point of the canvas (or of parent).
    engine::Button* AddButton(const std::string& name, engine::Vector2 position,
                              engine::Node* parent = nullptr);
    // A 100 x 100 button placed so that buttons added this way never overlap.
    engine::Button* AddButton(const std::string& name, engine::Node* parent = nullptr);

    void Tap(engine::Button* button) { input.Tap(*button->GetNode()); }
    // Steps until the scripted input has played out, then one frame more.
    void Play();
    void Frames(int n) { rt.StepFrames(n); }

    TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    engine::Node* eventSystemNode = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::Node* canvas = nullptr;

private:
    int placedButtons_ = 0;
};

}  // namespace tarvik_test
