#pragma once
// The key times of a layer's transform properties, one after another, for the layer's
// line of the timeline: row by row in the order of the rows, within a row in key order.
// Times are neither sorted nor merged; a row that does not read gives none.

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "model/layer.hpp"

namespace editor::commands {

class LayerKeyTimes {
public:
    // Takes over the rows, as `list_layer_properties` builds them for `layer`.
    LayerKeyTimes(const model::Layer& layer, std::vector<document::PropertyRow> rows);

    // The next key time, or nothing at the end.
    std::optional<double> next();

private:
    std::optional<document::LayerForm> form_;  // the layer's form, written once; none when it does not write
    std::deque<document::PropertyRow> rows_;  // those not yet read; each goes as it is read
    std::vector<double> times_;  // of the row read last
    std::size_t yielded_ = 0;
};

LayerKeyTimes layer_key_times(const model::Layer& layer, std::vector<document::PropertyRow> rows);

}  // namespace editor::commands
