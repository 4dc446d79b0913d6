// The shared UI scene with one button at the centre of its canvas.
#pragma once

#include "tests/support/UiScene.h"

namespace tarvik_test {

struct UiFixture : UiScene {
    engine::Button* button = nullptr;

    UiFixture() {
        button = AddButton("Button", engine::Vector2{0, 0});
        rt.Step();
    }

    engine::Vector2 Point() const {
        return engine::ScriptedInput::ScreenPointOf(*button->GetNode());
    }
};

}  // namespace tarvik_test
