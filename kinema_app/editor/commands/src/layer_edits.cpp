#include "editor/commands/layer_edits.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

constexpr double kTimeTolerance = 1e-6;

bool holds(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool holds(const std::vector<std::uint64_t>& ids, const std::optional<std::uint64_t>& id) {
    return id && holds(ids, *id);
}

// Drops parents and mattes that name a removed layer, and the active camera when it went.
void let_go_of(model::Composition& comp, const std::vector<std::uint64_t>& removed) {
    if (holds(removed, comp.active_camera)) comp.active_camera.reset();
    for (std::size_t i = 0; i < comp.layers.size(); ++i) {
        const model::Layer& layer = comp.layers[i];
        const bool parent_gone = holds(removed, layer.parent);
        const bool matte_gone = layer.matte && holds(removed, layer.matte->layer);
        if (!parent_gone && !matte_gone) continue;
        model::Layer& changed = model::mut(comp.layers, i);
        if (parent_gone) changed.parent.reset();
        if (matte_gone) changed.matte.reset();
    }
}

// Inserts `copy` directly in front of the layer at `at`, with the composition's next id.
std::uint64_t insert_after(model::Composition& comp, std::size_t at, model::Layer copy) {
    copy.id = model::next_id(comp.layers);
    const std::uint64_t id = copy.id;
    comp.layers.insert(comp.layers.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(copy));
    return id;
}

}  // namespace

void delete_selection(Editor& editor, EditorHost& host) {
    const document::Selection selection = live_selection(editor);
    if (!selection.keys.empty()) return delete_selected_keys(editor, host);
    if (!current_session(editor) || selection.layers.empty()) return;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepDelete),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       const std::vector<std::uint64_t>& ids = selection.layers;
                       for (const model::Layer& layer : comp->layers)
                           if (layer.locked && holds(ids, layer.id)) return refuse(Refusal::Locked);
                       std::vector<std::uint64_t> removed;
                       for (std::size_t i = comp->layers.size(); i-- > 0;) {
                           if (!holds(ids, comp->layers[i].id)) continue;
                           removed.push_back(comp->layers[i].id);
                           comp->layers.erase(comp->layers.begin() + static_cast<std::ptrdiff_t>(i));
                       }
                       if (removed.empty()) return refuse(Refusal::Nothing);
                       let_go_of(*comp, removed);
                       return document::Selection{};
                   });
}

void duplicate_layers(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    const std::vector<std::uint64_t> ids = live->selection.layers;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepDuplicate),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       document::Selection copies;
                       for (const std::uint64_t id : ids) {
                           const std::size_t at = model::position_of(comp->layers, id);
                           if (at == comp->layers.size()) continue;
                           model::Layer duplicate = model::clone_layer(comp->layers[at]);
                           duplicate.locked = false;
                           copies.layers.push_back(insert_after(*comp, at, std::move(duplicate)));
                       }
                       if (copies.layers.empty()) return refuse(Refusal::NoLayer);
                       return copies;
                   });
}

void split_layers(Editor& editor, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    const std::vector<std::uint64_t> ids = live->selection.layers;
    const double t = live->playhead;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepSplit),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       document::Selection second_parts;
                       for (const std::uint64_t id : ids) {
                           const std::size_t at = model::position_of(comp->layers, id);
                           if (at == comp->layers.size()) continue;
                           const model::Layer& layer = comp->layers[at];
                           if (layer.locked || !(t > layer.in_point + kTimeTolerance) ||
                               !(t < layer.out_point - kTimeTolerance))
                               continue;
                           model::Layer second = model::clone_layer(layer);
                           second.in_point = t;
                           model::mut(comp->layers, at).out_point = t;
                           second_parts.layers.push_back(insert_after(*comp, at, std::move(second)));
                       }
                       if (second_parts.layers.empty()) return refuse(Refusal::Nothing);
                       return second_parts;
                   });
}

}  // namespace editor::commands
