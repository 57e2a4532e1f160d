#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "document/editable_layer.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/layer_property.hpp"
#include "editor/commands/property_rows.hpp"
#include "model/ui_strings.hpp"
#include "editor/commands/new_key_settings.hpp"

namespace editor::commands {

namespace {

// A key at layer time t on every property of the layer that has keys; the first key of
// the position when none has.
Refusal add_keys(model::Layer& layer, animation::Interp code, double t) {
    bool animated = false;
    for (const document::PropertyRow& row : list_layer_properties(layer)) {
        const auto value = read_layer_property(layer, row.path, row.kind);
        if (!value || !animation::param_has_keys(value->first)) continue;
        animated = true;
        const Refusal added = edit_layer_property(layer, row.path, row.kind, row.prop, [&](animation::Param& param) {
            return animation::param_key_ops(param)->add_key(code, spatial_path(row.path), t);
        });
        if (added != Refusal::Done) return added;
    }
    if (animated) return Refusal::Done;
    return edit_layer_property(layer, "/transform/position", animation::Kind::Vec3, true,
                               [&](animation::Param& param) {
                                   return animation::param_key_ops(param)->add_key(code, true, t);
                               });
}

}  // namespace

void add_keyframe(Editor& editor, EditorHost& host) {
    const document::DocumentSession* session = current_session(editor);
    if (!session || session->selection.layers.empty()) {
        show_text_toast(host, model::UiRow::SelectALayerFirst);
        return;
    }
    const double playhead = session->playhead;
    const animation::Interp code = new_key_interp(host.default_ease());
    run_edit(editor, host, ui_text(model::UiRow::StepKeyframe),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 for (const std::uint64_t id : s.selection.layers) {
                     const document::EditableLayer found = document::find_editable_layer(copy.comps, s.comp_in_view, id);
                     if (!found.layer) return refuse(found.refusal);
                     const Refusal added = add_keys(*found.layer, code, playhead - found.layer->start);
                     if (added != Refusal::Done) return refuse(added);
                 }
                 return document::clone_selection(s.selection);
             });
    document::advance_tour(editor.documents, host, "animate");
}

}  // namespace editor::commands
