/*
 * Moves the playhead to the nearest key before or after it, among the selected layers or, with
 * none selected, all layers of the composition in view. One pass over the keys keeps the closest
 * candidate so far, so neither layers nor keys have to be sorted. Without a candidate the playhead
 * stays where it is.
 */
#include <algorithm>
#include <optional>

#include "animation/animated_ops.hpp"
#include "document/property_rows.hpp"
#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/frame_steps.hpp"
#include "editor/commands/key_commands.hpp"

namespace editor::commands {

void go_to_adjacent_key(Editor& editor, EditorHost& host, bool forward) {
    const document::DocumentSession* session = current_session(editor);
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!session || !comp) return;
    const double half_frame = 0.5 * playhead_step(editor);
    const double playhead = session->playhead;
    const std::vector<std::uint64_t>& selected = session->selection.layers;

    std::optional<double> found;
    for (const model::Layer& layer : comp->layers) {
        if (!selected.empty() && std::find(selected.begin(), selected.end(), layer.id) == selected.end()) continue;
        const std::optional<document::LayerForm> form = document::LayerForm::of(layer);
        if (!form) continue;
        for (const document::PropertyRow& row : document::list_layer_properties(layer)) {
            const auto value = form->read(row.path, row.kind);
            if (!value) continue;
            for (const double key : animation::param_key_times(value->first)) {
                const double t = key + layer.start;
                // The margin of half a step keeps the search from stopping at the key the playhead
                // already stands on: with steps of 0.04 s and the playhead at 1 s, going forward
                // accepts keys later than 1.02 s.
                const bool beyond = forward ? t > playhead + half_frame : t < playhead - half_frame;
                if (beyond && (!found || (forward ? t < *found : t > *found))) found = t;
            }
        }
    }
    if (found) document::set_playhead(editor.documents, host, *found);
}

}  // namespace editor::commands
