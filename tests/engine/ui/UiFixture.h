// The engine UI tests' scene: the shared UI scene on a fixed screen, with a pointer-event recorder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/UiScene.h"

namespace ui_test {

using namespace engine;

// Records every pointer event it receives as "name:event".
class Recorder : public UIBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string>* log = nullptr;
    void Put(const char* what) {
        if (log) log->push_back(GetNode()->Name() + ":" + what);
    }
    void OnPointerDown(PointerEventData&) override { Put("down"); }
    void OnPointerUp(PointerEventData&) override { Put("up"); }
    void OnPointerClick(PointerEventData&) override { Put("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Put("init"); }
    void OnBeginDrag(PointerEventData&) override { Put("begin"); }
    void OnDrag(PointerEventData&) override { Put("drag"); }
    void OnEndDrag(PointerEventData&) override { Put("end"); }
    void OnScroll(PointerEventData&) override { Put("scroll"); }
};

// The shared UI scene without its default canvas, on a fixed 1000 x 500 screen, and a log.
class UiTest : public ::testing::Test, public tarvik_test::UiScene {
protected:
    UiTest() : UiScene(false) { Screen::SetResolution(1000, 500); }

    Recorder* Record(Node* n) {
        auto* r = n->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    std::vector<std::string> log;
};

}  // namespace ui_test
