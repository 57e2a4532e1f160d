#pragma once
// The edit frame on one layer of the composition in view, named by its id.

#include <cstdint>
#include <string_view>
#include <utility>

#include "document/editable_layer.hpp"
#include "editor/commands/edit_frame.hpp"

namespace editor::commands {

// Whether a locked layer may be changed.
enum class WhenLocked : std::uint8_t { Refuse, Allow };

// The layer `id` of the working copy's composition in view, ready for writing: NoComp,
// NoLayer, then Locked unless `locked` allows it.
document::EditableLayer layer_to_edit(model::Project& copy, const document::DocumentSession& session, std::uint64_t id,
                                      WhenLocked locked);

// Hands the layer to `change(layer)`, which answers a Refusal, and commits with the live
// selection; a missing composition or layer, a refused locked layer or a refused change
// is reported by the frame.
template <class F>
EditOutcome edit_layer_in_view(Editor& editor, EditorHost& host, std::string_view label, std::uint64_t id,
                               WhenLocked locked, F&& change) {
    return run_edit(editor, host, label, [&](model::Project& copy, const document::DocumentSession& session) -> Change {
        const document::EditableLayer found = layer_to_edit(copy, session, id, locked);
        if (!found.layer) return refuse(found.refusal);
        const Refusal changed = std::forward<F>(change)(*found.layer);
        if (changed != Refusal::Done) return refuse(changed);
        return live_selection(editor);
    });
}

}  // namespace editor::commands
