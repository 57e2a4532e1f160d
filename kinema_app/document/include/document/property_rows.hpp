#pragma once
// The rows that name a layer's animatable properties for the timeline, the inspectors and
// the commands: each row's path is the text key under which the property is addressed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animation/values.hpp"
#include "model/effects/catalogue_row.hpp"
#include "model/layer.hpp"
#include "model/shape.hpp"

namespace document {

// The unit a value is shown in: the effect parameters' units, `Plain` showing none.
using ValueUnit = model::ParamUnit;

// Percent values are shown, and typed, a hundred times the stored value; others as stored.
inline double display_scale(ValueUnit unit) { return unit == ValueUnit::Percent ? 100.0 : 1.0; }

// How many of `count` numbers of a value are shown for a row of `dims` components: the
// leading ones, at least one.
inline std::size_t shown_channels(std::size_t count, unsigned dims) {
    return std::min<std::size_t>(count, std::max(dims, 1u));
}

// The part of the layer a row belongs to.
enum class PropertySection : std::uint8_t {
    Transform = 0,
    Time = 1,
    Source = 2,  // solid, sound, camera and light contents
    Text = 3,
    Shapes = 4,
    Masks = 5,
    Effects = 6,
};

struct PropertyRow {
    std::string path;  // JSON Pointer of the property in the layer's JSON form
    std::string label;
    std::optional<std::string> group;  // the mask, animator, shape item or effect; none for the layer's own
    unsigned dims = 1;  // value components the views show
    bool prop = false;  // the value is a property object that may carry an expression
    animation::Kind kind = animation::Kind::Number;
    ValueUnit unit = ValueUnit::Px;
    PropertySection section = PropertySection::Transform;
};

// Where rows go and what every row of one item shares.
struct PropertyRowContext {
    std::vector<PropertyRow>& rows;
    std::string prefix;
    std::optional<std::string> group;
    PropertySection section = PropertySection::Transform;
};

// Appends the row of the property `name` of the context's item, a plain value.
void push_property_path(PropertyRowContext& context, std::string_view name, std::string_view label,
                        animation::Kind kind, ValueUnit unit);

// Appends the rows of a fill's or stroke's paint: its colour, or a gradient's start, end
// and the colours of its first eight stops.
void push_paint_paths(const model::Paint& paint, PropertyRowContext& context);

// The property table of a layer: one row per animatable property it has right now.
// Transform and time rows, source rows by content, text and animator rows, shape rows,
// mask rows, then the rows of every catalogued effect. Labels in the UI language in force.
std::vector<PropertyRow> list_layer_properties(const model::Layer& layer);

// Appends the rows of the shape items whose JSON array sits at `prefix`, groups' children
// after the group's own rows.
void list_shape_item_properties(const std::vector<model::ShapeItem>& items, std::string_view prefix,
                                std::vector<PropertyRow>& rows);

}  // namespace document
