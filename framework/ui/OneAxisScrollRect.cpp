/*
 * Moves a content rectangle inside a view along one axis in response to drags, the wheel, a scroll
 * bar and its own momentum. The pointer handlers and LateUpdate work out a wanted position,
 * CalculateOffset supplies the correction towards the edges, and SetContentAnchoredPosition
 * applies the result on the scroll axis alone. All of them share the cached view and content
 * boxes, which have to be refreshed before they are read. LateUpdate also compares the boxes and
 * position with the last snapshot to decide whether the bar and the value callback need updating.
 * The canvas rebuild and layout passes prepare the cached bar data and make room for the bar.
 */
#include "framework/ui/OneAxisScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace Vornex::UI {

using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
using engine::Axis;
// Returns a reference, so callers can assign to the chosen component as well as read it.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
bool IsPrimary(const PointerEventData& e) {
    return e.button == PointerEventData::InputButton::Left;
}
}  // namespace

bool NearlyEqual(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

bool NearlyEqual(const ScrollBounds& a, const ScrollBounds& b) {
    return NearlyEqual(a.center, b.center) && NearlyEqual(a.size * 0.5f, b.size * 0.5f);
}

OneAxisScrollRect::OneAxisScrollRect(int axis) : axis_(axis) {}

// Copies the settings only. Velocity, drag state, boxes, the bar listener and the layout tracker
// start fresh, and the cached view rectangle is looked up again. The copied references still point
// at the source's objects until RemapReferences redirects them.
OneAxisScrollRect::OneAxisScrollRect(const OneAxisScrollRect& o)
    : UIBehaviour(o),
      ICanvasElement(o),
      axis_(o.axis_),
      content_(o.content_),
      viewport_(o.viewport_),
      movementType_(o.movementType_),
      elasticity_(o.elasticity_),
      inertia_(o.inertia_),
      decelerationRate_(o.decelerationRate_),
      scrollSensitivity_(o.scrollSensitivity_),
      onValueChanged_(o.onValueChanged_),
      scrollbar_(o.scrollbar_),
      visibility_(o.visibility_),
      scrollbarSpacing_(o.scrollbarSpacing_) {}

OneAxisScrollRect::~OneAxisScrollRect() = default;

void OneAxisScrollRect::RemapReferences(const engine::CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
    map.Remap(scrollbar_);
}

// Requiring a content here lets the handlers that check IsActive dereference content_ without a
// further test.
bool OneAxisScrollRect::IsActive() const {
    return UIBehaviour::IsActive() && content_.Get() != nullptr;
}

void OneAxisScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = engine::Ref(viewport);
    SetDirtyCaching();
}

// Without a viewport the component's own rectangle serves as the view. The lookup is cached in a
// mutable member so that const geometry methods can use it.
RectTransform* OneAxisScrollRect::ViewRect() const {
    if (!viewRect_.Get()) {
        RectTransform* v = viewport_.Get();
        viewRect_ = engine::Ref(v ? v : GetRectTransform());
    }
    return viewRect_.Get();
}

// ---- geometry ----

void OneAxisScrollRect::ComputeRawBounds() const {
    // These boxes are as measured, before GrowToView adjusts the content box. The layout passes
    // use them directly, to judge overflow from the real content size.
    RectTransform* view = ViewRect();
    viewBounds_ = ScrollBounds::OfView(*view);
    contentBounds_ = ScrollBounds::OfContent(*view, content_.Get());
}

void OneAxisScrollRect::UpdateBounds() const {
    ComputeRawBounds();
    if (RectTransform* content = content_.Get())
        contentBounds_.GrowToView(viewBounds_, content->Pivot());
}

// delta is a move not yet applied, so the result corrects the position after that move; a zero
// delta asks how far the content is out of place now.
Vector2 OneAxisScrollRect::CalculateOffset(Vector2 delta) const {
    if (movementType_ == MovementType::Unrestricted) return {};
    return ScrollBounds::Offset(viewBounds_, contentBounds_, delta, axis_ == 0, axis_ == 1);
}

// The margin stops rounding from making a fitting content scrollable: in a view of 300, a content
// of 300.005 does not scroll but one of 301 does.
bool OneAxisScrollRect::ScrollingNeeded() const {
    return Axis(contentBounds_.size, axis_) > Axis(viewBounds_.size, axis_) + 0.01f;
}

// The component across the scroll axis is replaced by the current one (1 - axis_ swaps 0 and 1),
// so callers may compute both axes freely. The boxes are refreshed only when the content really
// moved.
void OneAxisScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    Axis(position, 1 - axis_) = Axis(current, 1 - axis_);
    if (!NearlyEqual(position, current)) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// ---- pointer events ----

void OneAxisScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (!IsPrimary(e)) return;
    // Pressing stops a running glide even if no drag follows.
    velocity_ = {};
}

// Records the pointer and content positions that OnDrag measures from. If the pointer cannot be
// converted to local space, the start point stays at zero.
void OneAxisScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsPrimary(e) || !IsActive()) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    Vector2 local;
    if (RectTransform* start = DragStartRect())
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *start, e.position, e.PressEventCamera(), local))
            pointerStartLocalCursor_ = local;
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

// The position is rebuilt from the drag's start on each event, so rounding does not add up. If the
// pointer has travelled 50 from a content start of 0 but the edge allows only 30, the offset is
// -20 and the position becomes 30. In elastic mode the RubberDelta of that offset is then
// subtracted, which lets the content go past the edge.
void OneAxisScrollRect::OnDrag(PointerEventData& e) {
    if (!IsPrimary(e) || !IsActive()) return;
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *ViewRect(), e.position, e.PressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (Axis(offset, a) != 0)
                Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(viewBounds_.size, a));
    SetContentAnchoredPosition(position);
}

void OneAxisScrollRect::OnEndDrag(PointerEventData& e) {
    if (!IsPrimary(e)) return;
    // Cleared without asking IsActive, so a drag also ends when the content has gone. From here
    // LateUpdate continues with the velocity measured during the drag.
    dragging_ = false;
}

void OneAxisScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dx = e.scrollDelta.x, dy = e.scrollDelta.y;
    Vector2 step;
    // The stronger wheel direction drives the single axis, so an ordinary vertical wheel also
    // scrolls a horizontal view. A delta of (0, 1) becomes a step of -1 on either axis, and with a
    // sensitivity of 20 the content moves by -20.
    if (axis_ == 0)
        step.x = std::fabs(dy) > std::fabs(dx) ? -dy : dx;
    else
        step.y = std::fabs(dx) > std::fabs(dy) ? dx : -dy;
    Vector2 anchored = content_->AnchoredPosition();
    Vector2 position = anchored + step * scrollSensitivity_;
    // Only clamped movement is corrected at once; an elastic overshoot is left for the spring in
    // LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// ---- per frame ----

void OneAxisScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();
    float dt = engine::Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (!NearlyEqual(offset, {}) || !NearlyEqual(velocity_, {}))) {
        Vector2 position = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // The spring aims at the current position plus the offset, which is the edge. The
            // speed is carried over between frames through velocity_, with elasticity_ as the
            // smoothing time.
            if (movementType_ == MovementType::Elastic && Axis(offset, a) != 0) {
                float speed = Axis(velocity_, a);
                float current = Axis(content->AnchoredPosition(), a);
                Axis(position, a) =
                    SmoothDamp(current, current + Axis(offset, a), speed, elasticity_, dt);
                if (SnapSlowElasticSpeed() && std::fabs(speed) < 1) speed = 0;
                Axis(velocity_, a) = speed;
            } else if (inertia_) {
                // decelerationRate_ is the fraction of speed left after one second, and the power
                // makes that independent of the frame rate: at 0.135, a speed of 1000 falls to 135
                // in a second. Speeds below 1 are cut to zero because the decay alone would never
                // get there.
                Axis(velocity_, a) *= std::pow(decelerationRate_, dt);
                if (std::fabs(Axis(velocity_, a)) < 1) Axis(velocity_, a) = 0;
                Axis(position, a) += Axis(velocity_, a) * dt;
            } else {
                Axis(velocity_, a) = 0;
            }
        }
        if (!NearlyEqual(velocity_, {})) {
            // Trims the last step of a glide so that it ends at the edge.
            if (movementType_ == MovementType::Clamped)
                position += CalculateOffset(position - content->AnchoredPosition());
            SetContentAnchoredPosition(position);
        }
    }
    // A frame without time measures no speed (and must not divide by zero).
    if (dragging_ && inertia_ && dt > 0) {
        // Blends the measured speed in gradually, so one jerky frame does not decide the glide
        // after release. If the content moved 4 units in 0.02 s, the measured speed is 200 and the
        // blend factor 0.2, so a velocity of 0 becomes 40. The cap of 1 applies to frames longer
        // than 0.1 s. This has to run before UpdatePrevData replaces prevPosition_.
        Vector2 measured = (content->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, 10 * dt);
    }
    // Nothing is reported while view, content and position stay the same. The snapshot is taken
    // after the callback, so a move made by the callback itself is not reported again in the next
    // frame.
    if (!NearlyEqual(viewBounds_, prevViewBounds_) ||
        !NearlyEqual(contentBounds_, prevContentBounds_) ||
        !NearlyEqual(content->AnchoredPosition(), prevPosition_)) {
        UpdateScrollbars(offset);
        if (onValueChanged_) onValueChanged_(NormalizedPosition());
        UpdatePrevData();
    }
}

