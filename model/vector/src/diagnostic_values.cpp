// Diagnostic texts of the geometry, shape, paint and text records.

#include "platform/overloaded.hpp"
#include "model/diagnostic_format.hpp"
#include "enum_names.hpp"
#include "model/vector/diagnostic.hpp"

namespace platform::geometry {

using model::diagnostic_format::Record;
using model::diagnostic_format::value_text;
using model::diagnostic_format::wrapped;

std::string diagnostic_text(const Point& v, bool ml) {
    return Record("Point", ml).field("x", v.x).field("y", v.y).finish();
}

std::string diagnostic_text(const Rect& v, bool ml) {
    return Record("Rect", ml).field("x0", v.x0).field("y0", v.y0).field("x1", v.x1).field("y1", v.y1).finish();
}

std::string diagnostic_text(const Affine& v, bool ml) {
    return Record("Affine", ml)
        .field("a", v.a)
        .field("b", v.b)
        .field("c", v.c)
        .field("d", v.d)
        .field("e", v.e)
        .field("f", v.f)
        .finish();
}

std::string diagnostic_text(const PathElement& v, bool ml) {
    return std::visit(
        platform::Overloaded{
            [&](const MoveTo& m) { return wrapped("MoveTo", m.p, ml); },
            [&](const LineTo& l) { return wrapped("LineTo", l.p, ml); },
            [&](const QuadTo& q) { return "QuadTo(" + value_text(q.p1, ml) + ", " + value_text(q.p2, ml) + ")"; },
            [&](const CurveTo& c) {
                return "CurveTo(" + value_text(c.p1, ml) + ", " + value_text(c.p2, ml) + ", " + value_text(c.p3, ml) +
                       ")";
            },
            [](const ClosePath&) { return std::string("ClosePath"); },
        },
        v);
}

}  // namespace platform::geometry

