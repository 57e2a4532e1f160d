#pragma once
// A frame's display list: what to paint, in order, in window coordinates. The platform's
// painter draws it into the window (or into a picture for tests and screenshots).

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gui/app/asset_source.hpp"
#include "gui/color.hpp"
#include "gui/geometry.hpp"
#include "gui/platform/platform.hpp"
#include "gui/text/text_system.hpp"

namespace gui {

struct BoxShadow {
    Hsla color;
    Point offset;
    float blur = 0;
    float spread = 0;
    bool operator==(const BoxShadow&) const = default;
};

// Two colour stops along a line at `angle` degrees (0 upwards, 90 to the right, as CSS),
// mixed in sRGB.
struct LinearGradient {
    float angle = 180;
    Hsla from;
    float from_position = 0;
    Hsla to;
    float to_position = 1;
    bool operator==(const LinearGradient&) const = default;
};

struct Fill {
    enum class Kind : std::uint8_t { Solid, Gradient };
    Kind kind = Kind::Solid;
    Hsla color;
    LinearGradient gradient;

    static Fill solid(Hsla c) { return {Kind::Solid, c, {}}; }
    static Fill linear(LinearGradient g) { return {Kind::Gradient, {}, g}; }
    bool visible() const { return kind == Kind::Gradient || !color.transparent(); }
    bool operator==(const Fill&) const = default;
};

struct QuadPrimitive {
    Bounds bounds;
    Fill background;
    Corners radii;
    Edges<float> border;
    Hsla border_color;
};

// A box shadow of the box at `bounds`; only the part outside the box is painted.
struct ShadowPrimitive {
    Bounds bounds;
    Corners radii;
    BoxShadow shadow;
};

// One shaped line, its baseline starting at `origin`.
struct TextPrimitive {
    Point origin;
    ShapedLine line;
    Hsla color;
};

struct ImagePrimitive {
    Bounds bounds;
    std::shared_ptr<const BgraImage> image;
    Corners radii;
};

// An SVG document drawn into `bounds` and tinted in `color` (its own colours are kept as
// coverage only).
struct IconPrimitive {
    Bounds bounds;
    AssetBytes svg;
    Hsla color;
};

struct PathCommand {
    enum class Kind : std::uint8_t { MoveTo, LineTo, CubicTo, Close };
    Kind kind = Kind::MoveTo;
    Point to, control1, control2;
};

struct PathPrimitive {
    std::vector<PathCommand> commands;
    Hsla color;
    float stroke_width = 0;  // 0 fills
};

// Clips what follows to a rounded box until the matching pop.
struct PushClip {
    Bounds bounds;
    Corners radii;
};
struct PopClip {};

using Primitive = std::variant<QuadPrimitive, ShadowPrimitive, TextPrimitive, ImagePrimitive, IconPrimitive,
                               PathPrimitive, PushClip, PopClip>;

class Scene {
public:
    void clear() { primitives_.clear(); }
    void push(Primitive p) { primitives_.push_back(std::move(p)); }
    const std::vector<Primitive>& primitives() const { return primitives_; }

private:
    std::vector<Primitive> primitives_;
};

}  // namespace gui
