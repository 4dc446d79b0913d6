// The pose of one skeleton instance: bones with local and world transforms, slots with colours.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }
    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    Bone* Parent() const { return parent_; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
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
    void UpdateWorld(float skeletonX, float skeletonY, float skeletonScaleX, float skeletonScaleY);
    // The skeleton's pass: recomputes only when this bone's inputs, its parent's world or
    // (for roots) the skeleton's placement changed since the last pass.
    void UpdateWorldIfChanged(float skeletonX, float skeletonY, float skeletonScaleX,
                              float skeletonScaleY);
    // The skeleton's placement, kept from the last world update for roots.
    float skeletonX_ = 0, skeletonY_ = 0, skeletonScaleX_ = 1, skeletonScaleY_ = 1;
    const BoneData* data_;
    Bone* parent_;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
    // Local inputs of the last world update.
    float usedX_ = 0, usedY_ = 0, usedRotation_ = 0, usedScaleX_ = 1, usedScaleY_ = 1;
    bool stale_ = true;  // the next pass recomputes and tells the children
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
    Bone* RootBone() { return bones_.empty() ? nullptr : bones_.front().get(); }
    const std::vector<std::unique_ptr<Bone>>& Bones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& Slots() const { return slots_; }
    // Sets the slot's attachment by name ("" clears it); false when there is no such slot.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    Color color = Color::White();
    float x = 0, y = 0, scaleX = 1, scaleY = 1;

    void SetToSetupPose();
    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace engine
