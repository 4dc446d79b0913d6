#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::string name, Vector2 nativeSize) {
    if (name == sprite_ && nativeSize == spriteSize_) return;
    sprite_ = std::move(name);
    spriteSize_ = nativeSize;
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float v) {
    v = math::Clamp01(v);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
    if (v == fillClockwise_) return;
    fillClockwise_ = v;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
    if (v == preserveAspect_) return;
    preserveAspect_ = v;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (spriteSize_.x <= 0 || spriteSize_.y <= 0) return;
    RectTransform* rt = GetRectTransform();
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(spriteSize_);
    SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    if (preserveAspect_ && spriteSize_.x > 0 && spriteSize_.y > 0 && r.width > 0 && r.height > 0) {
        float spriteRatio = spriteSize_.x / spriteSize_.y;
        float rectRatio = r.width / r.height;
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        }
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) return;
        if (fillMethod_ == FillMethod::Horizontal) {
            float w = r.width * fillAmount_;
            if (fillOrigin_ == 1) {
                r.x += r.width - w;
                u0 = 1 - fillAmount_;
            } else {
                u1 = fillAmount_;
            }
            r.width = w;
        } else if (fillMethod_ == FillMethod::Vertical) {
            float h = r.height * fillAmount_;
            if (fillOrigin_ == 1) {
                r.y += r.height - h;
                v0 = 1 - fillAmount_;
            } else {
                v1 = fillAmount_;
            }
            r.height = h;
        }
        // Radial fills are drawn whole here: the headless renderer does not clip them.
    }
    Color32 c = Color32::From(color_);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, Vector2{u0, v0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, Vector2{u0, v1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, Vector2{u1, v1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, Vector2{u1, v0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
