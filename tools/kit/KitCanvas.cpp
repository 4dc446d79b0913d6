/*
 * Turns shapes into pixels. A Shape holds a signed distance, negative inside, and an optional box
 * around it; a Paint gives the colour at a point. Combining shapes wraps their distance functions
 * in a new one, and nothing is drawn until Fill samples the result at pixel centres and passes
 * coverage to Blend. The box limits which pixels Fill visits, so one that is too small crops the
 * shape, while a missing one means the whole canvas. The y axis points down.
 */
#include "tools/kit/KitCanvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Kit {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("not a hex digit: ") + c);
}

// No box means the extent is unknown, so joining with such a shape makes the result's extent
// unknown too.
std::optional<Bounds> Around(const std::optional<Bounds>& a, const std::optional<Bounds>& b) {
    if (!a || !b) return std::nullopt;
    return Bounds{std::min(a->left, b->left), std::min(a->top, b->top),
                  std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
}

std::optional<Bounds> Widened(const std::optional<Bounds>& b, float amount) {
    if (!b) return std::nullopt;
    return Bounds{b->left - amount, b->top - amount, b->right + amount, b->bottom + amount};
}

// Needs at least one point, since the first is read to start the box.
Bounds OfPoints(const std::vector<Vec2>& points) {
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

}  // namespace

Color Color::Hex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) throw std::invalid_argument("bad colour " + text);
    // Two hex digits make one channel: "E0" is 14 * 16 + 0 = 224, or about 0.88. Without a fourth
    // pair the colour is opaque.
    auto byte = [&](std::size_t at) {
        return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f;
    };
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
}

// Mixes alpha along with the colour and does not limit t; the gradients clamp it before they call.
Color Color::Mix(const Color& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

KitCanvas::KitCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("empty canvas");
}

// Gives four bytes per pixel, row by row from the top, with colour not multiplied by alpha. Values
// are clamped and rounded, so 0.5 becomes 128.
std::vector<std::uint8_t> KitCanvas::Rgba() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    for (const Color& c : pixels_) {
        out.push_back(byte(c.r));
        out.push_back(byte(c.g));
        out.push_back(byte(c.b));
        out.push_back(byte(c.a));
    }
    return out;
}

// Lays the source over the pixel, with colours stored unmultiplied. At half alpha over an opaque
// pixel the result is an even mix and stays opaque; over a clear pixel the source colour is kept
// whole and just the alpha is 0.5.
void KitCanvas::Blend(std::size_t index, const Color& src, float coverage) {
    float sa = Clamp01(src.a * coverage);
    // Leaving early also keeps the divisions below from dividing by zero when both source and
    // pixel are clear.
    if (sa <= 0) return;
    Color& dst = pixels_[index];
    float da = dst.a * (1 - sa);
    float oa = sa + da;
    dst.r = (src.r * sa + dst.r * da) / oa;
    dst.g = (src.g * sa + dst.g * da) / oa;
    dst.b = (src.b * sa + dst.b * da) / oa;
    dst.a = oa;
}

void KitCanvas::Fill(const Shape& shape, const Paint& paint, float softness) {
    int x0 = 0, y0 = 0, x1 = width_, y1 = height_;
    if (const std::optional<Bounds>& b = shape.Within()) {
        // Coverage starts half the softness outside the edge; a pixel more keeps the
        // approximate distances (the ellipse's) on the safe side.
        const float margin = std::abs(softness) + 2.0f;
        // Clamps while the value is still a float, because converting one that does not fit an int
        // is undefined.
        auto clampTo = [](float v, int limit) {
            return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
        };
        x0 = clampTo(std::floor(b->left - margin), width_);
        y0 = clampTo(std::floor(b->top - margin), height_);
        x1 = clampTo(std::ceil(b->right + margin), width_);
        y1 = clampTo(std::ceil(b->bottom + margin), height_);
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // With a softness of 1, a distance of -0.5 gives full coverage, 0 gives half and 0.5
            // gives none, which smooths the edge over one pixel.
            float coverage = Clamp01(0.5f - shape(px, py) / softness);
            if (coverage > 0)
                Blend(static_cast<std::size_t>(y) * width_ + x, paint(px, py), coverage);
        }
}

void KitCanvas::Fill(const Shape& shape, const Color& color, float softness) {
    Fill(shape, Solid(color), softness);
}

// Blends over what is there and does not replace it, so a translucent paint lets earlier layers
// show through.
void KitCanvas::Flood(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            Blend(static_cast<std::size_t>(y) * width_ + x,
                  paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 1.0f);
}

