// Shared body of the one-axis scroll views: drag, wheel, inertia, elastic or clamped edges, scroll
// bar.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollBounds.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Scrollbar;
}

namespace Vornex::UI {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

// An axis-aligned box in the view rectangle's local space.
using engine::ScrollBounds;

// Equal when the squared distance is below 1e-10.
bool NearlyEqual(engine::Vector2 a, engine::Vector2 b);
bool NearlyEqual(const ScrollBounds& a, const ScrollBounds& b);
// The elastic edge and spring step are the engine scroll view's own.
using engine::RubberDelta;
using engine::math::SmoothDamp;

class OneAxisScrollRect : public engine::UIBehaviour,
                          public engine::ICanvasElement,
                          public engine::ILayoutElement,
                          public engine::ILayoutGroup,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IScrollHandler {
public:
    using ValueChanged = std::function<void(engine::Vector2)>;

    OneAxisScrollRect(const OneAxisScrollRect& other);
    ~OneAxisScrollRect() override;

    // 0 for the horizontal view, 1 for the vertical one.
    int ScrollAxis() const { return axis_; }

    engine::RectTransform* Content() const { return content_.Get(); }
    void SetContent(engine::RectTransform* content) { content_ = engine::Ref(content); }
    engine::RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(engine::RectTransform* viewport);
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
    engine::Vector2 Velocity() const { return velocity_; }
    void SetVelocity(engine::Vector2 v) { velocity_ = v; }
    bool IsDragging() const { return dragging_; }
    const ValueChanged& GetOnValueChanged() const { return onValueChanged_; }
    void SetOnValueChanged(ValueChanged fn) { onValueChanged_ = std::move(fn); }

    // The bar along the scroll axis.
    engine::Scrollbar* Scrollbar() const { return scrollbar_.Get(); }
    void SetScrollbar(engine::Scrollbar* bar);
    ScrollbarVisibility GetScrollbarVisibility() const { return visibility_; }
    void SetScrollbarVisibility(ScrollbarVisibility v);
    float ScrollbarSpacing() const { return scrollbarSpacing_; }
    void SetScrollbarSpacing(float v);

    engine::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(engine::Vector2 p);
    float HorizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float VerticalNormalizedPosition() const { return GetNormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    float GetNormalizedPosition(int axis) const;
    // Moves the content so that the axis reads value; moves of 0.01 units or less are skipped.
    virtual void SetNormalizedPosition(float value, int axis);

    virtual void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;

    // Canvas update cycle.
    void Rebuild(engine::CanvasUpdate phase) override;
    engine::Node* ElementNode() const override { return GetNode(); }

    // Layout element: no preferences.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
    // Layout group passes: make room for an auto-hiding bar.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Enabled on an active node with a content.
    bool IsActive() const override;

    // The boxes as of the last bounds update, for tests and subclasses.
    const ScrollBounds& ContentBounds() const { return contentBounds_; }
    const ScrollBounds& ViewBounds() const { return viewBounds_; }
    bool ScrollingNeeded() const;
    bool SliderExpand() const { return sliderExpand_; }
    bool HasRebuiltLayout() const { return hasRebuiltLayout_; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    explicit OneAxisScrollRect(int axis);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    virtual void SetContentAnchoredPosition(engine::Vector2 position);

    // Where the drag's start point is measured; the view rectangle unless a subclass says so.
    virtual engine::RectTransform* DragStartRect() const { return ViewRect(); }
    // The horizontal view drops elastic speeds below 1; the vertical one lets the spring finish.
    virtual bool SnapSlowElasticSpeed() const = 0;
    // A permanent bar is forced visible (horizontal) or left alone (vertical).
    virtual bool ForcePermanentBarVisible() const = 0;

    engine::RectTransform* ViewRect() const;
    void UpdateBounds() const;
    engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
    void EnsureLayoutHasRebuilt();
    void SetDirty();
    void SetDirtyCaching();

private:
    void ComputeRawBounds() const;
    void UpdateScrollbars(engine::Vector2 offset);
    void UpdateScrollbarVisibility();
    void UpdateCachedData();
    void UpdatePrevData();
    void HookBar(bool attach);
    void LayoutScrollbar();

    int axis_;
    engine::Ref<engine::RectTransform> content_;
    engine::Ref<engine::RectTransform> viewport_;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    ValueChanged onValueChanged_;

    engine::Ref<engine::Scrollbar> scrollbar_;
    ScrollbarVisibility visibility_ = ScrollbarVisibility::Permanent;
    float scrollbarSpacing_ = 0;
    engine::Ref<engine::RectTransform> scrollbarRect_;
    bool sliderExpand_ = false;
    float sliderThickness_ = 0;  // bar height (horizontal) or width (vertical)
    engine::Connection barListener_;

    engine::Vector2 pointerStartLocalCursor_;
    engine::Vector2 contentStartPosition_;
    mutable engine::Ref<engine::RectTransform> viewRect_;
    mutable ScrollBounds contentBounds_;
    mutable ScrollBounds viewBounds_;
    engine::Vector2 velocity_;
    bool dragging_ = false;
    bool hasRebuiltLayout_ = false;
    engine::Vector2 prevPosition_;
    ScrollBounds prevContentBounds_;
    ScrollBounds prevViewBounds_;
    engine::DrivenRectTransformTracker tracker_;
};

}  // namespace Vornex::UI
