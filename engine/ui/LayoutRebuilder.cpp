#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> ActiveOf(const Node* n) {
    std::vector<T*> out;
    for (Component* c : n->Components())
        if (c->IsActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

bool HasActiveGroup(const Node* n) {
    return n && !ActiveOf<ILayoutGroup>(n).empty();
}

void Calculate(RectTransform* rect, const std::function<void(ILayoutElement*)>& action) {
    if (!rect) return;
    Node* n = rect->GetNode();
    if (!n->ActiveInHierarchy()) return;
    auto elements = ActiveOf<ILayoutElement>(n);
    // Only a group needs its children's sizes first.
    if (HasActiveGroup(n))
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            Calculate(n->GetChild(i)->GetComponent<RectTransform>(), action);
    for (ILayoutElement* e : elements) action(e);
}

void Control(RectTransform* rect, const std::function<void(ILayoutController*)>& action) {
    if (!rect) return;
    Node* n = rect->GetNode();
    if (!n->ActiveInHierarchy()) return;
    auto controllers = ActiveOf<ILayoutController>(n);
    if (controllers.empty()) return;
    // A rectangle sizes itself before it places its children.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(c);
    for (std::size_t i = 0; i < n->ChildCount(); ++i)
        Control(n->GetChild(i)->GetComponent<RectTransform>(), action);
}

}  // namespace

LayoutRebuilder::LayoutRebuilder(RectTransform* root) : root_(root), key_(root) {}

Node* LayoutRebuilder::ElementNode() const {
    return root_ ? root_->GetNode() : nullptr;
}

void LayoutRebuilder::Rebuild(CanvasUpdate phase) {
    if (phase != CanvasUpdate::Layout) return;
    RectTransform* rect = root_.Get();
    if (!rect) return;
    Calculate(rect, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController* c) { c->SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || rect->IsDestroyed() || !rect->GetNode()->ActiveInHierarchy()) return;
    RectTransform* root = rect;
    for (RectTransform* parent = rect->ParentRect(); parent && HasActiveGroup(parent->GetNode());
         parent = parent->ParentRect())
        root = parent;
    if (root == rect && ActiveOf<ILayoutController>(rect->GetNode()).empty()) return;
    CanvasUpdateRegistry::RegisterOwnedForLayoutRebuild(std::make_unique<LayoutRebuilder>(root),
                                                        root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    LayoutRebuilder(rect).Rebuild(CanvasUpdate::Layout);
}

// ---- LayoutUtility ----

namespace {
float Property(const RectTransform& rect, float (ILayoutElement::*get)() const, float fallback) {
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (ILayoutElement* e : ActiveOf<ILayoutElement>(rect.GetNode())) {
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(e); ig && ig->IgnoreLayout()) continue;
        float v = (e->*get)();
        if (v < 0) continue;  // no preference
        int p = e->layoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinWidth(const RectTransform& r) {
    return Property(r, &ILayoutElement::minWidth, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform& r) {
    return Property(r, &ILayoutElement::minHeight, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform& r) {
    return std::max(GetMinWidth(r), Property(r, &ILayoutElement::preferredWidth, 0));
}
float LayoutUtility::GetPreferredHeight(const RectTransform& r) {
    return std::max(GetMinHeight(r), Property(r, &ILayoutElement::preferredHeight, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& r) {
    return Property(r, &ILayoutElement::flexibleWidth, 0);
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& r) {
    return Property(r, &ILayoutElement::flexibleHeight, 0);
}
float LayoutUtility::GetMinSize(const RectTransform& r, int axis) {
    return axis == 0 ? GetMinWidth(r) : GetMinHeight(r);
}
float LayoutUtility::GetPreferredSize(const RectTransform& r, int axis) {
    return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r);
}
float LayoutUtility::GetFlexibleSize(const RectTransform& r, int axis) {
    return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r);
}

}  // namespace engine
