/*
 * Plain value types whose operations return new values and change nothing in place. A rectangle is
 * stored as origin and size, and its right and bottom edges are computed on demand. Equality
 * compares floats exactly, without tolerance.
 */
#pragma once
// Points, sizes, rectangles, per-side and per-corner values in logical pixels (32-bit
// floats; y grows downwards).

#include <algorithm>

namespace gui {

struct Point {
    float x = 0;
    float y = 0;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

struct Bounds {
    Point origin;
    Size size;

    float left() const { return origin.x; }
    float top() const { return origin.y; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y + size.height; }
    Point center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    bool empty() const { return size.width <= 0 || size.height <= 0; }
    // Half-open: the right and bottom edges are outside.
    bool contains(Point p) const { return p.x >= left() && p.x < right() && p.y >= top() && p.y < bottom(); }
    Bounds offset(Point by) const { return {origin + by, size}; }
    // Takes the inner edge on each side. Rectangles that do not meet give a zero size, not a
    // negative one: spans 0 to 10 and 20 to 30 give left 20, right 10, width 0.
    Bounds intersect(const Bounds& o) const {
        const float l = std::max(left(), o.left()), t = std::max(top(), o.top());
        const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {{l, t}, {std::max(r - l, 0.0f), std::max(b - t, 0.0f)}};
    }
    // Width 100 inset by 8 becomes 84; width 10 becomes 0, though the origin still moves by 8.
    Bounds inset(float by) const {
        return {{origin.x + by, origin.y + by},
                {std::max(size.width - 2 * by, 0.0f), std::max(size.height - 2 * by, 0.0f)}};
    }
    bool operator==(const Bounds&) const = default;
};

// Does not clamp: reversed edges give a negative size, which empty() reports as empty.
inline Bounds bounds_from_edges(float left, float top, float right, float bottom) {
    return {{left, top}, {right - left, bottom - top}};
}

template <class T>
struct Edges {
    T top{};
    T right{};
    T bottom{};
    T left{};
    static Edges all(T v) { return {v, v, v, v}; }
    bool operator==(const Edges&) const = default;
};

// Brace initialisation follows the field order, clockwise from the top left.
struct Corners {
    float top_left = 0;
    float top_right = 0;
    float bottom_right = 0;
    float bottom_left = 0;
    static Corners all(float r) { return {r, r, r, r}; }
    bool any() const { return top_left > 0 || top_right > 0 || bottom_right > 0 || bottom_left > 0; }
    bool operator==(const Corners&) const = default;
};

}  // namespace gui
