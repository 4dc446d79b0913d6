// A page provider for the pager tests: equal pages from one template, recording fills and snaps.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IPageScrollContentProvider.h"
#include "tests/framework/ui/TestPage.h"

namespace scroll_test {

class Pages : public Vornex::UI::IPageScrollContentProvider {
public:
    using IPageContent = Vornex::UI::IPageContent;

    // Pages of the given size, anchored and pivoted at the given point of the content.
    Pages(engine::Node* parent, int count, engine::Vector2 size, engine::Vector2 anchor)
        : count(count), holder(parent), size(size), anchor(anchor) {
        engine::Node* t = engine::Node::Create("Template", parent);
        tmpl = t->AddComponent<engine::RectTransform>();
        tmpl->SetSizeDelta(size);
        t->SetActive(false);
    }
    int NumberOfPages() const override { return count; }
    IPageContent* InitializePageScroll(int index) override {
        engine::Node* n = engine::Node::Create("Page", holder);
        auto* r = n->AddComponent<engine::RectTransform>();
        r->SetAnchors(anchor, anchor);
        r->SetPivot(anchor);
        r->SetSizeDelta(size);
        auto* page = n->AddComponent<TestPage>();
        shown[page] = index;
        return page;
    }
    engine::RectTransform* PageContentTransform(int) override { return tmpl; }
    IPageContent* GetPageContent(int index, IPageContent* recycled) override {
        asked.push_back(index);
        shown[recycled] = index;
        return recycled;
    }
    void OnEndSnap(int index) override { snaps.push_back(index); }

    int count;
    engine::Node* holder;
    engine::Vector2 size;
    engine::Vector2 anchor;
    engine::RectTransform* tmpl;
    std::map<IPageContent*, int> shown;
    std::vector<int> snaps;
    // Every index GetPageContent was asked for, in order.
    std::vector<int> asked;
};

}  // namespace scroll_test
