/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, the scroll bars and its
 * own glide or spring. The pointer handlers and LateUpdate work out a wanted anchored position,
 * correct it with CalculateOffset and hand it to SetContentAnchoredPosition. They share the cached
 * view and content boxes, which UpdateBounds has to refresh before an offset is taken from them.
 * LateUpdate ends by comparing position and boxes with the recorded ones, and on a difference it
 * updates the bars and raises the value-changed event.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
// The give grows ever more slowly and keeps the sign of the stretch. With a view of 200, a stretch
// of 100 gives (1 - 1 / 1.275) * 200, about 43, and a stretch of -100 gives about -43.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching >= 0 ? 1.0f : -1.0f);
}

// Copies the settings and references only. Velocity, drag state, cached boxes, bar connections and
// value-changed listeners start fresh, so a copy neither glides on nor calls the listeners of its
// source.
ScrollRect::ScrollRect(const ScrollRect& o)
    : UIBehaviour(o),
      ICanvasElement(o),
      content_(o.content_),
      viewport_(o.viewport_),
      horizontal_(o.horizontal_),
      vertical_(o.vertical_),
      movementType_(o.movementType_),
      elasticity_(o.elasticity_),
      inertia_(o.inertia_),
      decelerationRate_(o.decelerationRate_),
      scrollSensitivity_(o.scrollSensitivity_),
      hBar_(o.hBar_),
      vBar_(o.vBar_),
      hVisibility_(o.hVisibility_),
      vVisibility_(o.vVisibility_) {}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
    map.Remap(hBar_);
    map.Remap(vBar_);
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetRectTransform();
}

// Const because the boxes are mutable caches, which lets the position getters refresh them.
// Content smaller than the view is widened to the view's size, so later code can rely on content
// that is not smaller.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    viewBounds_ = ScrollBounds::OfView(*view);
    contentBounds_ = ScrollBounds::OfContent(*view, content_.Get());
    if (RectTransform* content = content_.Get())
        contentBounds_.GrowToView(viewBounds_, content->Pivot());
}

// The delta is a move not yet made: callers pass wanted minus current position and learn the
// correction without touching the content. A zero delta asks how far the content is out of place
// now. Unrestricted movement has no edges, so its correction is zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    if (movementType_ == MovementType::Unrestricted) return {};
    return ScrollBounds::Offset(viewBounds_, contentBounds_, delta, horizontal_, vertical_);
}

// Needs a content; the callers here check for one first, mostly through IsActive. An axis that
// doesn't scroll keeps its current coordinate, whatever the caller worked out for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if ((position - current).SqrMagnitude() > 0) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Pressing the view stops a glide at once, before the pointer has moved far enough to count as a
// drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    velocity_ = {};
}

// Records where the pointer and the content stand, so OnDrag can place the content from the total
// pointer travel instead of adding up small steps.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive()) return;
    UpdateBounds();
    // Cleared first, so a failed conversion doesn't leave the start point of an earlier drag
    // behind.
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *ViewRect(), e.position, e.PressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

