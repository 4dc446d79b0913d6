/*
 * Turns an image's settings into a mesh. The setters store a value and mark the graphic dirty when
 * it really changed, and OnPopulateMesh later builds the vertices from the stored fields. It first
 * fits the rectangle to the sprite's ratio if asked, then emits nine slices, a radial pie or a
 * single quad that may be cut for a partial fill. NativeSize supplies the size that the ratio and
 * the slices need.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/SpriteLibrary.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::string name, Vector2 nativeSize) {
    if (name == sprite_ && nativeSize == spriteSize_) return;
    sprite_ = std::move(name);
    spriteSize_ = nativeSize;
    // Marks everything dirty, not just the vertices, because the preferred size reported to the
    // layout comes from NativeSize and may change with the sprite.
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
    // An origin number means a different side for each method, so the old one is dropped. Callers
    // must set the method before the origin, or their origin is lost.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float v) {
    // Clamping before the comparison makes 1.5 on an already full image a no-op.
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

Vector2 Image::NativeSize() const {
    // A stored size counts when both sides are positive; one such as 64 by 0 still goes to the
    // library. With no sprite name, runtime or texture, the stored size is returned as it is, so
    // callers must expect zero.
    if ((spriteSize_.x > 0 && spriteSize_.y > 0) || sprite_.empty() || !Runtime::Current())
        return spriteSize_;
    if (auto texture = SpriteLibrary::Current().Find(sprite_))
        return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return spriteSize_;
}

void Image::SetNativeSize() {
    Vector2 size = NativeSize();
    if (size.x <= 0 || size.y <= 0) return;
    RectTransform* rt = GetRectTransform();
    // With both anchors at one point the size delta is the size itself; between spread anchors it
    // would be added to the span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
    SetAllDirty();
}

namespace {

void AddQuad(VertexHelper& vh, Color32 c, float x0, float y0, float x1, float y1, float u0,
             float v0, float u1, float v1, bool skipEmpty = true) {
    // Drops cells without area, such as the side columns of a sprite whose left and right borders
    // are zero.
    if (skipEmpty && (x1 <= x0 || y1 <= y0)) return;
    int start = vh.CurrentVertCount();
    vh.AddVert({x0, y0, 0}, c, Vector2{u0, v0});
    vh.AddVert({x0, y1, 0}, c, Vector2{u0, v1});
    vh.AddVert({x1, y1, 0}, c, Vector2{u1, v1});
    vh.AddVert({x1, y0, 0}, c, Vector2{u1, v0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Nine quads: the corners keep their size in pixels, the edges stretch one way, the middle
// both. Borders wider than the rectangle shrink in proportion, as the picture would.
void AddSliced(VertexHelper& vh, Color32 c, const Rect& r, SpriteBorder b, Vector2 size) {
    // Borders of 30 and 30 in a width of 40 give a scale of 2/3: each side becomes 20 wide and the
    // middle column closes up.
    float sx = b.left + b.right > r.width ? r.width / (b.left + b.right) : 1;
    float sy = b.bottom + b.top > r.height ? r.height / (b.bottom + b.top) : 1;
    const float xs[4] = {r.xMin(), r.xMin() + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
    // Texture coordinates use the unscaled borders, so a shrunken corner still shows its whole
    // part of the picture. Both sides of size must be above zero, which the caller checks.
    const float us[4] = {0, b.left / size.x, 1 - b.right / size.x, 1};
    const float vs[4] = {0, b.bottom / size.y, 1 - b.top / size.y, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            AddQuad(vh, c, xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1]);
}

// A pie of the rectangle: from the centre, swept from the origin side (0 bottom, 1 right,
// 2 top, 3 left) through amount of a turn, clockwise or not.
void AddRadial(VertexHelper& vh, Color32 c, const Rect& r, float amount, int origin,
               bool clockwise) {
    constexpr float kPi = 3.14159265358979f;
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // The double remainder brings any origin into 0 to 3, negative ones included: -1 becomes 3,
    // the left side.
    const float start = startAngles[((origin % 4) + 4) % 4];
    // The caller passes an amount above 0 and below 1, so the sweep is not zero and can be divided
    // by below.
    const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    // A direction meets the square [-1, 1]^2 where its larger coordinate reaches 1.
    auto edge = [](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        // The larger of the two is at least about 0.7 for any angle, so the division is sound; 45
        // degrees gives the corner (1, 1).
        float m = std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{dx / m, dy / m};
    };
    std::vector<Vector2> ring{edge(start)};
    // Corners lie at odd multiples of a quarter of pi; add those the sweep passes.
    const float step = kPi / 2;
    // The nearest corner at or before the start. From the bottom, at -90 degrees, this is -135.
    float first = std::floor((start - kPi / 4) / step) * step + kPi / 4;
    // For a clockwise half turn from the bottom the candidates run -45, -135, -225, -315 and on.
    // Their shares of the sweep are -0.25, 0.25, 0.75 and 1.25, so the two corners on the left are
    // kept.
    for (int i = -1; i <= 5; ++i) {
        float corner = first + (clockwise ? -i : i) * step;
        float along = (corner - start) / sweep;
        // The tolerance leaves out a corner that coincides with either end of the sweep, which
        // would add a triangle without area.
        if (along > 1e-5f && along < 1 - 1e-5f) ring.push_back(edge(corner));
    }
    // The corners were tried in sweep order, so the ring runs that way.
    ring.push_back(edge(start + sweep));
    // Maps the square to the rectangle and to the texture with the same fractions, so the picture
    // stays in place while the pie uncovers it.
    auto vert = [&](Vector2 n) {
        vh.AddVert({r.x + (n.x + 1) * 0.5f * r.width, r.y + (n.y + 1) * 0.5f * r.height, 0}, c,
                   Vector2{(n.x + 1) * 0.5f, (n.y + 1) * 0.5f});
    };
    // The centre goes in first and the ring follows it, forming a fan: a ring of four points
    // yields three triangles.
    int centre = vh.CurrentVertCount();
    vert({0, 0});
    for (Vector2 p : ring) vert(p);
    for (int i = 0; i + 1 < static_cast<int>(ring.size()); ++i)
        vh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    // The lookup is made just for the modes that need it; otherwise the zero size fails the tests
    // below.
    const Vector2 native = preserveAspect_ || type_ == Type::Sliced ? NativeSize() : Vector2{};
    if (preserveAspect_ && native.x > 0 && native.y > 0 && r.width > 0 && r.height > 0) {
        float spriteRatio = native.x / native.y;
        float rectRatio = r.width / r.height;
        // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1: the height becomes
        // 50 and y moves up by 25 to keep it centred.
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
    Color32 c = Color32::From(color_);
    if (type_ == Type::Sliced && !sprite_.empty() && Runtime::Current() && native.x > 0 &&
        native.y > 0) {
        SpriteBorder border = SpriteLibrary::Current().Border(sprite_);
        // A sprite without borders goes on to the single quad below.
        if (!border.Empty()) return AddSliced(vh, c, r, border, native);
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (type_ == Type::Filled) {
        // The mesh was cleared above, so an empty fill draws nothing.
        if (fillAmount_ <= 0) return;
        if (fillMethod_ == FillMethod::Horizontal) {
            float w = r.width * fillAmount_;
            // Rectangle and texture are cut by the same share, so the sprite is revealed rather
            // than squeezed. At width 200 and amount 0.25 from the right, x moves by 150 and u
            // starts at 0.75.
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
        } else if (fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1) {
            return AddRadial(vh, c, r, fillAmount_, fillOrigin_, fillClockwise_);
        }
    }
    // Passing false keeps the quad even when the rectangle has no area, so the vertex count does
    // not depend on its size.
    AddQuad(vh, c, r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, v0, u1, v1, false);
}

}  // namespace engine
