// Shared set-up for the scroll widget tests: a runtime, a 1000x500 screen, an overlay canvas.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/TestRuntime.h"

namespace scroll_test {

using namespace engine;

// The runtime is a member, so it exists before the constructor body creates the first node, and it
// is destroyed after the members of derived fixtures.
class ScrollTest : public ::testing::Test {
protected:
    ScrollTest() {
        // Puts the middle of the screen at (500, 250), the point where the pager tests press.
        Screen::SetResolution(1000, 500);
        Node* es = Node::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
    }

    // A rectangle of the given size whose pivot sits at the given point of its parent.
    RectTransform* MakeRect(const std::string& name, Node* parent, Vector2 size,
                            Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f},
                            Vector2 position = {}) {
        Node* n = Node::Create(name, parent);
        auto* r = n->AddComponent<RectTransform>();
        // Both anchors share one point, so the size delta is the size itself and does not depend
        // on the parent.
        r->SetAnchors(anchor, anchor);
        r->SetPivot(pivot);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        return r;
    }
    RectTransform* MakeImage(const std::string& name, Node* parent, Vector2 size,
                             Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f},
                             Vector2 position = {}) {
        RectTransform* r = MakeRect(name, parent, size, anchor, pivot, position);
        // The image gives the rectangle a graphic, which a pointer ray can hit; MakeRect alone
        // makes an empty one.
        r->GetNode()->AddComponent<Image>();
        return r;
    }

    static PointerEventData Pointer(Vector2 screen, Vector2 scroll = {}) {
        PointerEventData e;
        e.position = screen;
        // Press and current position are equal, so the event describes a pointer that has not
        // moved since it went down.
        e.pressPosition = screen;
        e.scrollDelta = scroll;
        return e;
    }

    // Must stay declared ahead of anything that holds nodes.
    tarvik_test::TestRuntime rt;
    Node* canvas;
};

}  // namespace scroll_test
