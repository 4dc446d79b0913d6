// Shared set-up for the UI tests: a runtime, a fixed screen, an overlay canvas and an event system.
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
#include "tests/support/TestRuntime.h"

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

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Screen::SetResolution(1000, 500);
        eventSystemNode = Node::Create("EventSystem");
        eventSystem = eventSystemNode->AddComponent<EventSystem>();
        eventSystemNode->AddComponent<StandaloneInputModule>();
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Node* n = Node::Create(name);
        auto* c = n->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        n->AddComponent<GraphicRaycaster>();
        return c;
    }

    // A box of the given size centred at a point of its parent's rectangle.
    Image* MakeBox(const std::string& name, Node* parent, Vector2 centre, Vector2 size) {
        Node* n = Node::Create(name, parent);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return n->AddComponent<Image>();
    }

    Recorder* Record(Node* n) {
        auto* r = n->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    tarvik_test::TestRuntime rt;
    Node* eventSystemNode;
    EventSystem* eventSystem;
    std::vector<std::string> log;
};

}  // namespace ui_test
