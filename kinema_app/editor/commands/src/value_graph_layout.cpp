#include "editor/commands/value_graph_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "animation/value_graph.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

constexpr float kGraphMargin = kTimelineRulerHeight + 16.0f;  // ruler above, a gap below
constexpr float kShortestGraph = 40.0f;
// The range holds values up to this size, so that its padding and the pixels of the values
// in it stay finite.
constexpr double kLargestRange = 1e300;

double graph_height(float area_height) {
    const float height = area_height - kGraphMargin;
    return height > kShortestGraph ? height : kShortestGraph;  // NaN too
}

// One sample every three pixels of the track, 2 to 2000 of them.
std::size_t graph_samples(float track_width) {
    const double n = std::floor(static_cast<double>(track_width) / 3.0);
    if (!(n > 2.0)) return 2;  // NaN too
    return n < 2000.0 ? static_cast<std::size_t>(n) : 2000;
}

bool plotted(animation::Kind kind) { return kind != animation::Kind::Color && kind != animation::Kind::Path; }

// The span of the leading `channels` numbers of the samples, shown in units of `factor` and
// padded by a tenth; numbers that are not finite count for nothing.
void fit_range(GraphLayout& layout, const std::vector<animation::GraphSample>& samples, std::size_t channels) {
    std::optional<double> lo, hi;
    for (const animation::GraphSample& sample : samples) {
        const std::size_t count = std::min(channels, sample.values.size());
        for (std::size_t j = 0; j < count; ++j) {
            const double v = sample.values[j] * layout.factor;
            if (!std::isfinite(v)) continue;
            lo = lo ? std::min(*lo, v) : v;
            hi = hi ? std::max(*hi, v) : v;
        }
    }
    double bottom = std::clamp(lo.value_or(0.0), -kLargestRange, kLargestRange);
    double top = std::clamp(hi.value_or(0.0), -kLargestRange, kLargestRange);
    if (!(bottom < top)) {
        bottom -= 1.0;
        top += 1.0;
    }
    if (!(bottom < top)) {  // a constant so large that 1 vanishes beside it
        const double spread = std::abs(top) * 1e-6;
        bottom -= spread;
        top += spread;
    }
    const double margin = 0.1 * (top - bottom);
    layout.lo = bottom - margin;
    layout.hi = top + margin;
}

}  // namespace

std::optional<GraphedProperty> graphed_property(const Editor& editor, std::uint64_t layer, std::string_view path) {
    const model::Layer* found = layer_in_view(editor, layer);
    if (!found) return std::nullopt;
    std::optional<document::PropertyRow> row = timeline_property_row(editor, *found, path);
    if (!row) return std::nullopt;
    auto stored = document::read_layer_property(*found, path, row->kind);
    if (!stored) return std::nullopt;
    return GraphedProperty{std::move(*row), found, std::move(stored->first)};
}

ValueGraph value_graph(const Editor& editor, const GraphedProperty& property) {
    ValueGraph graph;
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session || !plotted(animation::param_kind(property.param))) return graph;
    const gui::Size area = timeline_track_area(editor);
    graph.layout.factor = document::display_scale(property.row.unit);
    graph.layout.height = graph_height(area.height);
    const double t0 = session->timeline_start - property.layer->start;
    const double t1 = t0 + static_cast<double>(area.width) / session->timeline_zoom;
    graph.samples = animation::param_graph(property.param, graph_samples(area.width), t0, t1);
    if (!graph.samples.empty())
        graph.channels = document::shown_channels(graph.samples.front().values.size(), property.row.dims);
    fit_range(graph.layout, graph.samples, graph.channels);
    return graph;
}

}  // namespace editor::commands
