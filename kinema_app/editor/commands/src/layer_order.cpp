/*
 * Moves the selected layers to the front or back, or one place that way, as a single edit. The end
 * of the list is the front. The selected ids become one flag per layer, and move_to_end or step
 * rearranges the list by those flags; ids don't change, so the old selection still fits.
 */
#include "editor/commands/layer_order.hpp"

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "editor/commands/edit_frame.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

// Selected layers (those `picked` marks) to one end, each group in its own order.
void move_to_end(model::Layers& layers, const std::vector<bool>& picked, bool front) {
    std::vector<std::size_t> order;
    // The group of the first pass ends up at the back. With A and C picked in A B C D, moving to
    // the front collects B D, then A C.
    for (const bool pass : {!front, front})
        for (std::size_t i = 0; i < layers.size(); ++i)
            if (picked[i] == pass) order.push_back(i);
    arrange_layers(layers, order);
}

// One place toward the front (or back) for every selected layer with an unselected one
// next to it on that side; a run of selected layers moves as a block.
void step(model::Layers& layers, std::vector<bool>& picked, bool forward) {
    const std::size_t n = layers.size();
    // Also keeps n - 1 below from wrapping round on an empty list.
    if (n < 2) return;
    auto swap_with_next = [&](std::size_t i) {
        model::swap_at(layers, i, i + 1);
        // The flags must travel with their layers, as later turns of the loop read them. Elements
        // of vector<bool> are proxies, hence its own swap.
        picked.swap(picked[i], picked[i + 1]);
    };
    if (forward) {
        // Runs from the front down, so the foremost of a run makes room for the next: with A and B
        // picked, A B C becomes A C B, then C A B. The other direction would leave A behind.
        for (std::size_t i = n - 1; i-- > 0;)
            if (picked[i] && !picked[i + 1]) swap_with_next(i);
    } else {
        // The mirror image, from the back up; a run already at the back has no unselected
        // neighbour there and stays.
        for (std::size_t i = 1; i < n; ++i)
            if (picked[i] && !picked[i - 1]) swap_with_next(i - 1);
    }
}

}  // namespace

void reorder_layers(Editor& editor, EditorHost& host, ReorderMode mode) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    const std::vector<std::uint64_t> selected = live->selection.layers;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepArrange),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       if (selected.empty()) return refuse(Refusal::NoLayer);
                       const std::unordered_set<std::uint64_t> chosen(selected.begin(), selected.end());
                       std::vector<bool> picked;
                       for (const model::Layer& layer : comp->layers) picked.push_back(chosen.contains(layer.id));
                       switch (mode) {
                           case ReorderMode::ToFront: move_to_end(comp->layers, picked, true); break;
                           case ReorderMode::ToBack: move_to_end(comp->layers, picked, false); break;
                           case ReorderMode::Forward: step(comp->layers, picked, true); break;
                           case ReorderMode::Backward: step(comp->layers, picked, false); break;
                       }
                       return document::clone_selection(session.selection);
                   });
}

}  // namespace editor::commands
