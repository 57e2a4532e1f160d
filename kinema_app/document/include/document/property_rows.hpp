#pragma once
// The rows that name a layer's animatable properties for the timeline, the inspectors and
// the commands: each row's path is the text key under which the property is addressed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/values.hpp"
#include "model/shape.hpp"

namespace document {

struct PropertyRow {
    std::string path;  // the context's prefix, "/" and the property's name
    std::string label;
    std::string owner;  // display name of the item the property belongs to
    unsigned parts = 1;  // numbers in one value
    bool open = false;
    animation::Kind kind = animation::Kind::Number;
    std::uint8_t unit = 0;  // display code of the value
    std::uint8_t source = 0;  // which kind of item the row belongs to
};

// Where rows go and what every row of one item shares.
struct PropertyRowContext {
    std::vector<PropertyRow>& rows;
    std::string prefix;
    std::string owner;
    std::uint8_t source = 0;
};

// Appends the row of the property `name` of the context's item.
void push_property_path(PropertyRowContext& context, std::string_view name, std::string_view label,
                        animation::Kind kind, std::uint8_t unit);

// Appends the rows of a fill's or stroke's paint: its colour, or a gradient's start, end
// and the colours of its first eight stops.
void push_paint_paths(const model::Paint& paint, PropertyRowContext& context);

}  // namespace document
