/*
 * Pastes the clipboard into the current session as one edit, by one of two routes. Copied layers
 * are cloned, given new ids and put on top of the composition in view, after the compositions and
 * files they draw from have been brought in where needed. Copied keys are written to each selected
 * layer that has the matching property, shifted so that the earliest copied key falls on the
 * playhead. The clipboard is only read, so the same contents can be pasted again.
 */
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "animation/key_ops.hpp"
#include "document/ops/comp_reaches.hpp"
#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/clipboard.hpp"
#include "editor/commands/each_layer.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/new_key_settings.hpp"
#include "editor/commands/project_import.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

namespace {

// True when every composition and file of `dependencies` stands unchanged in `project`
// under its id, so that copied layers may keep naming them.
bool still_there(const model::Project& project, const model::Project& dependencies) {
    // An id alone is not enough: the record under it must also be equal, since it may have been
    // edited after the copy.
    const auto same = [](const auto& list, const auto& record) {
        const std::size_t i = model::position_of(list, record.id);
        return i != list.size() && list[i] == record;
    };
    return std::all_of(dependencies.comps.begin(), dependencies.comps.end(),
                       [&](const model::Composition& comp) { return same(project.comps, comp); }) &&
           std::all_of(dependencies.assets.begin(), dependencies.assets.end(),
                       [&](const model::Asset& asset) { return same(project.assets, asset); });
}

// Appends copies of what `layers` draw from to `copy` under new ids and points the
// layers at them.
Refusal bring_in(model::Project& copy, const model::Project& dependencies, std::vector<model::Layer>& layers) {
    // The merge gets a clone because the clipboard keeps its own dependencies for the next paste.
    // It has to come first, as its offsets say how far the layers' references must move.
    const tl::expected<IdOffsets, Refusal> offsets = merge_imported_project(copy, model::clone_project(dependencies));
    if (!offsets) return offsets.error();
    for (model::Layer& layer : layers) {
        const Refusal moved = shift_references(layer, *offsets);
        if (moved != Refusal::Done) return moved;
    }
    return Refusal::Done;
}

// Appends `layers` on top of `comp` under consecutive new ids and answers those ids. A
// parent or matte names the new copy of its layer when that was pasted too, and is
// dropped otherwise.
std::vector<std::uint64_t> append_layers(model::Composition& comp, std::vector<model::Layer> layers) {
    // All new ids are handed out before anything is relinked, because a parent or matte may come
    // later in the list. With 10 as the next id, layers 4 and 7 become 10 and 11; a parent of 4 on
    // layer 7 turns into 10, while a parent of 2 that was not pasted is cleared.
    std::map<std::uint64_t, std::uint64_t> new_ids;
    std::vector<std::uint64_t> ids;
    std::uint64_t next = model::next_id(comp.layers);
    for (const model::Layer& layer : layers) {
        ids.push_back(next);
        new_ids.emplace(layer.id, next++);
    }
    const auto relinked = [&](std::uint64_t old) -> std::optional<std::uint64_t> {
        if (const auto it = new_ids.find(old); it != new_ids.end()) return it->second;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < layers.size(); ++i) {
        model::Layer& layer = layers[i];
        layer.id = ids[i];
        if (layer.parent) layer.parent = relinked(*layer.parent);
        if (layer.matte) {
            const std::optional<std::uint64_t> matte = relinked(layer.matte->layer);
            if (matte) layer.matte->layer = *matte;
            else layer.matte.reset();
        }
    }
    for (model::Layer& layer : layers) comp.layers.push_back(std::move(layer));
    return ids;
}

Change paste_layers(model::Project& copy, const document::DocumentSession& session, const CopiedLayers& clip) {
    std::vector<model::Layer> layers;
    for (const model::Layer& layer : clip.layers) layers.push_back(model::clone_layer(layer));
    // Layers keep their references only in the session they were copied from and with everything
    // they draw from unchanged. In another session the same ids may name other records.
    const bool home = session.session_number == clip.source_session && still_there(copy, clip.dependencies);
    if (!home) {
        const Refusal brought = bring_in(copy, clip.dependencies, layers);
        if (brought != Refusal::Done) return refuse(brought);
    }
    // Looked up only after bring_in, which can append compositions to the copy and so move the one
    // in view in memory.
    model::Composition* view = comp_in_view(copy, session);
    if (!view) return refuse(Refusal::NoComp);
    for (const model::Layer& layer : layers) {
        const auto* nested = std::get_if<model::content::Precomp>(&layer.content);
        if (!nested) continue;
        // A nested composition that leads back to the one in view would draw itself without end.
        // The test needs the ids as they stand after bring_in, and covers all layers before the
        // first is added.
        const Refusal fits = document::comp_loop_refusal(copy.comps, session.comp_in_view, nested->comp);
        if (fits != Refusal::Done) return refuse(fits);
    }
    document::Selection pasted;
    // The new layers become the selection.
    pasted.layers = append_layers(*view, std::move(layers));
    return pasted;
}

// Pastes every clip whose property the layer has, moved by `offset`; the layer is written
// once, after all of them.
Refusal paste_onto(model::Layer& layer, const CopiedKeys& clip, double offset) {
    const std::vector<document::PropertyRow> rows = document::list_layer_properties(layer);
    std::optional<document::LayerForm> form;
    for (const KeyClip& entry : clip.entries) {
        // Path, kind and property must all match. Clips the layer has no row for are skipped, so
        // keys copied from one sort of layer can be pasted partly onto another.
        const bool has_row = std::any_of(rows.begin(), rows.end(),
                                         [&](const document::PropertyRow& row) {
            return row.path == entry.path && row.kind == entry.kind && row.prop == entry.prop;
        });
        if (!has_row) continue;
        // Made at the first matching clip, so a layer that matches none is neither converted nor
        // written back and counts as done.
        if (!form) form = document::LayerForm::of(layer);
        if (!form) return Refusal::Nothing;
        const bool spatial = spatial_path(entry.path);
        const Refusal done = form->edit(
            entry.path, entry.kind, entry.prop, [&](animation::Param& param, std::optional<animation::Expression>&) {
                return animation::param_key_ops(param)->paste_keys(entry.keys, spatial, offset);
            });
        if (done != Refusal::Done) return done;
    }
    if (!form) return Refusal::Done;
    // The edits so far were made on the form; this is the step that carries them into the layer.
    return std::move(*form).read_back(layer);
}

Change paste_keys(model::Project& copy, const document::DocumentSession& session, const CopiedKeys& clip) {
    const Refusal pasted =
        change_each_layer(copy, session.comp_in_view, session.selection.layers, [&](model::Layer& layer) {
            // Key times are layer times, so the offset differs per layer. With the playhead at 5,
            // a layer start of 2 and an earliest key at 1, the offset is 2: that key lands at 3 in
            // the layer, which is 5 in the composition, and one at 1.5 lands at 3.5.
            return paste_onto(layer, clip, session.playhead - layer.start - clip.earliest);
        });
    if (pasted != Refusal::Done) return refuse(pasted);
    return document::clone_selection(session.selection);
}

}  // namespace

void paste_from_clipboard(Editor& editor, EditorHost& host) {
    if (!editor.clipboard) return;
    if (const auto* layers = std::get_if<CopiedLayers>(&*editor.clipboard)) {
        // The callback reads the clipboard through a pointer, so the clipboard must not be
        // replaced while the edit runs.
        run_edit(
            editor, host, ui_text(model::UiRow::StepPaste),
            [&](model::Project& copy, const document::DocumentSession& s) { return paste_layers(copy, s, *layers); });
        return;
    }
    const auto& keys = std::get<CopiedKeys>(*editor.clipboard);
    const document::DocumentSession* session = current_session(editor);
    // Keys need a layer to go to, whereas pasted layers need no selection.
    if (!session || session->selection.layers.empty()) {
        show_text_toast(host, model::UiRow::SelectALayerFirst);
        return;
    }
    run_edit(editor, host, ui_text(model::UiRow::StepPasteKeyframes),
             [&](model::Project& copy, const document::DocumentSession& s) { return paste_keys(copy, s, keys); });
}

}  // namespace editor::commands
