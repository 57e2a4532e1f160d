#pragma once
// The stored properties behind the timeline's property rows, read through one JSON form
// per layer: a layer's rows come one after another, so each layer is written once a frame.

#include <cstdint>
#include <optional>

#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "model/layer.hpp"

namespace editor::views {

class LayerForms {
public:
    // The property of `row` as `layer` holds it; none when the layer does not write or the
    // property does not read.
    std::optional<document::StoredProperty> read(const model::Layer& layer, const document::PropertyRow& row);

private:
    std::optional<document::LayerForm> form_;
    std::optional<std::uint64_t> layer_;  // whose form `form_` is
};

}  // namespace editor::views
