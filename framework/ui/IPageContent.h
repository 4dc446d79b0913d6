// What the pagers need of a page element; the game's pages are presenters that implement it.
#pragma once

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class RectTransform;
}

namespace Vornex::UI {

// Implemented by components only: the pagers reach the page's node through its component.
class IPageContent {
public:
    // The page's own rectangle.
    virtual engine::RectTransform* RectTransform() = 0;
    // The component's liveness token, so that a Ref<IPageContent> reads null once the page
    // goes: implement as `return Object::Token();`.
    virtual const std::shared_ptr<engine::ObjectToken>& Token() const = 0;

    engine::Node* PageNode() const {
        auto* component = dynamic_cast<const engine::Component*>(this);
        return component ? component->GetNode() : nullptr;
    }

    // After Instantiate: a reference to a page of the template points at the copy's page.
    static void Remap(const engine::CloneMap& map, engine::Ref<IPageContent>& page) {
        auto* component = dynamic_cast<engine::Component*>(page.Get());
        if (engine::Object* copy = component ? map.Find(component) : nullptr)
            page = engine::Ref(dynamic_cast<IPageContent*>(copy));
    }

protected:
    IPageContent() = default;
    IPageContent(const IPageContent&) = default;
    IPageContent& operator=(const IPageContent&) = default;
    virtual ~IPageContent() = default;
};

}  // namespace Vornex::UI
