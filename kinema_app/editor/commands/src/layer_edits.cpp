/*
 * Deletes, duplicates and splits the selected layers, each as one edit on a copy of the project.
 * Duplicate and split share insert_copies, which collects the new layers first and then has
 * insert_after number them, append them and move them into place in a single rearrangement. The
 * selection that comes back names the new layers, or nothing after a deletion. Selected ids are
 * turned into positions inside the edit, against the copy.
 */
#include "editor/commands/layer_edits.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "editor/commands/removed_layers.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

// Smallest distance a split must keep from either end of a layer, so that neither part comes out
// empty.
constexpr double kTimeTolerance = 1e-6;

// Where each layer stands, by id.
std::unordered_map<std::uint64_t, std::size_t> positions(const model::Layers& layers) {
    std::unordered_map<std::uint64_t, std::size_t> at;
    for (std::size_t i = 0; i < layers.size(); ++i) at.emplace(layers[i].id, i);
    return at;
}

// A new layer and the place of the layer it goes directly in front of.
struct Inserted {
    std::size_t after;
    model::Layer layer;
};

// Inserts the layers in the order given, with ids counting up from the composition's next
// id; a later one in front of the same layer stands nearer to it. Answers their ids.
std::vector<std::uint64_t> insert_after(model::Composition& comp, std::vector<Inserted> added) {
    // n is the count before anything is added: places below n are existing layers, those from n on
    // are new ones.
    const std::size_t n = comp.layers.size();
    std::vector<std::vector<std::size_t>> in_front(n);  // the new layers' places, per layer
    std::vector<std::uint64_t> ids;
    std::uint64_t id = model::next_id(comp.layers);
    for (Inserted& one : added) {
        one.layer.id = id++;
        ids.push_back(one.layer.id);
        in_front[one.after].push_back(comp.layers.size());
        comp.layers.push_back(std::move(one.layer));
    }
    std::vector<std::size_t> order;
    for (std::size_t p = 0; p < n; ++p) {
        order.push_back(p);
        // Reversed so that the last one added lands next to its layer. With layers A B and then X
        // and Y both in front of A, the list is A B X Y, the order {0, 3, 2, 1} and the result A Y
        // X B.
        order.insert(order.end(), in_front[p].rbegin(), in_front[p].rend());
    }
    arrange_layers(comp.layers, order);
    return ids;
}

// For each of `ids`, in order, that names a layer of `comp`, `copy_of(position)` may answer
// a copy of it; the copies go directly in front of the layers they copy, under new ids,
// and the selection answered holds them in the order made.
template <class CopyOf>
document::Selection insert_copies(model::Composition& comp, const std::vector<std::uint64_t>& ids, CopyOf copy_of) {
    // These positions stay right because nothing is inserted until every copy has been made;
    // copy_of may change a layer in place but must not add, remove or move any.
    const auto at = positions(comp.layers);
    std::vector<Inserted> added;
    for (const std::uint64_t id : ids) {
        const auto found = at.find(id);
        // An id that names no layer here is skipped, not refused.
        if (found == at.end()) continue;
        std::optional<model::Layer> copy = copy_of(found->second);
        if (copy) added.push_back({found->second, std::move(*copy)});
    }
    document::Selection copies;
    copies.layers = insert_after(comp, std::move(added));
    return copies;
}

}  // namespace

void delete_selection(Editor& editor, EditorHost& host) {
    const document::Selection selection = live_selection(editor);
    // Selected keys take precedence: while there are any, the selected layers stay.
    if (!selection.keys.empty()) return delete_selected_keys(editor, host);
    if (!current_session(editor) || selection.layers.empty()) return;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepDelete),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       const std::unordered_set<std::uint64_t> ids(selection.layers.begin(), selection.layers.end());
                       // Checked before anything is removed, so one locked layer among the
                       // selected ones refuses the whole deletion.
                       for (const model::Layer& layer : comp->layers)
                           if (layer.locked && ids.contains(layer.id)) return refuse(Refusal::Locked);
                       const auto chosen = [&](const model::Layer& layer) { return ids.contains(layer.id); };
                       // Zero removed means that none of the selected ids is in this composition.
                       if (remove_layers(*comp, chosen) == 0) return refuse(Refusal::Nothing);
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
                       document::Selection copies =
                           insert_copies(*comp, ids, [&](std::size_t at) -> std::optional<model::Layer> {
                               model::Layer duplicate = model::clone_layer(comp->layers[at]);
                               // A locked layer can be duplicated, and its copy starts out
                               // unlocked.
                               duplicate.locked = false;
                               return duplicate;
                           });
                       // Reached with an empty selection too, since insert_copies then has nothing
                       // to copy.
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
                       document::Selection second_parts =
                           insert_copies(*comp, ids, [&](std::size_t at) -> std::optional<model::Layer> {
                               const model::Layer& layer = comp->layers[at];
                               // Written as negated comparisons, so a NaN time is turned down as
                               // well. Locked layers and those the playhead doesn't cross are left
                               // whole while the others are split.
                               if (layer.locked || !(t > layer.in_point + kTimeTolerance) ||
                                   !(t < layer.out_point - kTimeTolerance))
                                   return std::nullopt;
                               // The clone has to come before the cut, as it keeps the old out
                               // point. A layer from 1 to 5 split at 3 ends at 3, and its copy,
                               // directly in front, runs from 3 to 5.
                               model::Layer second = model::clone_layer(layer);
                               second.in_point = t;
                               model::mut(comp->layers, at).out_point = t;
                               return second;
                           });
                       if (second_parts.layers.empty()) return refuse(Refusal::Nothing);
                       return second_parts;
                   });
}

}  // namespace editor::commands
