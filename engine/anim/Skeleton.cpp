/*
 * Builds a posable skeleton from shared data and turns local bone poses into world transforms,
 * recomputing just what changed. Setters mark a bone stale and the skeleton posed;
 * UpdateWorldTransform then walks the bones from parents to children, each bone consulting its
 * parent's moved flag. The skeleton's own position and scale are compared with those of the latest
 * pass and enter through the root bones. World values therefore lag behind local changes until
 * that pass, except where SetWorldPosition updates its own bone at once.
 */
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
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to the same NaN, so an unchanged NaN
    // does not force a new pass every time.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
}  // namespace

void Bone::SetToSetupPose() {
    x_ = data_->x;
    y_ = data_->y;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
    Touch();
}

void Bone::Touch() {
    // Both flags are needed: without the skeleton's, the pass returns before it looks at any bone;
    // without the bone's, this bone is passed over.
    stale_ = true;
    skeleton_->posed_ = true;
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
        const Skeleton& s = *skeleton_;
        return {s.placedScaleX_ != 0 ? (world.x - s.placedX_) / s.placedScaleX_ : 0.0f,
                s.placedScaleY_ != 0 ? (world.y - s.placedY_) / s.placedScaleY_ : 0.0f};
    }
    const Bone& p = *parent_;
    // Inverts the parent's 2x2 matrix by its determinant, after taking off the parent's world
    // offset. It uses the parent's world values as they stand, so they should be up to date.
    const float det = p.a_ * p.d_ - p.b_ * p.c_;
    if (det == 0) return {x_, y_};  // a parent scaled to nothing: no position reaches it
    const float dx = world.x - p.worldX_, dy = world.y - p.worldY_;
    return {(p.d_ * dx - p.b_ * dy) / det, (p.a_ * dy - p.c_ * dx) / det};
}

void Bone::SetWorldPosition(Vector2 world) {
    Vector2 local = WorldToParent(world);
    x_ = local.x;
    y_ = local.y;
    UpdateWorld();
    Touch();  // its children follow at the skeleton's next pass
}

void Bone::UpdateWorldIfChanged(bool placed) {
    // Stored before the early return because children read it later in the same pass; a bone that
    // stayed put must clear the value left from the pass before.
    moved_ = stale_ || (parent_ ? parent_->moved_ : placed);
    if (!moved_) return;
    stale_ = false;
    UpdateWorld();
}

void Bone::UpdateWorld() {
    const Skeleton& s = *skeleton_;
    const float rad = rotation_ * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Local 2x2: rotation times scale.
    const float la = cs * scaleX_, lb = -sn * scaleY_, lc = sn * scaleX_, ld = cs * scaleY_;
    // The skeleton's scale multiplies whole rows, so it acts after the bone's rotation: scaleX
    // stretches along the skeleton's x axis however the bone is turned.
    if (!parent_) {
        a_ = la * s.placedScaleX_;
        b_ = lb * s.placedScaleX_;
        c_ = lc * s.placedScaleY_;
        d_ = ld * s.placedScaleY_;
        worldX_ = x_ * s.placedScaleX_ + s.placedX_;
        worldY_ = y_ * s.placedScaleY_ + s.placedY_;
        return;
    }
    const Bone& p = *parent_;
    worldX_ = p.a_ * x_ + p.b_ * y_ + p.worldX_;
    worldY_ = p.c_ * x_ + p.d_ * y_ + p.worldY_;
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
    // Bones and slots keep pointers into bones_, so the vector must not reallocate while it fills
    // or afterwards.
    bones_.reserve(data_->bones.size());
    slots_.reserve(data_->slots.size());
    // Takes the address of a parent already built, so the data must list parents first; a negative
    // index makes a root.
    for (const auto& b : data_->bones)
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr, *this);
    for (const auto& s : data_->slots) slots_.emplace_back(s, bones_[s.bone]);
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.Name() == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.Name() == name) return &s;
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->SetAttachment(nullptr);
    } else {
        std::string n(attachmentName);
        // The given name serves as both the attachment's name and its region, and is not checked
        // against the skeleton data.
        slot->SetAttachment(std::make_shared<const Attachment>(Attachment{n, n, ""}));
    }
    return true;
}

void Skeleton::SetToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
    for (auto& s : slots_) s.SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::Placed() const {
    return !(Same(x, placedX_) && Same(y, placedY_) && Same(scaleX, placedScaleX_) &&
             Same(scaleY, placedScaleY_));
}

void Skeleton::UpdateWorldTransform() {
    // Must be worked out before the placement is copied below, or no difference would remain. The
    // copy in turn precedes the loop, since root bones compute from the placed values.
    const bool placed = Placed();
    if (!placed && !posed_) return;
    placedX_ = x;
    placedY_ = y;
    placedScaleX_ = scaleX;
    placedScaleY_ = scaleY;
    posed_ = false;
    // Parents come before their children, so a moved parent is known when a child is reached.
    for (auto& b : bones_) b.UpdateWorldIfChanged(placed);
}

void Skeleton::Prefetch() const {
    if (!posed_ && !Placed()) return;  // the next pass reads no bone
    const char* p = reinterpret_cast<const char*>(bones_.data());
    const char* end = reinterpret_cast<const char*>(bones_.data() + bones_.size());
    // Requests one address per 64 bytes across the bone block. A prefetch is a hint and changes no
    // state, so leaving it out affects speed alone.
    for (; p < end; p += 64) __builtin_prefetch(p);
}

}  // namespace engine