void OneAxisScrollRect::UpdatePrevData() {
    RectTransform* content = content_.Get();
    prevPosition_ = content ? content->AnchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// ---- normalised position ----

float OneAxisScrollRect::GetNormalizedPosition(int axis) const {
    UpdateBounds();
    float contentSize = Axis(contentBounds_.size, axis);
    float viewSize = Axis(viewBounds_.size, axis);
    float viewMin = Axis(viewBounds_.Min(), axis);
    float contentMin = Axis(contentBounds_.Min(), axis);
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

Vector2 OneAxisScrollRect::NormalizedPosition() const {
    return {GetNormalizedPosition(0), GetNormalizedPosition(1)};
}

void OneAxisScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void OneAxisScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content || (axis != 0 && axis != 1)) return;
    // A NaN or infinite target would leave the content nowhere.
    if (!std::isfinite(value)) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Inverts GetNormalizedPosition. With a view from -50 to 50, a content from -150 to 150 and a
    // value of 0.25, the content's lower edge belongs at -50 - 0.25 * 200 = -100, so the content
    // moves by +50.
    float hidden = Axis(contentBounds_.size, axis) - Axis(viewBounds_.size, axis);
    float wantedMin = Axis(viewBounds_.Min(), axis) - value * hidden;
    Vector3 local = content->GetNode()->LocalPosition();
    float current = Axis(local, axis);
    float target = current + wantedMin - Axis(contentBounds_.Min(), axis);
    if (std::fabs(current - target) > 0.01f) {
        Axis(local, axis) = target;
        content->GetNode()->SetLocalPosition(local);
        // Otherwise the remaining glide would carry the content away from the position just set.
        Axis(velocity_, axis) = 0;
        UpdateBounds();
    }
}

// ---- scroll bar ----

void OneAxisScrollRect::UpdateScrollbars(Vector2 offset) {
    engine::Scrollbar* bar = scrollbar_.Get();
    if (!bar) return;
    float contentSize = Axis(contentBounds_.size, axis_);
    // The handle shows the visible share of the content and shrinks while the content is pulled
    // past an edge: a view of 100 over a content of 400 gives 0.25, and an offset of 20 reduces it
    // to 0.2. An empty content gives a full-length handle.
    float size =
        contentSize > 0
            ? engine::math::Clamp01(
                  (Axis(viewBounds_.size, axis_) - std::fabs(Axis(offset, axis_))) / contentSize)
            : 1.0f;
    bar->SetSize(size);
    // Without notification: the bar follows the content and must not pull it back.
    bar->SetValueWithoutNotify(GetNormalizedPosition(axis_));
}

void OneAxisScrollRect::UpdateScrollbarVisibility() {
    engine::Scrollbar* bar = scrollbar_.Get();
    if (!bar) return;
    bool visible;
    if (visibility_ == ScrollbarVisibility::Permanent) {
        if (!ForcePermanentBarVisible()) return;
        visible = true;
    } else {
        visible = ScrollingNeeded();
    }
    engine::Node* n = bar->GetNode();
    // LateUpdate comes through here every frame, so the node is touched only when its state
    // differs.
    if (n->ActiveSelf() != visible) n->SetActive(visible);
}

void OneAxisScrollRect::HookBar(bool attach) {
    // Disconnecting first keeps repeated calls from leaving two listeners on the bar.
    barListener_.Disconnect();
    if (!attach) return;
    if (engine::Scrollbar* bar = scrollbar_.Get()) {
        int axis = axis_;
        barListener_ = bar->OnValueChanged().AddListener(
            [this, axis](float v) { SetNormalizedPosition(v, axis); });
    }
}

void OneAxisScrollRect::SetScrollbar(engine::Scrollbar* bar) {
    HookBar(false);
    scrollbar_ = engine::Ref(bar);
    if (bar) HookBar(true);
    SetDirtyCaching();
}

void OneAxisScrollRect::SetScrollbarVisibility(ScrollbarVisibility v) {
    visibility_ = v;
    SetDirtyCaching();
}

void OneAxisScrollRect::SetScrollbarSpacing(float v) {
    scrollbarSpacing_ = v;
    // Spacing is not part of the data cached by UpdateCachedData, so a layout pass is enough and
    // no canvas rebuild is registered.
    SetDirty();
}

// ---- canvas update and layout ----

