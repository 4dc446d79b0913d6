// The pose of one skeleton instance: bones with local and world transforms, slots with colours.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent, Skeleton& skeleton)
        : data_(&data), parent_(parent), skeleton_(&skeleton) {
        SetToSetupPose();
    }
    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    Bone* Parent() const { return parent_; }

    // Local pose in the parent's space. Set through here, so the skeleton knows what moved.
    float X() const { return x_; }
    float Y() const { return y_; }
    float Rotation() const { return rotation_; }
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    void SetX(float x) {
        x_ = x;
        Touch();
    }
    void SetY(float y) {
        y_ = y;
        Touch();
    }
    void SetRotation(float degrees) {
        rotation_ = degrees;
        Touch();
    }
    void SetScaleX(float scale) {
        scaleX_ = scale;
        Touch();
    }
    void SetScaleY(float scale) {
        scaleY_ = scale;
        Touch();
    }
    void SetToSetupPose();

    // Skeleton space, valid after Skeleton::UpdateWorldTransform.
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    float WorldScaleX() const;
    float WorldScaleY() const;
    Vector2 LocalToWorld(Vector2 local) const;
    // Skeleton space to this bone's parent space (the space of x and y).
    Vector2 WorldToParent(Vector2 world) const;
    // Moves the bone so its origin lies at this skeleton-space point; x and y follow, so the
    // next world update keeps it there. Children move at that update.
    void SetWorldPosition(Vector2 world);

private:
    friend class Skeleton;
    void Touch();
    void UpdateWorld();
    // The skeleton's pass: recomputes when this bone was set, its parent moved or (for roots)
    // the skeleton was placed anew since the last pass.
    void UpdateWorldIfChanged(bool placed);
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
    const BoneData* data_;
    Bone* parent_;
    Skeleton* skeleton_;
    bool stale_ = true;  // set since the last pass: the next one recomputes and tells children
    bool moved_ = true;  // the world changed in the latest pass
};

// What a slot shows; a region attachment names its picture and material.
struct Attachment {
    std::string name;
    std::string region;
    std::string material;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) { SetToSetupPose(); }
    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    Bone& GetBone() const { return *bone_; }

    Color color = Color::White();
    const std::shared_ptr<const Attachment>& GetAttachment() const { return attachment_; }
    void SetAttachment(std::shared_ptr<const Attachment> attachment) {
        attachment_ = std::move(attachment);
    }
    void SetToSetupPose();

private:
    const SlotData* data_;
    Bone* bone_;
    std::shared_ptr<const Attachment> attachment_;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    Bone* RootBone() { return bones_.empty() ? nullptr : &bones_.front(); }
    std::span<Bone> Bones() { return bones_; }
    std::span<const Bone> Bones() const { return bones_; }
    std::span<Slot> Slots() { return slots_; }
    std::span<const Slot> Slots() const { return slots_; }
    // Sets the slot's attachment by name ("" clears it); false when there is no such slot.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    Color color = Color::White();

    void SetToSetupPose();
    // Recomputes the bones that were set, or follow one that was, or all when the skeleton
    // was placed anew; a still skeleton costs no bone read.
    void UpdateWorldTransform();
    // Starts loading the bones when the next world update will read them.
    void Prefetch() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    // In one block each, parents first, sized once: bones and slots point at each other, and
    // the frame's pass walks them in order.
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;

public:
    // Last, beside the latest pass's placement: a still skeleton's world update reads only
    // these, in one line with what follows the skeleton in its component.
    float x = 0, y = 0, scaleX = 1, scaleY = 1;

private:
    bool Placed() const;  // x, y or scale differ from the latest pass
    // The placement of the latest pass, which roots were put at.
    float placedX_ = 0, placedY_ = 0, placedScaleX_ = 1, placedScaleY_ = 1;
    bool posed_ = true;  // a bone was set since the latest pass
    friend class Bone;
};

}  // namespace engine
