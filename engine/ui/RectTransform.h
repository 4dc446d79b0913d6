// The rectangle of a UI node: anchors, pivot, anchored position and size, driving the node's local
// position.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchoredPositionZ = 1u << 3,
    Rotation = 1u << 4,
    ScaleX = 1u << 5,
    ScaleY = 1u << 6,
    ScaleZ = 1u << 7,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
    PivotX = 1u << 14,
    PivotY = 1u << 15,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
    All = 0xFFFFFFFFu,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a,
                                              DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) |
                                                  static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(DrivenTransformProperties set, DrivenTransformProperties flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The pivot's position relative to the anchor reference point, in the parent's space.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the node's own space (the pivot is the origin).
    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    RectTransform* ParentRect() const;

    // Which properties a layout component drives, and which one (null when none).
    const Object* DrivenBy() const { return drivenBy_.Get(); }
    DrivenTransformProperties DrivenProperties() const { return driven_; }

    // Re-derives placement after outside changes (reparenting, a parent resized elsewhere).
    void ForceUpdateRectTransforms();

protected:
    void OnTransformParentChanged() override;

private:
    friend class DrivenRectTransformTracker;

    // Brings the cached anchor reference up to date with the parent.
    void Sync() const;
    Vector2 ComputeAnchorRef() const;
    // After a change of anchors, pivot or size: keeps the anchored position, moves the node.
    void Apply(Vector2 anchored);
    void NotifyIfChanged() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};

    // Where the anchors put the pivot in the parent's space, as of the last sync.
    mutable Vector2 anchorRef_;
    mutable const Node* refParent_ = nullptr;
    mutable bool synced_ = false;
    mutable bool keepAnchoredOnSync_ = false;
    mutable Rect lastRect_;
    mutable Ref<RectTransform> parentRect_;  // as of the last sync

    Ref<Object> drivenBy_;
    DrivenTransformProperties driven_ = DrivenTransformProperties::None;
};

// Records which rectangle properties a layout component owns; cleared when the driver lets go.
class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) {}
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) { return *this; }
    ~DrivenRectTransformTracker() { Clear(); }

    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear();
    std::size_t Count() const { return rects_.size(); }

private:
    std::vector<Ref<RectTransform>> rects_;
};

}  // namespace engine
