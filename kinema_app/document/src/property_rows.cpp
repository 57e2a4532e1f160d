/*
 * Lists the animatable properties of a paint as rows appended to the caller's context. The kind of
 * paint decides which paths are listed, and each path goes through one function that joins it to
 * the context's prefix and copies in the group and section in force. Rows therefore come out in
 * the order of the calls.
 */
#include "document/property_rows.hpp"

#include <algorithm>
#include <cstddef>
#include <variant>

#include <fmt/format.h>

#include "model/ui_strings.hpp"

namespace document {
namespace {

using model::UiRow;

// The label of a paint row in the UI language in force.
std::string_view label_of(UiRow row) { return model::ui_strings().text(row); }

// Gradients list rows for at most this many stops.
constexpr std::size_t kListedStops = 8;

// Components of a value of `kind`: 2, 3 or 4 for vectors and colours, else 1.
unsigned dims_of(animation::Kind kind) {
    // A kind without a case here counts as one component, so a new vector kind needs its own.
    switch (kind) {
        case animation::Kind::Vec2: return 2;
        case animation::Kind::Vec3: return 3;
        case animation::Kind::Color: return 4;
        default: return 1;
    }
}

}  // namespace

void push_property_path(PropertyRowContext& context, std::string_view name, std::string_view label,
                        animation::Kind kind, ValueUnit unit) {
    PropertyRow row;
    // With the prefix "fill", the name "paint/color" becomes "fill/paint/color".
    row.path = fmt::format("{}/{}", context.prefix, name);
    row.label = label;
    row.group = context.group;
    row.dims = dims_of(kind);
    row.kind = kind;
    row.unit = unit;
    row.section = context.section;
    context.rows.push_back(std::move(row));
}

void push_paint_paths(const model::Paint& paint, PropertyRowContext& context) {
    const auto* gradient = std::get_if<model::Gradient>(&paint);
    // Any paint but a gradient gets the single colour row.
    if (!gradient) {
        push_property_path(context, "paint/color", label_of(UiRow::PaintColour), animation::Kind::Color,
                           ValueUnit::Plain);
        return;
    }
    push_property_path(context, "paint/start", label_of(UiRow::PaintGradientStart), animation::Kind::Vec2,
                       ValueUnit::Px);
    push_property_path(context, "paint/end", label_of(UiRow::PaintGradientEnd), animation::Kind::Vec2, ValueUnit::Px);
    // A gradient of 3 stops lists 3 rows and one of 12 lists 8; the rest get no row.
    const std::size_t listed = std::min(gradient->stops.size(), kListedStops);
    for (std::size_t i = 0; i < listed; ++i) {
        // Stops after the first share one label, so only the index in the path tells them apart.
        push_property_path(context, fmt::format("paint/stops/{}/color", i),
                           label_of(i == 0 ? UiRow::PaintFirstColour : UiRow::PaintNextColour), animation::Kind::Color,
                           ValueUnit::Plain);
    }
}

}  // namespace document
