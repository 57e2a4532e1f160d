/*
 * Maps shape items, paints and the group transform to their keys with the same fields_of lists
 * that layers use. Lists of items and paints hold values of several kinds, so they go through
 * codecs that look at "type" first, and the lists below cover the keys of one kind each. Fills and
 * strokes share the paint codec, and groups hold items again, which makes the structure recursive.
 * The records in namespace shape are kept apart with their own overloads.
 */
#pragma once
// The field lists of a shape layer's items, of the group transform and of the paints of
// fills and strokes. Every shape record is read in `kShapeStyle`.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "fields/field_list.hpp"
#include "model/enum_names.hpp"
#include "model/read/shape_reader.hpp"
#include "model/shape.hpp"

namespace model {

namespace fields {

// An item list: one object per item, tagged by "type".
struct ItemsCodec {
    // Being declared without a body, this breaks a cycle: a group's field list names ItemsCodec,
    // and items can be groups. The lists have deduced return types, so a list that needed itself
    // to be complete would not compile.
    static ReadStatus read(const Value& v, std::vector<ShapeItem>& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const std::vector<ShapeItem>& items);
};

// The items of a shape layer: past one item over the most a layer holds, counted over
// the layer and its groups, each item is read and dropped.
struct LayerItemsCodec {
    // Keeping one item too many leaves an oversized list still recognisable as oversized. If the
    // most were 3 and the layer had 5 items, 4 would be kept and the fifth read and dropped.
    static ReadStatus read(const Value& v, std::vector<ShapeItem>& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const std::vector<ShapeItem>& items) {
        // The count matters to reading only; the written form is that of any item list.
        ItemsCodec::write(o, key, items);
    }
};

// A paint, tagged by "type": "solid" or "gradient".
struct PaintCodec {
    // Both FillItem and StrokeItem read their paint through this, so a new kind of paint reaches
    // the two together.
    static ReadStatus read(const Value& v, Paint& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const Paint& paint);
};

// An array of number parameters.
struct NumbersCodec {
    // Works on elements and a count, as Bounded is given it for a stroke's dashes. The elements
    // are animated numbers, not records, so no fields_of list is involved.
    static ReadStatus read_first(std::span<const Value> elements, std::vector<AnimNumber>& out, const ReadStyle& style,
                                 std::size_t keep);
    static void write(RecordWriter& o, std::string_view key, const std::vector<AnimNumber>& numbers);
};

}  // namespace fields

constexpr auto fields_of(const SolidPaint*) {
    using namespace fields;
    // The text names the variant Paint::Solid, not the C++ type SolidPaint.
    return record<SolidPaint>("struct variant Paint::Solid", Forms::ObjectOrArray,
                              field("color", &SolidPaint::color, Absence::Required));
}

constexpr auto fields_of(const Stop*) {
    using namespace fields;
    // Neither key has a fallback. In the array form the offset comes first and the color second.
    return record<Stop>("struct Stop", Forms::ObjectOrArray, field("offset", &Stop::offset, Absence::Required),
                        field("color", &Stop::color, Absence::Required));
}

constexpr auto fields_of(const Gradient*) {
    using G = Gradient;
    using namespace fields;
    // Only the kind may be left out. The stops are Required as well as bounded, whereas a stroke's
    // dashes are bounded but optional.
    return record<G>("struct Gradient", Forms::ObjectOrArray,
                     field<Word<kGradientKindNames>>("kind", &G::kind, Absence::Default),
                     field("start", &G::start, Absence::Required), field("end", &G::end, Absence::Required),
                     field<Bounded<limits::kGradientStops>>("stops", &G::stops, Absence::Required));
}

constexpr auto fields_of(const FillItem*) {
    using F = FillItem;
    using namespace fields;
    // A fill needs just its paint; opacity and rule fall back to defaults.
    return record<F>("struct FillItem", Forms::ObjectOrArray, field<PaintCodec>("paint", &F::paint, Absence::Required),
                     field("opacity", &F::opacity, Absence::Default),
                     field<Word<kFillRuleNames>>("rule", &F::rule, Absence::Default));
}

constexpr auto fields_of(const StrokeItem*) {
    using S = StrokeItem;
    using namespace fields;
    // Unlike a fill, a stroke has a second Required key, its width. The join words come from
    // kLineJoinNames, which the Offset item uses too, so a changed word affects both records.
    return record<S>("struct StrokeItem", Forms::ObjectOrArray,
                     field<PaintCodec>("paint", &S::paint, Absence::Required),
                     field("opacity", &S::opacity, Absence::Default), field("width", &S::width, Absence::Required),
                     field<Word<kLineCapNames>>("cap", &S::cap, Absence::Default),
                     field<Word<kLineJoinNames>>("join", &S::join, Absence::Default),
                     field("miter_limit", &S::miter_limit, Absence::Default),
                     unless_default<Bounded<limits::kDashes, NumbersCodec>>("dashes", &S::dashes),
                     field("dash_offset", &S::dash_offset, Absence::Default));
}

// The keys are the shape transform's, which the "transform" effect kind reads too.
constexpr auto fields_of(const ShapeTransform*) {
    using T = ShapeTransform;
    using namespace fields;
    // The indices rely on the order of kShapeTransformKeys: anchor, position, scale, rotation,
    // opacity. Swapping entries 3 and 4 there would put the rotation key's value into opacity and
    // the other way round, with no compile error.
    return record<T>("struct ShapeTransform", Forms::ObjectOrArray,
                     field(kShapeTransformKeys[0], &T::anchor, Absence::Default),
                     field(kShapeTransformKeys[1], &T::position, Absence::Default),
                     field(kShapeTransformKeys[2], &T::scale, Absence::Default),
                     field(kShapeTransformKeys[3], &T::rotation, Absence::Default),
                     field(kShapeTransformKeys[4], &T::opacity, Absence::Default));
}

constexpr auto fields_of(const Group*) {
    using namespace fields;
    // The items use ItemsCodec and not LayerItemsCodec, because the limit is counted over the
    // layer and its groups together, not afresh for each group. No key is Required, so a group may
    // be empty.
    return record<Group>("struct Group", Forms::ObjectOrArray, unless_default("name", &Group::name),
                         field<ItemsCodec>("items", &Group::items, Absence::Default),
                         field<Nested>("transform", &Group::transform, Absence::Default),
                         unless_default("visible", &Group::visible));
}

constexpr auto fields_of(const Repeater*) {
    using R = Repeater;
    using namespace fields;
    // Only the copies are Required. The keys are spelled out here and not taken from
    // kShapeTransformKeys, so a renamed key there does not reach the repeater, which also has a
    // start and an end opacity in place of a single one.
    return record<R>("struct Repeater", Forms::ObjectOrArray, field("copies", &R::copies, Absence::Required),
                     field("offset", &R::offset, Absence::Default), field("anchor", &R::anchor, Absence::Default),
                     field("position", &R::position, Absence::Default), field("scale", &R::scale, Absence::Default),
                     field("rotation", &R::rotation, Absence::Default),
                     field("start_opacity", &R::start_opacity, Absence::Default),
                     field("end_opacity", &R::end_opacity, Absence::Default), unless_default("below", &R::below));
}

namespace shape {

// A template defined before these overloads can find them only by argument-dependent lookup, which
// searches the namespace of the pointed-to type. An overload for a type in namespace shape
// therefore belongs in this namespace.
constexpr auto fields_of(const Rect*) {
    using namespace fields;
    return record<Rect>(
        "struct variant ShapeItem::Rect", Forms::ObjectOrArray, field("position", &Rect::position, Absence::Default),
        field("size", &Rect::size, Absence::Required), field("roundness", &Rect::roundness, Absence::Default));
}

constexpr auto fields_of(const Ellipse*) {
    using namespace fields;
    // As with Rect, the size is Required and the position is not.
    return record<Ellipse>("struct variant ShapeItem::Ellipse", Forms::ObjectOrArray,
                           field("position", &Ellipse::position, Absence::Default),
                           field("size", &Ellipse::size, Absence::Required));
}

constexpr auto fields_of(const Star*) {
    using namespace fields;
    // The points and the outer radius are Required whether or not polygon is set; the list cannot
    // make one key depend on another. In the array form polygon comes first, ahead of the
    // position.
    return record<Star>("struct variant ShapeItem::Star", Forms::ObjectOrArray,
                        unless_default("polygon", &Star::polygon), field("position", &Star::position, Absence::Default),
                        field("points", &Star::points, Absence::Required),
                        field("outer_radius", &Star::outer_radius, Absence::Required),
                        field("inner_radius", &Star::inner_radius, Absence::Default),
                        field("outer_roundness", &Star::outer_roundness, Absence::Default),
                        field("inner_roundness", &Star::inner_roundness, Absence::Default),
                        field("rotation", &Star::rotation, Absence::Default));
}

constexpr auto fields_of(const Path*) {
    using namespace fields;
    // The path has no default, so an item of this kind cannot leave it out.
    return record<Path>("struct variant ShapeItem::Path", Forms::ObjectOrArray,
                        field("path", &Path::path, Absence::Required));
}

// No key is required, so the length text is never shown.
constexpr auto fields_of(const Trim*) {
    using namespace fields;
    return record<Trim>("struct variant ShapeItem::Trim", Forms::ObjectOrArray,
                        field("start", &Trim::start, Absence::Default), field("end", &Trim::end, Absence::Default),
                        field("offset", &Trim::offset, Absence::Default), unless_default("together", &Trim::together));
}

constexpr auto fields_of(const Offset*) {
    using namespace fields;
    // The amount is the only Required key; join and miter_limit carry the same keys as in a
    // stroke.
    return record<Offset>("struct variant ShapeItem::Offset", Forms::ObjectOrArray,
                          field("amount", &Offset::amount, Absence::Required),
                          field<Word<kLineJoinNames>>("join", &Offset::join, Absence::Default),
                          field("miter_limit", &Offset::miter_limit, Absence::Default));
}

constexpr auto fields_of(const Wiggle*) {
    using namespace fields;
    // Only the size is Required; a wiggle without a seed takes the default seed.
    return record<Wiggle>(
        "struct variant ShapeItem::Wiggle", Forms::ObjectOrArray, field("size", &Wiggle::size, Absence::Required),
        field("detail", &Wiggle::detail, Absence::Default), field("speed", &Wiggle::speed, Absence::Default),
        field("seed", &Wiggle::seed, Absence::Default));
}

constexpr auto fields_of(const RoundCorners*) {
    using namespace fields;
    // The single key is Required, so the array form has one element.
    return record<RoundCorners>("struct variant ShapeItem::RoundCorners", Forms::ObjectOrArray,
                                field("radius", &RoundCorners::radius, Absence::Required));
}

}  // namespace shape

}  // namespace model
