// A canvas with one button, an event system and scripted input, on the virtual clock.
#pragma once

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

struct UiFixture {
    TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    engine::Node* canvas = nullptr;
    engine::Button* button = nullptr;

    UiFixture() {
        engine::Node* es = engine::Node::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        canvas = engine::Node::Create("Canvas");
        canvas->GetOrAddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        button = AddButton("Button", {0, 0});
        rt.Step();
    }

    engine::Button* AddButton(const char* name, engine::Vector2 position) {
        engine::Node* n = engine::Node::Create(name, canvas);
        auto* rect = n->GetOrAddComponent<engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition(position);
        n->AddComponent<engine::Image>();
        return n->AddComponent<engine::Button>();
    }

    engine::Vector2 Point() const {
        return engine::ScriptedInput::ScreenPointOf(*button->GetNode());
    }

    // Steps until the scripted input has played out, then one frame more.
    void Play() {
        while (!input.IsIdle()) rt.Step();
        rt.Step();
    }
    // Runs the given number of frames.
    void Frames(int n) { rt.StepFrames(n); }
};

}  // namespace tarvik_test
