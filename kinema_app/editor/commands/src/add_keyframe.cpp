/*
 * Adds a key at the playhead to the selected layers, all in one edit. The playhead and the
 * interpolation are read first; the edit then visits the selected layers in a copy of the project,
 * takes each layer's start off the playhead and edits a form of its properties. A layer receives
 * its form back once all its keys are in, and the first refusal, on whichever layer, refuses the
 * edit as a whole.
 */
#include <algorithm>
#include <optional>

#include "animation/animated_ops.hpp"
#include "animation/key_ops.hpp"
#include "document/editable_layer.hpp"
#include "document/property_rows.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/new_key_settings.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

constexpr std::string_view kPosition = "/transform/position";

// A key at layer time t on every property of the layer that has keys; the first key of
// the position when none has, and Nothing when the layer has no position row either.
Refusal add_keys(model::Layer& layer, animation::Interp code, double t) {
    // The keys go into this form while the layer itself stays as it was, so the rows listed from
    // the layer remain a true description during the loop.
    std::optional<document::LayerForm> form = document::LayerForm::of(layer);
    if (!form) return Refusal::Nothing;
    const std::vector<document::PropertyRow> rows = document::list_layer_properties(layer);
    const auto add_key = [&](const document::PropertyRow& row) {
        const bool spatial = spatial_path(row.path);
        return form->edit(row.path, row.kind, row.prop,
                          [&](animation::Param& param, std::optional<animation::Expression>&) {
                              return animation::param_key_ops(param)->add_key(code, spatial, t);
                          });
    };
    bool animated = false;
    for (const document::PropertyRow& row : rows) {
        const auto value = form->read(row.path, row.kind);
        // A property without keys is passed over: a layer with keys on its opacity alone gets one
        // new key there, and its position stays constant.
        if (!value || !animation::param_has_keys(value->first)) continue;
        animated = true;
        const Refusal added = add_key(row);
        if (added != Refusal::Done) return added;
    }
    // Reached with no key added yet, so the position is the one property that can start the
    // animation here.
    if (!animated) {
        const auto position = std::find_if(rows.begin(), rows.end(),
                                           [](const document::PropertyRow& row) { return row.path == kPosition; });
        if (position == rows.end()) return Refusal::Nothing;
        const Refusal added = add_key(*position);
        if (added != Refusal::Done) return added;
    }
    // Until this call the layer is unchanged; the early returns above therefore leave it without
    // half of its keys. The form is moved from and cannot be used afterwards.
    return std::move(*form).read_back(layer);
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
                     const document::EditableLayer found =
                         document::find_editable_layer(copy.comps, s.comp_in_view, id);
                     if (!found.layer) return refuse(found.refusal);
                     // Keys are stored in layer time: with the playhead at 5 s and a layer
                     // starting at 2 s, the key lands at 3 s.
                     const Refusal added = add_keys(*found.layer, code, playhead - found.layer->start);
                     if (added != Refusal::Done) return refuse(added);
                 }
                 return document::clone_selection(s.selection);
             });
    document::advance_tour(editor.documents, host, "animate");
}

}  // namespace editor::commands