void OneAxisScrollRect::UpdateCachedData() {
    engine::Scrollbar* bar = scrollbar_.Get();
    RectTransform* barRect = bar ? bar->GetRectTransform() : nullptr;
    scrollbarRect_ = engine::Ref(barRect);
    engine::Node* own = GetNode();
    bool viewIsChild = ViewRect()->GetNode()->Parent() == own;
    bool barIsChild = barRect && barRect->GetNode()->Parent() == own;
    // Layout may resize the view for the bar only when both are direct children of this node. A
    // view that falls back to this node's own rectangle fails that test, so its size is left
    // alone.
    sliderExpand_ =
        viewIsChild && barIsChild && visibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
    sliderThickness_ =
        barRect ? (axis_ == 0 ? barRect->GetRect().height : barRect->GetRect().width) : 0.0f;
}

// The cached bar data must be ready before the layout passes read it. After layout the fresh boxes
// are stored as the snapshot, so LateUpdate does not report the layout's own changes as scrolling.
void OneAxisScrollRect::Rebuild(engine::CanvasUpdate phase) {
    if (phase == engine::CanvasUpdate::Prelayout) {
        UpdateCachedData();
    } else if (phase == engine::CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars({});
        UpdatePrevData();
        hasRebuiltLayout_ = true;
    }
}

void OneAxisScrollRect::EnsureLayoutHasRebuilt() {
    // Forces a canvas update if none has completed since the component was enabled. The second
    // test avoids starting an update from inside a running layout rebuild.
    if (!hasRebuiltLayout_ && !engine::CanvasUpdateRegistry::IsRebuildingLayout())
        engine::CanvasUpdateRegistry::ForceUpdateCanvases();
}

// Stretches the view over its whole parent, lays out the content at that size, and takes room for
// the bar only if the content still overflows. With a bar 20 thick and a spacing of 4, the size
// delta becomes -24, which makes the stretched view 24 units smaller than its parent.
void OneAxisScrollRect::SetLayoutHorizontal() {
    tracker_.Clear();
    if (!sliderExpand_) return;
    using P = engine::DrivenTransformProperties;
    RectTransform* view = ViewRect();
    tracker_.Add(this, view, P::Anchors | P::AnchoredPosition | P::SizeDelta);
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content_.Get());
    ComputeRawBounds();
    if (!ScrollingNeeded()) return;
    Vector2 size = view->SizeDelta();
    float shrink = -(sliderThickness_ + scrollbarSpacing_);
    if (axis_ == 0) {
        view->SetSizeDelta({size.x, shrink});
    } else {
        view->SetSizeDelta({shrink, size.y});
        // A vertical bar narrows the view, which can change the content's layout, so the content
        // is laid out again before measuring.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content_.Get());
    }
    ComputeRawBounds();
}

// Relies on the horizontal pass having run first: that pass clears the tracker, and this one adds
// the bar's driven properties to it.
void OneAxisScrollRect::SetLayoutVertical() {
    LayoutScrollbar();
    ComputeRawBounds();
}

// Stretches the bar along the scroll axis, with anchors 0 to 1 and no extra size. Its placement
// and thickness across the axis keep their own values, so only the properties along the axis are
// registered as driven.
void OneAxisScrollRect::LayoutScrollbar() {
    RectTransform* bar = scrollbarRect_.Get();
    if (!bar) return;
    using P = engine::DrivenTransformProperties;
    Vector2 amin = bar->AnchorMin(), amax = bar->AnchorMax();
    Vector2 pos = bar->AnchoredPosition(), size = bar->SizeDelta();
    if (axis_ == 0) {
        tracker_.Add(this, bar,
                     P::AnchorMinX | P::AnchorMaxX | P::AnchoredPositionX | P::SizeDeltaX);
        bar->SetAnchors({0, amin.y}, {1, amax.y});
        bar->SetAnchoredPosition({0, pos.y});
        bar->SetSizeDelta({0, size.y});
    } else {
        tracker_.Add(this, bar,
                     P::AnchorMinY | P::AnchorMaxY | P::AnchoredPositionY | P::SizeDeltaY);
        bar->SetAnchors({amin.x, 0}, {amax.x, 1});
        bar->SetAnchoredPosition({pos.x, 0});
        bar->SetSizeDelta({size.x, 0});
    }
}

void OneAxisScrollRect::SetDirty() {
    if (IsActive()) engine::LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void OneAxisScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    // Registering this element makes Rebuild run, which refreshes the cached bar data that a plain
    // layout request would leave as it was.
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this, this);
    engine::LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void OneAxisScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    HookBar(true);
    // Registered directly because SetDirtyCaching does nothing while there is no content.
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this, this);
}

void OneAxisScrollRect::OnDisable() {
    engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    HookBar(false);
    // Makes the next use after enabling wait for a new layout instead of relying on old sizes.
    hasRebuiltLayout_ = false;
    tracker_.Clear();
    velocity_ = {};
    // Called directly, since SetDirty would skip the request when IsActive is false.
    engine::LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    UIBehaviour::OnDisable();
}

}  // namespace Vornex::UI