namespace model::vector {

using diagnostic_format::Record;
using diagnostic_format::value_text;
using diagnostic_format::wrapped;

std::string diagnostic_text(MixMode v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(FillRule v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(CornerKind v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(GradientKind v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(Extend v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(LineCap v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(LineJoin v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(StrokeAlign v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(ArrowKind v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(ParagraphAlign v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(Caps v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(CharPosition v, bool) { return std::string(enum_name(v)); }

std::string diagnostic_text(const BezierPath& v, bool ml) {
    return Record("BezierPath", ml).field("elements", v.elements).finish();
}

std::string diagnostic_text(const Color& v, bool ml) {
    return Record("Color", ml).field("r", v.r).field("g", v.g).field("b", v.b).field("a", v.a).finish();
}

std::string diagnostic_text(const Corner& v, bool ml) {
    return Record("Corner", ml).field("radius", v.radius).field("kind", v.kind).finish();
}

std::string diagnostic_text(const ShapeGeometry& v, bool ml) {
    using G = ShapeGeometry;
    return std::visit(
        platform::Overloaded{
            [&](const G::Rect& s) { return Record("Rect", ml).field("rect", s.rect).field("corners", s.corners).finish(); },
            [&](const G::Ellipse& s) { return Record("Ellipse", ml).field("rect", s.rect).field("pie", s.pie).finish(); },
            [&](const G::Polygon& s) {
                return Record("Polygon", ml)
                    .field("center", s.center)
                    .field("radius", s.radius)
                    .field("sides", s.sides)
                    .field("rotation", s.rotation)
                    .field("corner_radius", s.corner_radius)
                    .finish();
            },
            [&](const G::Star& s) {
                return Record("Star", ml)
                    .field("center", s.center)
                    .field("outer", s.outer)
                    .field("inner", s.inner)
                    .field("points", s.points)
                    .field("rotation", s.rotation)
                    .finish();
            },
            [&](const G::Line& s) { return Record("Line", ml).field("from", s.from).field("to", s.to).finish(); },
            [&](const G::Arc& s) {
                return Record("Arc", ml)
                    .field("from", s.from)
                    .field("to", s.to)
                    .field("concave", s.concave)
                    .field("closed", s.closed)
                    .finish();
            },
            [&](const G::Spiral& s) {
                return Record("Spiral", ml)
                    .field("center", s.center)
                    .field("radius", s.radius)
                    .field("decay", s.decay)
                    .field("segments", s.segments)
                    .field("clockwise", s.clockwise)
                    .finish();
            },
        },
        v.v);
}

std::string diagnostic_text(const GradientStop& v, bool ml) {
    return Record("GradientStop", ml).field("offset", v.offset).field("color", v.color).field("midpoint", v.midpoint).finish();
}

std::string diagnostic_text(const Gradient& v, bool ml) {
    return Record("Gradient", ml)
        .field("kind", v.kind)
        .field("start", v.start)
        .field("end", v.end)
        .field("focus", v.focus)
        .field("stops", v.stops)
        .field("extend", v.extend)
        .field("transform", v.transform)
        .finish();
}

std::string diagnostic_text(const FreeformPoint& v, bool ml) {
    return Record("FreeformPoint", ml).field("position", v.position).field("color", v.color).field("spread", v.spread).finish();
}

std::string diagnostic_text(const FreeformGradient& v, bool ml) {
    return Record("FreeformGradient", ml).field("points", v.points).finish();
}

std::string diagnostic_text(const PatternPaint& v, bool ml) {
    return Record("PatternPaint", ml).field("pattern", v.pattern).field("transform", v.transform).finish();
}

std::string diagnostic_text(const Paint& v, bool ml) {
    return std::visit(platform::Overloaded{
                          [&](const Paint::Solid& s) { return Record("Solid", ml).field("color", s.color).finish(); },
                          [&](const Gradient& g) { return wrapped("Gradient", g, ml); },
                          [&](const FreeformGradient& g) { return wrapped("Freeform", g, ml); },
                          [&](const PatternPaint& p) { return wrapped("Pattern", p, ml); },
                      },
                      v.v);
}

std::string diagnostic_text(const WidthProfile& v, bool ml) {
    return Record("WidthProfile", ml).field("points", v.points).finish();
}

std::string diagnostic_text(const Arrowhead& v, bool ml) {
    return Record("Arrowhead", ml).field("kind", v.kind).field("scale", v.scale).finish();
}

std::string diagnostic_text(const Stroke& v, bool ml) {
    return Record("Stroke", ml)
        .field("paint", v.paint)
        .field("width", v.width)
        .field("opacity", v.opacity)
        .field("blend", v.blend)
        .field("visible", v.visible)
        .field("cap", v.cap)
        .field("join", v.join)
        .field("miter_limit", v.miter_limit)
        .field("dashes", v.dashes)
        .field("dash_offset", v.dash_offset)
        .field("align", v.align)
        .field("profile", v.profile)
        .field("start_arrow", v.start_arrow)
        .field("end_arrow", v.end_arrow)
        .finish();
}

std::string diagnostic_text(const Fill& v, bool ml) {
    return Record("Fill", ml)
        .field("paint", v.paint)
        .field("opacity", v.opacity)
        .field("blend", v.blend)
        .field("visible", v.visible)
        .finish();
}

std::string diagnostic_text(const AppearanceItem& v, bool ml) {
    return std::visit(platform::Overloaded{
                          [&](const Stroke& s) { return wrapped("Stroke", s, ml); },
                          [&](const Fill& f) { return wrapped("Fill", f, ml); },
                      },
                      v);
}

std::string diagnostic_text(const Appearance& v, bool ml) {
    return Record("Appearance", ml).field("items", v.items).finish();
}

std::string diagnostic_text(const TextFrame& v, bool ml) {
    using F = TextFrame;
    return std::visit(
        platform::Overloaded{
            [&](const F::Point& f) { return Record("Point", ml).field("origin", f.origin).finish(); },
            [&](const F::Area& f) {
                return Record("Area", ml).field("rect", f.rect).field("columns", f.columns).field("gutter", f.gutter).finish();
            },
            [&](const F::Shape& f) { return Record("Shape", ml).field("path", f.path).finish(); },
            [&](const F::OnPath& f) {
                return Record("OnPath", ml)
                    .field("path", f.path)
                    .field("start_offset", f.start_offset)
                    .field("flip", f.flip)
                    .finish();
            },
        },
        v.v);
}

std::string diagnostic_text(const ParagraphStyle& v, bool ml) {
    return Record("ParagraphStyle", ml)
        .field("align", v.align)
        .field("indent_left", v.indent_left)
        .field("indent_right", v.indent_right)
        .field("indent_first", v.indent_first)
        .field("space_before", v.space_before)
        .field("space_after", v.space_after)
        .field("hyphenate", v.hyphenate)
        .field("named", v.named)
        .finish();
}

std::string diagnostic_text(const CharStyle& v, bool ml) {
    return Record("CharStyle", ml)
        .field("family", v.family)
        .field("face", v.face)
        .field("size", v.size)
        .field("leading", v.leading)
        .field("tracking", v.tracking)
        .field("baseline_shift", v.baseline_shift)
        .field("horizontal_scale", v.horizontal_scale)
        .field("vertical_scale", v.vertical_scale)
        .field("caps", v.caps)
        .field("position", v.position)
        .field("underline", v.underline)
        .field("strikethrough", v.strikethrough)
        .field("ligatures", v.ligatures)
        .field("fill", v.fill)
        .field("named", v.named)
        .finish();
}

std::string diagnostic_text(const TextRun& v, bool ml) {
    return Record("TextRun", ml).field("text", v.text).field("style", v.style).finish();
}

std::string diagnostic_text(const Paragraph& v, bool ml) {
    return Record("Paragraph", ml).field("style", v.style).field("runs", v.runs).finish();
}

std::string diagnostic_text(const TextObject& v, bool ml) {
    return Record("TextObject", ml)
        .field("frame", v.frame)
        .field("paragraphs", v.paragraphs)
        .field("vertical", v.vertical)
        .field("appearance", v.appearance)
        .finish();
}

}  // namespace model::vector
