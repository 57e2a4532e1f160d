/*
 * Adds a mask to a layer of the composition in view and gives back a selection with its focus on
 * that mask, or the refusal that add_mask answered.
 */
#include "editor/commands/focused_mask.hpp"

#include <cstddef>
#include <utility>

#include "document/layer_attachment_edits.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

Change append_focused_mask(model::Project& copy, const document::DocumentSession& session, std::uint64_t layer,
                           model::Mask mask) {
    const Refusal added = document::add_mask(copy.comps, session.comp_in_view, layer, std::move(mask));
    if (added != Refusal::Done) return refuse(added);
    const model::Composition& comp = *comp_in_view(copy, session);
    // Counted after the add, so the last index is the new mask's: with three masks now, the focus
    // goes to 2.
    const std::size_t count = comp.layers[model::position_of(comp.layers, layer)].masks.size();
    document::Selection selection = document::clone_selection(session.selection);
    selection.focus = document::MaskFocus{layer, static_cast<std::uint32_t>(count - 1)};
    return selection;
}

}  // namespace editor::commands
