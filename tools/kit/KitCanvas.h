// An RGBA picture the kit paints into: shapes given as signed distances, filled anti-aliased.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Kit {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    // "#RRGGBB" or "#RRGGBBAA".
    static Color Hex(const std::string& text);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color Mix(const Color& other, float t) const;
    Color Darker(float amount) const { return Mix({0, 0, 0, a}, amount); }
    Color Lighter(float amount) const { return Mix({1, 1, 1, a}, amount); }
};

struct Vec2 {
    float x = 0, y = 0;
};

// The box outside which a shape surely covers nothing.
struct Bounds {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Signed distance in pixels from a point to a shape: negative inside. The kit's own shapes
// also know their bounds, so a fill visits only the pixels near them; a shape made from a
// bare function may reach anywhere.
class Shape {
public:
    using Distance = std::function<float(float x, float y)>;

    Shape() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Shape> &&
             std::is_invocable_r_v<float, const F&, float, float>) Shape(F distance)
        : distance_(std::move(distance)) {}
    Shape(Distance distance, std::optional<Bounds> bounds)
        : distance_(std::move(distance)), bounds_(bounds) {}

    float operator()(float x, float y) const { return distance_(x, y); }
    const std::optional<Bounds>& Within() const { return bounds_; }

private:
    Distance distance_;
    std::optional<Bounds> bounds_;
};

// Paint for a point: a flat colour or a gradient.
using Paint = std::function<Color(float x, float y)>;

class KitCanvas {
public:
    KitCanvas(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Straight (not premultiplied) 8-bit RGBA rows, top row first.
    std::vector<std::uint8_t> Rgba() const;
    Color At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void Set(int x, int y, Color c) { pixels_[static_cast<std::size_t>(y) * width_ + x] = c; }

    // Composites paint over the picture where the shape covers it; softness widens the edge.
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
    void Fill(const Shape& shape, const Color& color, float softness = 1.0f);
    // The whole picture, no shape.
    void Flood(const Paint& paint);
    // Another canvas at an offset (its pixels composited over these).
    void Draw(const KitCanvas& other, int left, int top);

private:
    void Blend(std::size_t index, const Color& color, float coverage);

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

// Paints.
Paint Solid(Color c);
// From top at y0 to bottom at y1.
Paint VerticalGradient(Color top, Color bottom, float y0, float y1);
Paint RadialGradient(Color centre, Color edge, Vec2 at, float radius);

// Shapes.
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float rx, float ry);
// A box from its corners with rounded corners of the radius.
Shape RoundedBox(float left, float top, float right, float bottom, float radius);
// A box whose four corner radii differ: top-left, top-right, bottom-right, bottom-left.
Shape RoundedBox4(float left, float top, float right, float bottom, float tl, float tr, float br,
                  float bl);
// A thick line with round ends.
Shape Capsule(Vec2 a, Vec2 b, float radius);
// A closed polygon (any winding, may be concave).
Shape Polygon(std::vector<Vec2> points);
// A lines through the points, with round joins and ends.
Shape Polyline(std::vector<Vec2> points, float radius);
// A regular star of n points.
Shape Star(Vec2 centre, float outer, float inner, int points, float rotation = 0);

Shape Union(std::vector<Shape> shapes);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grown (positive) or shrunk (negative) by the amount.
Shape Grow(Shape shape, float amount);
// The band of the given width around the shape's edge, inside it.
Shape Rim(Shape shape, float width);
Shape Offset(Shape shape, float dx, float dy);
// Rotated about a point, in radians.
Shape Rotate(Shape shape, Vec2 about, float angle);

}  // namespace Kit
