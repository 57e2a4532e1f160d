/*
 * Fills the editor's clipboard from the current session's selection. Selected keys take
 * precedence: if there are any, keyframe clips are copied and the selected layers are ignored;
 * otherwise whole layers are cloned together with what they draw from. Either way the result owns
 * its data, and the clipboard is replaced only once a copy has produced something, so a failed
 * copy leaves the earlier contents in place.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "animation/key_ops.hpp"
#include "document/history/edit_history.hpp"
#include "document/selected_key_groups.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/clipboard.hpp"
#include "editor/commands/project_import.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

// The keys of each group's property, one clip per group that has any; each layer's form
// is written once.
std::optional<Clipboard> copy_keys(const model::Project& project, const document::DocumentSession& session,
                                   const std::vector<document::SelectedKey>& keys) {
    CopiedKeys copied;
    // Starts at infinity so that the first real time replaces it; keys at 2.0 and 0.5 leave 0.5.
    // Pasting lines this time up with the playhead. It covers the whole selection, including keys
    // whose group is skipped below.
    copied.earliest = std::numeric_limits<double>::infinity();
    for (const document::SelectedKey& key : keys) {
        if (!std::isnan(key.time)) copied.earliest = std::min(copied.earliest, key.time);
    }
    const std::size_t c = model::position_of(project.comps, session.comp_in_view);
    if (c == project.comps.size()) return std::nullopt;
    const model::Layers& layers = project.comps[c].layers;
    std::map<std::uint64_t, std::optional<document::LayerForm>> forms;
    for (const document::KeyGroup& group : document::group_selected_keys(project.comps, session.comp_in_view, keys)) {
        auto form = forms.find(group.layer);
        if (form == forms.end()) {
            const std::size_t l = model::position_of(layers, group.layer);
            if (l == layers.size()) continue;
            // A layer that has no form is stored as an empty entry, so its further groups skip it
            // without trying again.
            form = forms.emplace(group.layer, document::LayerForm::of(layers[l])).first;
        }
        if (!form->second) continue;
        std::optional<document::StoredProperty> stored = form->second->read(group.path, group.kind);
        if (!stored) continue;
        auto clipped = animation::param_key_ops(stored->first)->copy_keys(group.times);
        // A group without a readable property or without keys is left out, and the other groups
        // are still copied.
        if (!clipped || clipped->empty()) continue;
        copied.entries.push_back(KeyClip{group.path, group.prop, group.kind, std::move(*clipped)});
    }
    if (copied.entries.empty()) return std::nullopt;
    return copied;
}

// The selected layers of the composition in view, bottom to top, with what they draw from.
std::optional<Clipboard> copy_layers(const model::Project& project, const document::DocumentSession& session,
                                     const std::vector<std::uint64_t>& ids) {
    const std::size_t c = model::position_of(project.comps, session.comp_in_view);
    if (c == project.comps.size()) return std::nullopt;
    const std::set<std::uint64_t> selected(ids.begin(), ids.end());
    CopiedLayers copied;
    // Walking the composition rather than the ids keeps the stacking order whatever order the
    // layers were selected in, and passes over ids that are no longer there.
    for (const model::Layer& layer : project.comps[c].layers) {
        if (selected.contains(layer.id))
            copied.layers.push_back(model::clone_layer(layer));
    }
    if (copied.layers.empty()) return std::nullopt;
    copied.dependencies = gather_layer_dependencies(project, copied.layers);
    // Lets a paste tell whether it lands in the session the layers came from, where their
    // references may still hold.
    copied.source_session = session.session_number;
    return copied;
}

}  // namespace

void copy_to_clipboard(Editor& editor, EditorHost&) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    const document::Selection& selection = session->selection;
    const model::Project& project = document::current_project(*session);
    std::optional<Clipboard> copied = selection.keys.empty() ? copy_layers(project, *session, selection.layers)
                                                             : copy_keys(project, *session, selection.keys);
    // An empty result must not reach the clipboard, or it would wipe what was copied before.
    if (copied) editor.clipboard = std::move(*copied);
}

}  // namespace editor::commands
