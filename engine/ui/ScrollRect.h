// The two-axis scroll view: drags its content inside a viewport with inertia, elastic or clamped
// edges.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollBounds.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Scrollbar;

// How far an elastic edge gives for an over-stretch: always less than one view size.
float RubberDelta(float overStretching, float viewSize);

// The content's anchored position is the real scroll state; the normalized values are worked out
// from it and from the view and content boxes on demand. Input arrives through the event handler
// interfaces, while glide, spring, bar updates and the change event happen in LateUpdate. The
// canvas element part supplies the layout pass after which the boxes can be relied on.
class ScrollRect : public UIBehaviour,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    // Unrestricted ignores the edges, Elastic lets the content past them with growing resistance
    // and springs it back, and Clamped stops it at the edge.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    // Permanent leaves the bar's node alone; the other modes switch the node off while the content
    // fits the view on that axis.
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

    RectTransform* Content() const { return content_.Get(); }
    // Moves nothing and refreshes no box; the next LateUpdate or pointer event picks up the new
    // content.
    void SetContent(RectTransform* c) { content_ = Ref<RectTransform>(c); }
    // The view; without one the scroll view's own rectangle.
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* v) { viewport_ = Ref<RectTransform>(v); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }
    Scrollbar* HorizontalScrollbar() const { return hBar_.Get(); }
    // Also moves the value listener from the old bar to the new one, so the reference must not be
    // changed on its own.
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const { return vBar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return hVisibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v) { hVisibility_ = v; }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return vVisibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v) { vVisibility_ = v; }

    Vector2 Velocity() const { return velocity_; }
    // In content units per second. With inertia off, LateUpdate clears it again unless an elastic
    // spring is using it.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // For content larger than the view, x runs from 0 at its left edge to 1 at its right, and y
    // from 0 at the bottom to 1 at the top. An overstretched content gives values outside 0..1.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const;
    // Unlike SetNormalizedPosition, leaves the other axis and its speed untouched.
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
    // Raised from LateUpdate, not from the setters, so several moves within one frame arrive as
    // one call with the final position.
    UIEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    // Pointer handlers; other components may call them directly.
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void Rebuild(CanvasUpdate phase) override;
    Node* ElementNode() const override { return GetNode(); }

    // The layout inputs are constants, so the size of the content never reaches a parent layout
    // through this component.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override { tracker_.Clear(); }
    void SetLayoutVertical() override {}

    // Stricter than the base: a view without a content counts as inactive. The drag and wheel
    // handlers rely on this before they dereference content_.
    bool IsActive() const override { return UIBehaviour::IsActive() && content_.Get() != nullptr; }
    // A copy of a template scrolls its own content, not the template's.
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // A resized view changes what fits, so a layout rebuild is requested.
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    // Drags, the wheel and LateUpdate move the content through here, so an override can intercept
    // them. Normalized positions, and with them the scroll bars, write the node's local position
    // directly and bypass it.
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    using Bounds = ScrollBounds;
    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPositionAxis(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    void EnsureLayoutHasRebuilt();
    void UpdatePrevData();
    void SetDirty();
    void HookBars(bool attach);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Smoothing time in seconds for the spring back to the edge; smaller is stiffer.
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    // Share of the speed left after one second of gliding: 0 stops at once, 1 never slows.
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<Scrollbar> hBar_;
    Ref<Scrollbar> vBar_;
    ScrollbarVisibility hVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility vVisibility_ = ScrollbarVisibility::Permanent;
    UIEvent<Vector2> onValueChanged_;

    // Pointer in the view's space and content position, both taken in OnBeginDrag; they mean
    // something only while dragging_ is true.
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    bool dragging_ = false;
    // Set by the first PostLayout rebuild and cleared on disable; while false, scrolling forces a
    // canvas update first.
    bool hasRebuiltLayout_ = false;
    // Caches that const getters refresh too. They are only as recent as the last UpdateBounds
    // call.
    mutable Bounds contentBounds_;
    mutable Bounds viewBounds_;
    // State as of the last reported change; a difference from it is what triggers the event.
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    // Held so the listeners can be dropped when a bar is replaced or the view is disabled.
    Connection hBarListener_;
    Connection vBarListener_;
    DrivenRectTransformTracker tracker_;
};

}  // namespace engine
