#include <algorithm>
#include <cmath>
#include <optional>

#include "animation/animated_ops.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_time.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/layer_property.hpp"
#include "editor/commands/property_rows.hpp"
#include "model/edit_access.hpp"
#include "render/timing.hpp"

namespace editor::commands {

void go_to_adjacent_key(Editor& editor, EditorHost& host, bool forward) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    const model::Project& project = document::current_project(*session);
    const std::size_t c = model::position_of(project.comps, session->comp_in_view);
    if (c == project.comps.size()) return;
    const model::Composition& comp = project.comps[c];
    const double half_frame = 0.5 / std::max(render::frames_per_second(comp.rate), 1.0);
    const double playhead = session->playhead;
    const std::vector<std::uint64_t>& selected = session->selection.layers;

    std::optional<double> found;
    for (const model::Layer& layer : comp.layers) {
        if (!selected.empty() && std::find(selected.begin(), selected.end(), layer.id) == selected.end()) continue;
        for (const document::PropertyRow& row : list_layer_properties(layer)) {
            const auto value = read_layer_property(layer, row.path, row.kind);
            if (!value) continue;
            for (const double key : animation::param_key_times(value->first)) {
                const double t = key + layer.start;
                const bool beyond = forward ? t > playhead + half_frame : t < playhead - half_frame;
                if (beyond && (!found || (forward ? t < *found : t > *found))) found = t;
            }
        }
    }
    if (found) document::set_playhead(editor.documents, host, *found);
}

}  // namespace editor::commands
