#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& o)
    : Component(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchorRef_(o.anchorRef_),
      refParent_(o.refParent_),
      synced_(o.synced_),
      // A copy placed under another parent keeps its anchored position, as layouts expect.
      keepAnchoredOnSync_(true),
      lastRect_(o.lastRect_) {}

RectTransform* RectTransform::ParentRect() const {
    Node* n = GetNode();
    Node* p = n ? n->Parent() : nullptr;
    if (!p) return nullptr;
    // The parent's rectangle is looked up once per parent; a miss is looked up again.
    if (RectTransform* cached = parentRect_.Get(); cached && cached->GetNode() == p) return cached;
    RectTransform* found = p->GetComponent<RectTransform>();
    parentRect_ = Ref<RectTransform>(found);
    return found;
}

Rect RectTransform::GetRect() const {
    Vector2 parentSize;
    if (RectTransform* p = ParentRect()) parentSize = p->GetRect().size();
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ComputeAnchorRef() const {
    Rect pr;
    if (RectTransform* p = ParentRect()) pr = p->GetRect();
    Vector2 refMin = pr.min() + Vector2::Scale(pr.size(), anchorMin_);
    Vector2 refMax = pr.min() + Vector2::Scale(pr.size(), anchorMax_);
    return refMin + Vector2::Scale(refMax - refMin, pivot_);
}

void RectTransform::Sync() const {
    Node* n = GetNode();
    if (!n) return;
    Node* parent = n->Parent();
    if (synced_ && parent == refParent_) return;
    Vector2 oldRef = anchorRef_;
    Vector2 local = n->LocalPosition().XY();
    anchorRef_ = ComputeAnchorRef();
    refParent_ = parent;
    if (synced_ && keepAnchoredOnSync_) {
        Vector2 anchored = local - oldRef;
        Vector3 lp = n->LocalPosition();
        n->SetLocalPosition({anchorRef_.x + anchored.x, anchorRef_.y + anchored.y, lp.z});
    }
    keepAnchoredOnSync_ = false;
    bool first = !synced_;
    synced_ = true;
    if (first)
        lastRect_ = GetRect();
    else
        NotifyIfChanged();
}

void RectTransform::OnTransformParentChanged() {
    Sync();
}

void RectTransform::ForceUpdateRectTransforms() {
    Vector2 anchored = AnchoredPosition();
    Apply(anchored);
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    Node* n = GetNode();
    return n ? n->LocalPosition().XY() - anchorRef_ : Vector2{};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    Node* n = GetNode();
    Vector3 lp = n->LocalPosition();
    n->SetLocalPosition({anchorRef_.x + v.x, anchorRef_.y + v.y, lp.z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, GetNode()->LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition(v.XY());
    Vector3 lp = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::Apply(Vector2 anchored) {
    Node* n = GetNode();
    anchorRef_ = ComputeAnchorRef();
    refParent_ = n->Parent();
    synced_ = true;
    Vector3 lp = n->LocalPosition();
    n->SetLocalPosition({anchorRef_.x + anchored.x, anchorRef_.y + anchored.y, lp.z});
    NotifyIfChanged();
}

void RectTransform::NotifyIfChanged() const {
    Rect r = GetRect();
    if (r == lastRect_) return;
    lastRect_ = r;
    Node* n = GetNode();
    for (Component* c : n->Components())
        if (auto* ui = dynamic_cast<UIBehaviour*>(c); ui && ui->IsActiveAndEnabled())
            ui->OnRectTransformDimensionsChange();
    // Children hang on this rectangle: keep their anchored positions against the new one.
    for (std::size_t i = 0; i < n->ChildCount(); ++i)
        if (auto* child = n->GetChild(i)->GetComponent<RectTransform>()) {
            Vector2 anchored = child->AnchoredPosition();
            child->Apply(anchored);
        }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    Vector2 a = AnchoredPosition();
    anchorMin_ = v;
    Apply(a);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    Vector2 a = AnchoredPosition();
    anchorMax_ = v;
    Apply(a);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Vector2 a = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(a);
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Vector2 a = AnchoredPosition();
    pivot_ = v;
    Apply(a);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    Vector2 a = AnchoredPosition();
    sizeDelta_ = v;
    Apply(a);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    Vector2 a = AnchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot_);
    sizeDelta_ -= offset;
    Apply(a);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Vector2 a = AnchoredPosition() + Vector2::Scale(offset, pivot_);
    sizeDelta_ += offset;
    Apply(a);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize;
    if (RectTransform* p = ParentRect()) parentSize = p->GetRect().size();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    Matrix4x4 m = GetNode()->LocalToWorldMatrix();
    for (auto& p : c) p = m.MultiplyPoint(p);
    return c;
}

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect,
                                     DrivenTransformProperties props) {
    if (!rect) return;
    // Properties driven by the same driver accumulate; a new driver takes over.
    if (rect->drivenBy_.Get() == driver)
        rect->driven_ = rect->driven_ | props;
    else
        rect->driven_ = props;
    rect->drivenBy_ = Ref<Object>(const_cast<Object*>(driver));
    rects_.push_back(Ref<RectTransform>(rect));
}

void DrivenRectTransformTracker::Clear() {
    for (auto& r : rects_)
        if (RectTransform* rt = r.Get()) {
            rt->drivenBy_.Reset();
            rt->driven_ = DrivenTransformProperties::None;
        }
    rects_.clear();
}

}  // namespace engine