void KitCanvas::Draw(const KitCanvas& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x) {
            int tx = left + x, ty = top + y;
            // Parts that hang over an edge are dropped, so left and top may be negative.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            Blend(static_cast<std::size_t>(ty) * width_ + tx, other.At(x, y), 1.0f);
        }
}

Paint Solid(Color c) {
    return [c](float, float) { return c; };
}

// Outside y0 to y1 the end colours continue. The two must differ, as their distance divides: from
// 6 to 150, the even mix is at 78.
Paint VerticalGradient(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) { return top.Mix(bottom, Clamp01((y - y0) / (y1 - y0))); };
}

Paint RadialGradient(Color centre, Color edge, Vec2 at, float radius) {
    return [=](float x, float y) {
        return centre.Mix(edge, Clamp01(Length(x - at.x, y - at.y) / radius));
    };
}

Shape Circle(Vec2 c, float radius) {
    return {[=](float x, float y) { return Length(x - c.x, y - c.y) - radius; },
            Bounds{c.x - radius, c.y - radius, c.x + radius, c.y + radius}};
}

Shape Ellipse(Vec2 c, float rx, float ry) {
    return {[=](float x, float y) {
                float px = x - c.x, py = y - c.y;
                // k0 is 1 on the edge, and dividing by k1 turns it into an approximate distance in
                // pixels. For radii 4 and 2, the point 6 to the right has k0 = 1.5 and k1 = 0.375,
                // which gives 2.
                float k0 = Length(px / rx, py / ry);
                float k1 = Length(px / (rx * rx), py / (ry * ry));
                // At the centre the formula would divide zero by zero, so the shorter radius is
                // used as the depth.
                if (k1 == 0) return -std::min(rx, ry);
                return k0 * (k0 - 1) / k1;
            },
            Bounds{c.x - std::abs(rx), c.y - std::abs(ry), c.x + std::abs(rx), c.y + std::abs(ry)}};
}

Shape RoundedBox4(float left, float top, float right, float bottom, float tl, float tr, float br,
                  float bl) {
    float cx = (left + right) / 2, cy = (top + bottom) / 2;
    float hx = (right - left) / 2, hy = (bottom - top) / 2;
    return {[=](float x, float y) {
                float px = x - cx, py = y - cy;
                // The quadrant the point lies in selects the corner radius; negative py is the
                // upper half.
                float r = px < 0 ? (py < 0 ? tl : bl) : (py < 0 ? tr : br);
                // Measures from the centre of the corner's arc. With a half width of 10 and a
                // radius of 4, a point on the middle of the right side has qx = 4, and 4 - 4 puts
                // it exactly on the edge.
                float qx = std::abs(px) - hx + r, qy = std::abs(py) - hy + r;
                return std::min(std::max(qx, qy), 0.0f) +
                       Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) - r;
            },
            Bounds{std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom)}};
}

Shape RoundedBox(float left, float top, float right, float bottom, float radius) {
    return RoundedBox4(left, top, right, bottom, radius, radius, radius, radius);
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    return {[=](float x, float y) {
                float px = x - a.x, py = y - a.y, ex = b.x - a.x, ey = b.y - a.y;
                float len2 = ex * ex + ey * ey;
                // t is the nearest place along the segment, and holding it within 0 and 1 makes
                // the ends round. When both ends coincide it stays 0 and the shape is a circle.
                float t = len2 > 0 ? Clamp01((px * ex + py * ey) / len2) : 0.0f;
                return Length(px - ex * t, py - ey * t) - radius;
            },
            Widened(OfPoints({a, b}), std::abs(radius))};
}

