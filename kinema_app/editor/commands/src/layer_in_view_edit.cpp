/*
 * Finds the layer an edit is to change, in the view's composition of the project copy.
 * WhenLocked::Refuse leaves the lookup to the document; otherwise the layer is handed out without
 * a look at its lock, or null with the reason.
 */
#include "editor/commands/layer_in_view_edit.hpp"

#include <cstddef>

#include "model/edit_access.hpp"

namespace editor::commands {

document::EditableLayer layer_to_edit(model::Project& copy, const document::DocumentSession& session, std::uint64_t id,
                                      WhenLocked locked) {
    if (locked == WhenLocked::Refuse) return document::find_editable_layer(copy.comps, session.comp_in_view, id);
    model::Composition* comp = comp_in_view(copy, session);
    if (!comp) return {nullptr, Refusal::NoComp};
    const std::size_t at = model::position_of(comp->layers, id);
    if (at == comp->layers.size()) return {nullptr, Refusal::NoLayer};
    return {&model::mut(comp->layers, at), Refusal::Done};
}

}  // namespace editor::commands
