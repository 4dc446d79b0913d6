#include "engine/anim/Skeleton.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {
// Bitwise, so a skipped update gives exactly what a recomputed one would.
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
}  // namespace

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

float Bone::WorldScaleX() const {
    return std::sqrt(a_ * a_ + c_ * c_);
}
float Bone::WorldScaleY() const {
    return std::sqrt(b_ * b_ + d_ * d_);
}

Vector2 Bone::LocalToWorld(Vector2 p) const {
    return {a_ * p.x + b_ * p.y + worldX_, c_ * p.x + d_ * p.y + worldY_};
}

Vector2 Bone::WorldToParent(Vector2 world) const {
    if (!parent_) {
        // A root's x and y are scaled by the skeleton and offset by its position.
        return {skeletonScaleX_ != 0 ? (world.x - skeletonX_) / skeletonScaleX_ : 0.0f,
                skeletonScaleY_ != 0 ? (world.y - skeletonY_) / skeletonScaleY_ : 0.0f};
    }
    const Bone& p = *parent_;
    const float det = p.a_ * p.d_ - p.b_ * p.c_;
    if (det == 0) return {x, y};  // a parent scaled to nothing: no position reaches it
    const float dx = world.x - p.worldX_, dy = world.y - p.worldY_;
    return {(p.d_ * dx - p.b_ * dy) / det, (p.a_ * dy - p.c_ * dx) / det};
}

void Bone::SetWorldPosition(Vector2 world) {
    Vector2 local = WorldToParent(world);
    x = local.x;
    y = local.y;
    UpdateWorld(skeletonX_, skeletonY_, skeletonScaleX_, skeletonScaleY_);
    stale_ = true;  // its children follow at the skeleton's next pass
}

void Bone::UpdateWorldIfChanged(float sx, float sy, float ssx, float ssy) {
    const bool placement = parent_ ? parent_->moved_
                                   : !(Same(sx, skeletonX_) && Same(sy, skeletonY_) &&
                                       Same(ssx, skeletonScaleX_) && Same(ssy, skeletonScaleY_));
    moved_ = stale_ || placement || !Same(x, usedX_) || !Same(y, usedY_) ||
             !Same(rotation, usedRotation_) || !Same(scaleX, usedScaleX_) ||
             !Same(scaleY, usedScaleY_);
    if (!moved_) return;
    stale_ = false;
    UpdateWorld(sx, sy, ssx, ssy);
}

void Bone::UpdateWorld(float sx, float sy, float ssx, float ssy) {
    skeletonX_ = sx;
    skeletonY_ = sy;
    skeletonScaleX_ = ssx;
    skeletonScaleY_ = ssy;
    usedX_ = x;
    usedY_ = y;
    usedRotation_ = rotation;
    usedScaleX_ = scaleX;
    usedScaleY_ = scaleY;
    const float rad = rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Local 2x2: rotation times scale.
    const float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent_) {
        a_ = la * ssx;
        b_ = lb * ssx;
        c_ = lc * ssy;
        d_ = ld * ssy;
        worldX_ = x * ssx + sx;
        worldY_ = y * ssy + sy;
        return;
    }
    const Bone& p = *parent_;
    worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
    worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
}

void Slot::SetToSetupPose() {
    color = data_->color;
    attachment_ = data_->attachment.empty() ? nullptr
                                            : std::make_shared<const Attachment>(Attachment{
                                                  data_->attachment, data_->attachment, ""});
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("a skeleton needs skeleton data");
    for (const auto& b : data_->bones)
        bones_.push_back(
            std::make_unique<Bone>(b, b.parent >= 0 ? bones_[b.parent].get() : nullptr));
    for (const auto& s : data_->slots) slots_.push_back(std::make_unique<Slot>(s, *bones_[s.bone]));
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b->Name() == name) return b.get();
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->SetAttachment(nullptr);
    } else {
        std::string n(attachmentName);
        slot->SetAttachment(std::make_shared<const Attachment>(Attachment{n, n, ""}));
    }
    return true;
}

void Skeleton::SetToSetupPose() {
    for (auto& b : bones_) b->SetToSetupPose();
    for (auto& s : slots_) s->SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before their children, so a moved parent is known when a child is reached.
    for (auto& b : bones_) b->UpdateWorldIfChanged(x, y, scaleX, scaleY);
}

}  // namespace engine
