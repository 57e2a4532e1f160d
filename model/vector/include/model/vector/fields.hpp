/*
 * Describes records and unions to generic code at compile time: the overloads return names, keys
 * and member pointers, so a writer or printer can walk a value without code of its own for each
 * type. An overload is chosen by pointer type alone and leaves the pointer unread, so the
 * templates at the end can pass null. kFields and kAlternatives keep the results as constants, and
 * FieldList hands the entries to the record walk. Those templates must follow the lists: the
 * geometry types belong to platform::geometry, and argument-dependent lookup would not search
 * model::vector for their overloads.
 */
#pragma once
// The field lists of the vector records and of the plane geometry's, and the
// alternatives of their unions (see field_list.hpp); then the lists by record, defined
// after every list so that they find them all, and the entries by which
// model/record_fields.hpp walks a record's fields.

#include "model/record_fields.hpp"
#include "model/vector/document.hpp"
#include "model/vector/field_list.hpp"

namespace model::vector {

// The plane geometry's records.
constexpr auto fields_of(const Point*) { return record("Point", field("x", &Point::x), field("y", &Point::y)); }

// The plane rectangle. The shape of the same name, ShapeGeometry::Rect, has its own list further
// down and holds one of these under "rect".
constexpr auto fields_of(const Rect*) {
    return record("Rect", field("x0", &Rect::x0), field("y0", &Rect::y0), field("x1", &Rect::x1),
                  field("y1", &Rect::y1));
}

// The canonical JSON writes the values alone, as an array.
constexpr auto fields_of(const Affine*) {
    // The order of these entries is part of the JSON format: the array has no keys, so a value is
    // known by its position alone and moving an entry would change what stored numbers mean.
    return record("Affine", field("a", &Affine::a), field("b", &Affine::b), field("c", &Affine::c),
                  field("d", &Affine::d), field("e", &Affine::e), field("f", &Affine::f));
}

// The record name stays empty because PathElement supplies it. MoveTo and LineTo have the same
// single key, so in the JSON "type" alone tells them apart: "move-to" or "line-to".
constexpr auto fields_of(const MoveTo*) { return alternative(field("p", &MoveTo::p)); }
constexpr auto fields_of(const LineTo*) { return alternative(field("p", &LineTo::p)); }
constexpr auto fields_of(const QuadTo*) { return alternative(field("p1", &QuadTo::p1), field("p2", &QuadTo::p2)); }
constexpr auto fields_of(const CurveTo*) {
    return alternative(field("p1", &CurveTo::p1), field("p2", &CurveTo::p2), field("p3", &CurveTo::p3));
}
// The list is empty but still needed: writing a union visits every alternative through put_fields,
// which accepts listed types alone. The result is an object holding just "type": "close-path".
constexpr auto fields_of(const ClosePath*) { return alternative(); }

// Rows must stand in the variant's own order, because the writer looks a name up by
// variant.index(). Index 3 picks "CurveTo" and so writes "curve-to"; two swapped rows would still
// compile and mislabel both alternatives. The same holds for each alternatives_of below.
constexpr std::array<Alternative, 5> alternatives_of(const PathElement*) {
    return {{{"MoveTo", Shown::Values},
             {"LineTo", Shown::Values},
             {"QuadTo", Shown::Values},
             {"CurveTo", Shown::Values},
             {"ClosePath", Shown::Values}}};
}

// The canonical JSON writes the elements alone, as an array.
constexpr auto fields_of(const BezierPath*) { return record("BezierPath", field("elements", &BezierPath::elements)); }

// Alpha is an ordinary entry, so it is written even while it holds its default of 1.
constexpr auto fields_of(const Color*) {
    return record("Color", field("r", &Color::r), field("g", &Color::g), field("b", &Color::b), field("a", &Color::a));
}

constexpr auto fields_of(const Corner*) {
    return record("Corner", field("radius", &Corner::radius), field("kind", &Corner::kind));
}

// The key "rect" holds a plane Rect, which is written as a nested object through its own list,
// beside the "type": "rect" that names the shape.
constexpr auto fields_of(const ShapeGeometry::Rect*) {
    using S = ShapeGeometry::Rect;
    return alternative(field("rect", &S::rect), field("corners", &S::corners));
}
constexpr auto fields_of(const ShapeGeometry::Ellipse*) {
    using S = ShapeGeometry::Ellipse;
    // A full ellipse has no pie and is written with "pie": null; a slice gives a two-element
    // array, start angle first.
    return alternative(field("rect", &S::rect), field("pie", &S::pie));
}
constexpr auto fields_of(const ShapeGeometry::Polygon*) {
    using S = ShapeGeometry::Polygon;
    return alternative(field("center", &S::center), field("radius", &S::radius), field("sides", &S::sides),
                       field("rotation", &S::rotation), field("corner_radius", &S::corner_radius));
}
constexpr auto fields_of(const ShapeGeometry::Star*) {
    using S = ShapeGeometry::Star;
    // Here "points" is the number of tips, whereas FreeformGradient and WidthProfile keep a list
    // under the same key.
    return alternative(field("center", &S::center), field("outer", &S::outer), field("inner", &S::inner),
                       field("points", &S::points), field("rotation", &S::rotation));
}
constexpr auto fields_of(const ShapeGeometry::Line*) {
    using S = ShapeGeometry::Line;
    return alternative(field("from", &S::from), field("to", &S::to));
}
constexpr auto fields_of(const ShapeGeometry::Arc*) {
    using S = ShapeGeometry::Arc;
    return alternative(field("from", &S::from), field("to", &S::to), field("concave", &S::concave),
                       field("closed", &S::closed));
}
constexpr auto fields_of(const ShapeGeometry::Spiral*) {
    using S = ShapeGeometry::Spiral;
    return alternative(field("center", &S::center), field("radius", &S::radius), field("decay", &S::decay),
                       field("segments", &S::segments), field("clockwise", &S::clockwise));
}

// Shown::Record suits alternatives whose lists come from alternative(): they have no name of their
// own, so the text reads `Ellipse { rect: ..., pie: ... }` with the name taken from this row.
constexpr std::array<Alternative, 7> alternatives_of(const ShapeGeometry*) {
    return {{{"Rect", Shown::Record},
             {"Ellipse", Shown::Record},
             {"Polygon", Shown::Record},
             {"Star", Shown::Record},
             {"Line", Shown::Record},
             {"Arc", Shown::Record},
             {"Spiral", Shown::Record}}};
}

constexpr auto fields_of(const GradientStop*) {
    return record("GradientStop", field("offset", &GradientStop::offset), field("color", &GradientStop::color),
                  field("midpoint", &GradientStop::midpoint));
}

constexpr auto fields_of(const Gradient*) {
    // The key "kind" must not become "type": inside a Paint, this record's keys follow a "type":
    // "gradient" in the same object, and the two would collide. An empty focus is written as null.
    return record("Gradient", field("kind", &Gradient::kind), field("start", &Gradient::start),
                  field("end", &Gradient::end), field("focus", &Gradient::focus), field("stops", &Gradient::stops),
                  field("extend", &Gradient::extend), field("transform", &Gradient::transform));
}

constexpr auto fields_of(const FreeformPoint*) {
    return record("FreeformPoint", field("position", &FreeformPoint::position), field("color", &FreeformPoint::color),
                  field("spread", &FreeformPoint::spread));
}

constexpr auto fields_of(const FreeformGradient*) {
    return record("FreeformGradient", field("points", &FreeformGradient::points));
}

// The paint carries the pattern's identifier, not its artwork; the definitions are written once,
// under the document's "patterns".
constexpr auto fields_of(const PatternPaint*) {
    return record("PatternPaint", field("pattern", &PatternPaint::pattern),
                  field("transform", &PatternPaint::transform));
}

constexpr auto fields_of(const Paint::Solid*) { return alternative(field("color", &Paint::Solid::color)); }

// Names belong to the union and may differ from the records' names: index 2 holds a
// FreeformGradient, shown as `Freeform(FreeformGradient { ... })` and written with "type":
// "freeform". Solid has no record name, hence Shown::Record for it and Wrapped for the rest.
constexpr std::array<Alternative, 4> alternatives_of(const Paint*) {
    return {{{"Solid", Shown::Record},
             {"Gradient", Shown::Wrapped},
             {"Freeform", Shown::Wrapped},
             {"Pattern", Shown::Wrapped}}};
}

// A point is a pair, so the JSON gives it as a two-element array with the position first: the pair
// (0.5, 2) becomes 0.5, then 2.
constexpr auto fields_of(const WidthProfile*) { return record("WidthProfile", field("points", &WidthProfile::points)); }

constexpr auto fields_of(const Arrowhead*) {
    return record("Arrowhead", field("kind", &Arrowhead::kind), field("scale", &Arrowhead::scale));
}

// Every entry is written even at its default. A plain stroke therefore still has "dashes" as an
// empty array, and null for "profile", "start_arrow" and "end_arrow".
constexpr auto fields_of(const Stroke*) {
    return record(
        "Stroke", field("paint", &Stroke::paint), field("width", &Stroke::width), field("opacity", &Stroke::opacity),
        field("blend", &Stroke::blend), field("visible", &Stroke::visible), field("cap", &Stroke::cap),
        field("join", &Stroke::join), field("miter_limit", &Stroke::miter_limit), field("dashes", &Stroke::dashes),
        field("dash_offset", &Stroke::dash_offset), field("align", &Stroke::align), field("profile", &Stroke::profile),
        field("start_arrow", &Stroke::start_arrow), field("end_arrow", &Stroke::end_arrow));
}

// All of these keys also occur in Stroke, so in an appearance's list it is "type" that identifies
// a fill.
constexpr auto fields_of(const Fill*) {
    return record("Fill", field("paint", &Fill::paint), field("opacity", &Fill::opacity), field("blend", &Fill::blend),
                  field("visible", &Fill::visible));
}

// AppearanceItem is a bare std::variant rather than a record holding one as `v`; it is listed in
// the same way, with Stroke at index 0 and Fill at index 1.
constexpr std::array<Alternative, 2> alternatives_of(const AppearanceItem*) {
    return {{{"Stroke", Shown::Wrapped}, {"Fill", Shown::Wrapped}}};
}

constexpr auto fields_of(const Appearance*) { return record("Appearance", field("items", &Appearance::items)); }

// TextFrame::Point is a frame, not a coordinate: its "origin" holds the plane Point, whose own
// list applies one level down.
constexpr auto fields_of(const TextFrame::Point*) { return alternative(field("origin", &TextFrame::Point::origin)); }
constexpr auto fields_of(const TextFrame::Area*) {
    using F = TextFrame::Area;
    return alternative(field("rect", &F::rect), field("columns", &F::columns), field("gutter", &F::gutter));
}
constexpr auto fields_of(const TextFrame::Shape*) { return alternative(field("path", &TextFrame::Shape::path)); }
constexpr auto fields_of(const TextFrame::OnPath*) {
    using F = TextFrame::OnPath;
    // The outline goes through BezierPath's own form, so "path" holds the array of elements
    // directly, with no "elements" key in between.
    return alternative(field("path", &F::path), field("start_offset", &F::start_offset), field("flip", &F::flip));
}

constexpr std::array<Alternative, 4> alternatives_of(const TextFrame*) {
    return {{{"Point", Shown::Record}, {"Area", Shown::Record}, {"Shape", Shown::Record}, {"OnPath", Shown::Record}}};
}

constexpr auto fields_of(const ParagraphStyle*) {
    using S = ParagraphStyle;
    return record("ParagraphStyle", field("align", &S::align), field("indent_left", &S::indent_left),
                  field("indent_right", &S::indent_right), field("indent_first", &S::indent_first),
                  field("space_before", &S::space_before), field("space_after", &S::space_after),
                  field("hyphenate", &S::hyphenate), field("named", &S::named));
}

constexpr auto fields_of(const CharStyle*) {
    using S = CharStyle;
    // An empty "leading", "fill" or "named" is written as null, which keeps automatic leading
    // distinct from a leading of 0.
    return record("CharStyle", field("family", &S::family), field("face", &S::face), field("size", &S::size),
                  field("leading", &S::leading), field("tracking", &S::tracking),
                  field("baseline_shift", &S::baseline_shift), field("horizontal_scale", &S::horizontal_scale),
                  field("vertical_scale", &S::vertical_scale), field("caps", &S::caps), field("position", &S::position),
                  field("underline", &S::underline), field("strikethrough", &S::strikethrough),
                  field("ligatures", &S::ligatures), field("fill", &S::fill), field("named", &S::named));
}

constexpr auto fields_of(const TextRun*) {
    return record("TextRun", field("text", &TextRun::text), field("style", &TextRun::style));
}

constexpr auto fields_of(const Paragraph*) {
    return record("Paragraph", field("style", &Paragraph::style), field("runs", &Paragraph::runs));
}

constexpr auto fields_of(const TextObject*) {
    // The frame keeps an object of its own under "frame". Its "type", such as "area", would
    // otherwise meet the "type" that the node's kind puts into the node's object.
    return record("TextObject", field("frame", &TextObject::frame), field("paragraphs", &TextObject::paragraphs),
                  field("vertical", &TextObject::vertical), field("appearance", &TextObject::appearance));
}

constexpr auto fields_of(const Layer*) {
    // `template` is a C++ keyword, so the member carries a trailing underscore while the key does
    // not.
    return record("Layer", field("children", &Layer::children), field("color", &Layer::color),
                  field("template", &Layer::template_));
}

constexpr auto fields_of(const Group*) {
    return record("Group", field("children", &Group::children), field("isolated", &Group::isolated),
                  field("knockout", &Group::knockout));
}

constexpr auto fields_of(const PathObject*) {
    return record("PathObject", field("path", &PathObject::path), field("appearance", &PathObject::appearance),
                  field("fill_rule", &PathObject::fill_rule));
}

constexpr auto fields_of(const ShapeObject*) {
    // The geometry is nested for the same reason as a text's frame: a star node has "type":
    // "shape", and inside "shape" a second "type": "star".
    return record("ShapeObject", field("shape", &ShapeObject::shape), field("appearance", &ShapeObject::appearance));
}

constexpr auto fields_of(const ImageSource::Linked*) {
    return alternative(field("path", &ImageSource::Linked::path), field("cached", &ImageSource::Linked::cached));
}
constexpr auto fields_of(const ImageSource::Embedded*) {
    return alternative(field("asset", &ImageSource::Embedded::asset));
}

constexpr std::array<Alternative, 2> alternatives_of(const ImageSource*) {
    return {{{"Linked", Shown::Record}, {"Embedded", Shown::Record}}};
}

constexpr auto fields_of(const ImageObject*) {
    return record("ImageObject", field("source", &ImageObject::source), field("rect", &ImageObject::rect),
                  field("pixel_width", &ImageObject::pixel_width), field("pixel_height", &ImageObject::pixel_height));
}

constexpr auto fields_of(const ClipGroup*) {
    return record("ClipGroup", field("clip", &ClipGroup::clip), field("children", &ClipGroup::children));
}

constexpr auto fields_of(const Instance*) { return record("Instance", field("symbol", &Instance::symbol)); }

// These names are shorter than some of the records' names: a PathObject is shown as
// `Path(PathObject { ... })` and written with "type": "path", and a ClipGroup gives "clip".
constexpr std::array<Alternative, 8> alternatives_of(const NodeKind*) {
    return {{{"Layer", Shown::Wrapped},
             {"Group", Shown::Wrapped},
             {"Path", Shown::Wrapped},
             {"Shape", Shown::Wrapped},
             {"Text", Shown::Wrapped},
             {"Image", Shown::Wrapped},
             {"Clip", Shown::Wrapped},
             {"Instance", Shown::Wrapped}}};
}

constexpr auto fields_of(const OpacityMask*) {
    return record("OpacityMask", field("node", &OpacityMask::node), field("clip", &OpacityMask::clip),
                  field("invert", &OpacityMask::invert));
}

// The canonical JSON leaves out what a new node holds, and writes the kind's and the kept
// keys into the node's object.
constexpr auto fields_of(const Node*) {
    // The kind's fields land beside the node's own, so no record listed in NodeKind may use "type"
    // or a key given here, such as "name" or "opacity". Output follows this order: "id", the
    // changed properties, the kind's keys, and the kept keys last.
    return record("Node", field("id", &Node::id), unless_default("name", &Node::name),
                  unless_default("note", &Node::note), unless_default("visible", &Node::visible),
                  unless_default("locked", &Node::locked), unless_default("transform", &Node::transform),
                  unless_default("opacity", &Node::opacity), unless_default("blend", &Node::blend),
                  unless_default("mask", &Node::mask), inlined("kind", &Node::kind), inlined("extra", &Node::extra));
}

constexpr auto fields_of(const Artboard*) {
    return record("Artboard", field("name", &Artboard::name), field("rect", &Artboard::rect),
                  field("background", &Artboard::background));
}

constexpr auto fields_of(const Symbol*) {
    return record("Symbol", field("id", &Symbol::id), field("name", &Symbol::name),
                  field("children", &Symbol::children));
}

constexpr auto fields_of(const PatternDef*) {
    return record("PatternDef", field("id", &PatternDef::id), field("name", &PatternDef::name),
                  field("tile", &PatternDef::tile), field("children", &PatternDef::children));
}

constexpr auto fields_of(const Asset*) {
    return record("Asset", field("mime", &Asset::mime), field("data", &Asset::data));
}

// "next_id" is always written, so two documents with equal content but different counters give
// different JSON. The kept keys follow all the known ones in the top-level object.
constexpr auto fields_of(const Document*) {
    return record("Document", field("version", &Document::version), field("artboards", &Document::artboards),
                  field("layers", &Document::layers), field("symbols", &Document::symbols),
                  field("patterns", &Document::patterns), field("assets", &Document::assets),
                  field("next_id", &Document::next_id), inlined("extra", &Document::extra));
}

// A record listed here (not one of the project document's, whose lists these calls may
// also find beside their records).
template <class R>
concept Listed = kIsFields<decltype(fields_of(static_cast<const R*>(nullptr)))>;

// The lists take pointers because a pointer to a record does not convert to a pointer to a union.
// A parameter of type `const AppearanceItem&` would accept a Stroke through the variant's
// converting constructor, and Stroke would then pass as a union itself.
template <class U>
concept Union = requires {
    alternatives_of(static_cast<const U*>(nullptr));
};

// The null pointer just selects the overload. The result is a constant for each record, name
// included, and is evaluated by the compiler.
template <Listed R>
constexpr auto kFields = fields_of(static_cast<const R*>(nullptr));

template <Union U>
constexpr auto kAlternatives = alternatives_of(static_cast<const U*>(nullptr));

}  // namespace model::vector

namespace model {

// Applies to listed records alone, leaving other types to their own FieldList. It passes on the
// entries but not the record's name, which has to be read from kFields.
template <vector::Listed R>
struct FieldList<R> {
    static constexpr auto entries = vector::kFields<R>.entries;
};

}  // namespace model
