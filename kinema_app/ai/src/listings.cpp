/*
 * Turns model objects into the JSON rows that the reading tools send back. Compositions and layers
 * each become one object, with times and rates passed through `rounded` so that the numbers stay
 * short and are always valid JSON. `add_comp_measures` fills a row its caller has begun, which
 * keeps the measures of a composition alike wherever they are listed.
 */
#include "ai/listings.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "animation/animated_ops.hpp"
#include "document/property_rows.hpp"
#include "document/stored_property.hpp"

namespace ai {

namespace json = platform::json;

namespace {

// Indexed by the position of the alternative held in `layer.content`, so the words must stand in
// the order of that variant's alternatives.
constexpr std::string_view kKindWords[] = {"solid", "picture", "video",      "sound",  "composition", "shape",
                                           "text",  "null",    "adjustment", "camera", "light"};

// The paths of the layer's properties that hold keys, in the order of its property rows.
json::Value animated_paths(const model::Layer& layer) {
    json::Value paths = json::Value::array();
    const std::optional<document::LayerForm> form = document::LayerForm::of(layer);
    // A layer that has no form is listed with an empty array, not with null.
    if (!form) return paths;
    for (const document::PropertyRow& row : document::list_layer_properties(layer)) {
        const std::optional<document::StoredProperty> stored = form->read(row.path, row.kind, row.prop);
        if (stored && animation::param_has_keys(stored->first)) (void)paths.push_back(row.path);
    }
    return paths;
}

json::Value layer_row(const model::Layer& layer) {
    json::Value row = json::Value::object(9);
    row["id"] = layer.id;
    row["name"] = layer.name;
    row["kind"] = layer_kind_word(layer);
    row["in"] = rounded(layer.in_point);
    row["out"] = rounded(layer.out_point);
    row["follows"] = layer.parent ? json::Value(*layer.parent) : json::Value();
    row["visible"] = layer.visible;
    row["animated"] = animated_paths(layer);
    const auto* text = std::get_if<model::TextLayer>(&layer.content);
    row["text"] = text ? json::Value(text->text) : json::Value();
    return row;
}

}  // namespace

// Rounds to three decimals, so 1.23456 becomes 1235 / 1000 = 1.235. JSON has no infinity or NaN,
// so those become null. The result is tested again because the multiplication can overflow: 1e306
// is finite, but 1e306 * 1000 is not.
json::Value rounded(double value) {
    if (!std::isfinite(value)) return {};
    const double r = std::round(value * 1000.0) / 1000.0;
    return std::isfinite(r) ? json::Value(r) : json::Value();
}

json::Value frame_rate_value(const model::Rate& rate) {
    // Guards the division; 30000 over 1001 goes on to give 29.97.
    if (rate.den == 0) return 0.0;
    return rounded(static_cast<double>(rate.num) / static_cast<double>(rate.den));
}

std::string_view layer_kind_word(const model::Layer& layer) { return kKindWords[layer.content.index()]; }

void add_comp_measures(json::Value& row, const model::Composition& comp) {
    row["width"] = comp.width;
    row["height"] = comp.height;
    row["fps"] = frame_rate_value(comp.rate);
    row["seconds"] = rounded(comp.duration);
    row["layers"] = static_cast<std::uint64_t>(comp.layers.size());
}

json::Value list_comps_listing(const model::Comps& comps) {
    json::Value rows = json::Value::array(comps.size());
    for (const model::Composition& comp : comps) {
        json::Value row = json::Value::object(7);
        row["id"] = comp.id;
        row["name"] = comp.name;
        add_comp_measures(row, comp);
        (void)rows.push_back(std::move(row));
    }
    return rows;
}

json::Value list_layers_listing(const model::Layers& layers, std::size_t limit) {
    const std::size_t count = std::min(layers.size(), limit);
    json::Value rows = json::Value::array(count);
    // Walks from the back of the stored layers, so a limit cuts off the front ones: five layers
    // with a limit of 3 give indexes 4, 3, 2.
    for (std::size_t i = 0; i < count; ++i) (void)rows.push_back(layer_row(layers[layers.size() - 1 - i]));
    return rows;
}

}  // namespace ai
