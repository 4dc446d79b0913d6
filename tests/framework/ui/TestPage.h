// The page element of the pager tests: a plain component with its own rectangle.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"
#include "framework/ui/IPageContent.h"

namespace scroll_test {

class TestPage : public Vornex::ComponentBase, public Vornex::UI::IPageContent {
    ENGINE_COMPONENT(TestPage)
public:
    TestPage() = default;
    TestPage(const TestPage& o) : ComponentBase(o), IPageContent(o) {}

    engine::RectTransform* RectTransform() override {
        return GetNode()->GetOrAddComponent<engine::RectTransform>();
    }
    const std::shared_ptr<engine::ObjectToken>& Token() const override { return Object::Token(); }
};

}  // namespace scroll_test
