#pragma once
// Where the timeline's value graph draws its property: the property of a row the timeline
// lists, its samples over the visible track and the vertical scale that maps its values to
// pixels of the area.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "animation/value_graph.hpp"
#include "animation/values.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/editor.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// The graph's top, pixels from the area's top.
inline constexpr double kGraphTop = 38.0;

// A property the timeline shows a row of, with its value in the current step.
struct GraphedProperty {
    document::PropertyRow row;
    const model::Layer* layer = nullptr;  // valid until the current step changes
    animation::Param param;
};

// The property of `layer` at `path` when the timeline lists its row; none when it does not
// or its value does not read.
std::optional<GraphedProperty> graphed_property(const Editor& editor, std::uint64_t layer, std::string_view path);

// Values shown in the property's unit against pixels: the span the plotted channels sample
// over the visible track, widened by a tenth of its height at both ends.
struct GraphLayout {
    double lo = -1;  // the value at the graph's bottom
    double hi = 1;  // the value at its top
    double factor = 1;  // 100 for values shown in percent
    double height = 254;

    double y_of(double value) const { return kGraphTop + (hi - value * factor) / (hi - lo) * height; }
    double value_at(double y) const { return (hi - (hi - lo) * (y - kGraphTop) / height) / factor; }
};

// What the graph plots of a property over the visible track.
struct ValueGraph {
    std::vector<animation::GraphSample> samples;  // layer times, one sample every 3 px of the track
    std::size_t channels = 0;  // the leading numbers of each sample plotted; none for a colour or a path
    GraphLayout layout;
};

ValueGraph value_graph(const Editor& editor, const GraphedProperty& property);

}  // namespace editor::commands