// Leaves velocity_ as it is, so LateUpdate carries on with the glide. IsActive isn't asked, so the
// drag also ends when the content is gone by now.
void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), e.position,
                                                                  e.PressEventCamera(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag: a content that began at 50 with the pointer now 30
    // further goes to 80, before any edge correction.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // This puts the content exactly on the edge; Clamped stops here. Elastic then gives back part
    // of the stretch: in a view of 200, content pulled 100 too far ends about 43 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive()) return;
    // The wheel can turn before the first layout pass, when the boxes would still hold sizes from
    // before it.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel up moves the content down
    // With a single scrolling axis the stronger wheel component drives it, so a sideways wheel
    // still scrolls a vertical list. The sign flip comes first: on a horizontal view a wheel delta
    // of (0, 1) becomes x = -1.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Only Clamped is corrected here. Elastic content may overshoot, and LateUpdate springs it
    // back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    if (!content_.Get()) return;
    EnsureLayoutHasRebuilt();
    // Bounds first, so a bar is shown or hidden in the frame the content changed size.
    UpdateBounds();
    UpdateScrollbarVisibility();
    float dt = Time::UnscaledDeltaTime();
    // Taken before this frame's movement; the spring below and the bar sizes both use this value.
    Vector2 offset = CalculateOffset({});
    // The content moves by itself only when no drag holds it and it is either out of place or
    // still has speed. A frame with no elapsed time is skipped.
    if (!dragging_ && (offset.SqrMagnitude() > 0 || velocity_.SqrMagnitude() > 0) && dt > 0) {
        Vector2 position = content_->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Decided for each axis alone: one can spring back from its edge while the other still
            // glides.
            if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
                float speed = Axis(velocity_, axis);
                float current = Axis(content_->AnchoredPosition(), axis);
                Axis(position, axis) =
                    math::SmoothDamp(current, current + Axis(offset, axis), speed, elasticity_, dt);
                // Below one unit per second the speed drops to zero, which ends the movement
                // instead of letting it creep on.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity_, axis) = speed;
            } else if (inertia_) {
                // The power of dt makes the slowdown independent of frame rate. At a rate of
                // 0.135, a speed of 1000 falls to 135 after one second, however many frames that
                // took.
                Axis(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(Axis(velocity_, axis)) < 1) Axis(velocity_, axis) = 0;
                Axis(position, axis) += Axis(velocity_, axis) * dt;
            } else {
                Axis(velocity_, axis) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content_->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Follows the drag speed smoothly, so the glide after release doesn't hang on one jerky frame.
    // At 60 frames per second each frame takes about a sixth of the newly measured speed. The dt
    // check also guards the division.
    if (dragging_ && inertia_ && dt > 0) {
        Vector2 measured = (content_->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(content_->AnchoredPosition() == prevPosition_)) {
        UpdateScrollbars(offset);
        // NormalizedPosition refreshes the boxes again, so listeners receive the position after
        // this frame's movement.
        onValueChanged_.Invoke(NormalizedPosition());
        UpdatePrevData();
    }
}

// Sets the baseline LateUpdate compares against and measures drag speed from; without a content
// the position counts as zero.
void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_.Get() ? content_->AnchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = hBar_.Get()) {
        // The handle shows the visible share of the content and shrinks while it is overstretched:
        // view 200 and content 600 give 0.33, and 50 out of place gives 150 / 600 = 0.25.
        float size =
            contentBounds_.size.x > 0
                ? math::Clamp01((viewBounds_.size.x - std::fabs(offset.x)) / contentBounds_.size.x)
                : 1;
        h->SetSize(size);
        // Set without notifying, because the bar's listener would call SetNormalizedPositionAxis
        // and could move the content or stop its glide.
        h->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* v = vBar_.Get()) {
        float size =
            contentBounds_.size.y > 0
                ? math::Clamp01((viewBounds_.size.y - std::fabs(offset.y)) / contentBounds_.size.y)
                : 1;
        v->SetSize(size);
        v->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    auto apply = [](Scrollbar* bar, ScrollbarVisibility vis, bool needed) {
        if (!bar || vis == ScrollbarVisibility::Permanent) return;
        // The active flag is touched only when it differs, so the bar's node isn't switched again
        // every frame.
        if (bar->GetNode()->ActiveSelf() != needed) bar->GetNode()->SetActive(needed);
    };
    // The margin of 0.01 keeps rounding noise from showing a bar for content that just fits.
    apply(hBar_.Get(), hVisibility_, contentBounds_.size.x > viewBounds_.size.x + 0.01f);
    apply(vBar_.Get(), vVisibility_, contentBounds_.size.y > viewBounds_.size.y + 0.01f);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    UpdateBounds();
    // Nothing is hidden here, so the division below would be by zero; the answer is one end or the
    // other.
    if (contentBounds_.size.x <= viewBounds_.size.x)
        return viewBounds_.Min().x > contentBounds_.Min().x ? 1.0f : 0.0f;
    // The hidden part left of the view over all that can be hidden: view from 0 to 200 and content
    // from -100 to 500 give 100 / 400 = 0.25.
    return (viewBounds_.Min().x - contentBounds_.Min().x) /
           (contentBounds_.size.x - viewBounds_.size.x);
}

float ScrollRect::VerticalNormalizedPosition() const {
    UpdateBounds();
    if (contentBounds_.size.y <= viewBounds_.size.y)
        return viewBounds_.Min().y > contentBounds_.Min().y ? 1.0f : 0.0f;
    return (viewBounds_.Min().y - contentBounds_.Min().y) /
           (contentBounds_.size.y - viewBounds_.size.y);
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Axis(contentBounds_.size, axis) - Axis(viewBounds_.size, axis);
    float contentMin = Axis(viewBounds_.Min(), axis) - value * hidden;
    Vector3 lp = content->GetNode()->LocalPosition();
    float current = axis == 0 ? lp.x : lp.y;
    float target = current + contentMin - Axis(contentBounds_.Min(), axis);
    if (std::fabs(current - target) > 0.01f) {
        (axis == 0 ? lp.x : lp.y) = target;
        content->GetNode()->SetLocalPosition(lp);
        // A glide left running would carry the content away from the position just asked for.
        Axis(velocity_, axis) = 0;
        UpdateBounds();
    }
}

// Acts only after layout, when sizes are final. Recording the baseline here keeps LateUpdate from
// reporting the first layout as a scroll.
void ScrollRect::Rebuild(CanvasUpdate phase) {
    if (phase == CanvasUpdate::PostLayout && content_.Get()) {
        UpdateBounds();
        UpdateScrollbars({});
        UpdatePrevData();
        hasRebuiltLayout_ = true;
    }
}

// Forces a pass only outside a running layout rebuild, which would otherwise be entered a second
// time.
void ScrollRect::EnsureLayoutHasRebuilt() {
    if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout())
        CanvasUpdateRegistry::ForceUpdateCanvases();
}

void ScrollRect::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// Always disconnects first, so hooking twice doesn't make one bar change scroll twice. The
// listeners capture this, so OnDisable has to drop them.
void ScrollRect::HookBars(bool attach) {
    hBarListener_.Disconnect();
    vBarListener_.Disconnect();
    if (!attach) return;
    if (Scrollbar* h = hBar_.Get())
        hBarListener_ =
            h->OnValueChanged().AddListener([this](float v) { SetNormalizedPositionAxis(v, 0); });
    if (Scrollbar* v = vBar_.Get())
        vBarListener_ =
            v->OnValueChanged().AddListener([this](float x) { SetNormalizedPositionAxis(x, 1); });
}

// The old bar is unhooked before the reference changes. On a disabled view the new bar stays
// unhooked until OnEnable.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    HookBars(false);
    hBar_ = Ref<Scrollbar>(bar);
    if (IsActiveAndEnabled()) HookBars(true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    HookBars(false);
    vBar_ = Ref<Scrollbar>(bar);
    if (IsActiveAndEnabled()) HookBars(true);
}

void ScrollRect::OnEnable() {
    HookBars(true);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this, this);
}

// Clearing the layout flag makes the next use after enabling wait for a fresh layout pass;
// clearing speed and drag keeps an interrupted gesture from resuming.
void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    HookBars(false);
    hasRebuiltLayout_ = false;
    tracker_.Clear();
    velocity_ = {};
    dragging_ = false;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine
