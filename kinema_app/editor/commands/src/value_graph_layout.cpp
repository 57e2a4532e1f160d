#include "editor/commands/value_graph_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "animation/value_graph.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

constexpr float kGraphMargin = kTimelineRulerHeight + 16.0f;  // ruler above, a gap below
constexpr float kShortestGraph = 40.0f;

double graph_height(const Editor& editor) {
    if (!editor.timeline_bounds) return 254.0;
    const float height = editor.timeline_bounds->size.height - kGraphMargin;
    return height > kShortestGraph ? height : kShortestGraph;  // NaN too
}

// One sample every three pixels of the track, 2 to 2000 of them.
std::size_t graph_samples(float track_width) {
    const double n = std::floor(static_cast<double>(track_width) / 3.0);
    if (!(n > 2.0)) return 2;  // NaN too
    return n < 2000.0 ? static_cast<std::size_t>(n) : 2000;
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

GraphLayout graph_layout(const Editor& editor, const GraphedProperty& property) {
    const document::DocumentSession& session = *document::current_session(editor.documents);
    GraphLayout layout;
    layout.factor = document::display_scale(property.row.unit);
    layout.height = graph_height(editor);
    const double t0 = session.timeline_start - property.layer->start;
    const double t1 = t0 + static_cast<double>(session.timeline_width) / session.timeline_zoom;
    std::optional<double> lo, hi;
    for (const animation::GraphSample& sample :
         animation::param_graph(property.param, graph_samples(session.timeline_width), t0, t1)) {
        if (sample.values.empty() || !std::isfinite(sample.values[0])) continue;
        const double v = sample.values[0] * layout.factor;
        lo = lo ? std::min(*lo, v) : v;
        hi = hi ? std::max(*hi, v) : v;
    }
    double bottom = lo.value_or(0.0), top = hi.value_or(0.0);
    if (!(bottom < top)) {
        bottom -= 1.0;
        top += 1.0;
    }
    const double margin = 0.1 * (top - bottom);
    layout.lo = bottom - margin;
    layout.hi = top + margin;
    return layout;
}

}  // namespace editor::commands