Shape Polygon(std::vector<Vec2> v) {
    if (v.size() < 3) throw std::invalid_argument("a polygon needs three points");
    // Has to be taken before the points are moved into the function below.
    const Bounds bounds = OfPoints(v);
    Shape::Distance distance = [v = std::move(v)](float x, float y) {
        // Works with squared distances and takes a single root at the end.
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float s = 1;
        // j trails i by one corner and starts at the last, so the closing edge is included.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            // Neighbouring corners must differ, as the edge's squared length divides here.
            float t = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
            // Flips the sign for each edge crossed on one side of the point. An odd number of
            // flips means inside, and the corners may run in either direction.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
    return {std::move(distance), bounds};
}

// Neighbouring capsules share an end point, which gives round joints. Fewer than two points make
// an empty union.
Shape Polyline(std::vector<Vec2> points, float radius) {
    std::vector<Shape> parts;
    for (std::size_t i = 1; i < points.size(); ++i)
        parts.push_back(Capsule(points[i - 1], points[i], radius));
    return Union(std::move(parts));
}

Shape Star(Vec2 c, float outer, float inner, int n, float rotation) {
    std::vector<Vec2> v;
    for (int i = 0; i < n * 2; ++i) {
        // Starts a quarter turn back, so the first tip points up. Tips and notches alternate: five
        // points give ten corners, 36 degrees apart.
        float angle = rotation - 3.14159265f / 2 + 3.14159265f * static_cast<float>(i) / n;
        float r = i % 2 ? inner : outer;
        v.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return Polygon(std::move(v));
}

Shape Union(std::vector<Shape> shapes) {
    // An empty union covers nothing: its bounds are an empty box.
    std::optional<Bounds> bounds =
        shapes.empty() ? std::optional<Bounds>(Bounds{}) : shapes.front().Within();
    for (const Shape& s : shapes) bounds = Around(bounds, s.Within());
    return {[shapes = std::move(shapes)](float x, float y) {
                float d = 1e9f;
                // The smallest distance wins. With no shapes the large starting value remains, far
                // outside for any pixel.
                for (const auto& s : shapes) d = std::min(d, s(x, y));
                return d;
            },
            bounds};
}

Shape Subtract(Shape from, Shape cut) {
    std::optional<Bounds> bounds = from.Within();
    // Negating the cut swaps its inside and outside. Cutting never adds area, so the first shape's
    // box still holds.
    return {[=](float x, float y) { return std::max(from(x, y), -cut(x, y)); }, bounds};
}

Shape Intersect(Shape a, Shape b) {
    // One known box is enough, since the overlap cannot leave it. Boxes that lie apart give a box
    // with left beyond right or top beyond bottom, which matches an empty overlap.
    std::optional<Bounds> bounds = a.Within() ? a.Within() : b.Within();
    if (a.Within() && b.Within())
        bounds = Bounds{std::max(a.Within()->left, b.Within()->left),
                        std::max(a.Within()->top, b.Within()->top),
                        std::min(a.Within()->right, b.Within()->right),
                        std::min(a.Within()->bottom, b.Within()->bottom)};
    return {[=](float x, float y) { return std::max(a(x, y), b(x, y)); }, bounds};
}

Shape Grow(Shape shape, float amount) {
    // A negative amount shrinks the shape but keeps the old box, which is larger than needed and
    // crops nothing.
    std::optional<Bounds> bounds = Widened(shape.Within(), std::max(amount, 0.0f));
    return {[=](float x, float y) { return shape(x, y) - amount; }, bounds};
}

Shape Rim(Shape shape, float width) {
    std::optional<Bounds> bounds = shape.Within();
    return {[=](float x, float y) {
                float d = shape(x, y);
                // Keeps the band from the edge to width inside it. For a width of 3, depth 1 gives
                // max(-1, -2) = -1 and is covered, while depth 5 gives max(-5, 2) = 2 and is not.
                return std::max(d, -d - width);
            },
            bounds};
}

Shape Offset(Shape shape, float dx, float dy) {
    std::optional<Bounds> bounds = shape.Within();
    if (bounds)
        *bounds = {bounds->left + dx, bounds->top + dy, bounds->right + dx, bounds->bottom + dy};
    // To move the shape forward, the point asked about is moved back by the same amount.
    return {[=](float x, float y) { return shape(x - dx, y - dy); }, bounds};
}

Shape Rotate(Shape shape, Vec2 about, float angle) {
    // The point is turned back by the angle before the shape is asked, while the box corners below
    // are turned forward.
    float c = std::cos(-angle), s = std::sin(-angle);
    // The turned corners of the shape's box bound the turned shape.
    std::optional<Bounds> bounds;
    if (const std::optional<Bounds>& b = shape.Within()) {
        const float fc = std::cos(angle), fs = std::sin(angle);
        std::vector<Vec2> corners;
        for (Vec2 p : {Vec2{b->left, b->top}, Vec2{b->right, b->top}, Vec2{b->right, b->bottom},
                       Vec2{b->left, b->bottom}}) {
            float px = p.x - about.x, py = p.y - about.y;
            corners.push_back({about.x + px * fc - py * fs, about.y + px * fs + py * fc});
        }
        bounds = OfPoints(corners);
    }
    return {[=](float x, float y) {
                float px = x - about.x, py = y - about.y;
                return shape(about.x + px * c - py * s, about.y + px * s + py * c);
            },
            bounds};
}

}  // namespace Kit
