// A canvas with buttons, an event system, scripted taps and a sound manager that records
// what it plays, on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "game/sound/SoundManager.h"
#include "tests/support/TestRuntime.h"

namespace shell_test {

class ShellUiFixture : public ::testing::Test {
protected:
    ShellUiFixture() {
        engine::Node* es = engine::Node::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        canvas = engine::Node::Create("Canvas");
        canvas->GetOrAddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        sound = engine::Node::Create("Sound")->AddComponent<Tarvik::SoundManager>();
        for (const char* clip : {"se_ok_001", "se_open_001", "se_close_001"})
            sound->RegisterClip(std::make_shared<engine::AudioClip>(clip, 0.2f));
        played = sound->OnPlayAsObservable().Subscribe(
            [this](const std::string& clip) { sounds.push_back(clip); });
    }
    ~ShellUiFixture() override { played.Dispose(); }

    // A 100 x 100 button with an image, placed so that buttons never overlap.
    engine::Button* AddButton(const std::string& name, engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::Create(name, parent ? parent : canvas);
        auto* rect = n->GetOrAddComponent<engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition({-300.0f + 120.0f * static_cast<float>(buttonCount++), 0});
        n->AddComponent<engine::Image>();
        return n->AddComponent<engine::Button>();
    }

    void Tap(engine::Button* button) { input.Tap(*button->GetNode()); }
    // Steps until the scripted input has played out, then one frame more.
    void Play() {
        while (!input.IsIdle()) rt.Step();
        rt.Step();
    }
    void Frames(int n) { rt.StepFrames(n); }

    tarvik_test::TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    engine::Node* canvas = nullptr;
    Tarvik::SoundManager* sound = nullptr;
    std::vector<std::string> sounds;
    engine::rx::Disposable played;
    int buttonCount = 0;
};

}  // namespace shell_test
