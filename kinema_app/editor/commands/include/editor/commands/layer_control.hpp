#pragma once
// What an inspector control carries from its drawing to its use: the layer it was drawn
// for, named by document, composition and layer id (layer ids repeat across compositions).

#include <cstdint>
#include <string_view>

#include "document/editable_layer.hpp"
#include "editor/commands/edit_frame.hpp"

namespace editor::commands {

struct LayerControl {
    std::uint32_t session_number = 0;
    std::uint64_t comp = 0;
    std::uint64_t layer = 0;
};

// The edit frame on the control's document: the control's composition (NoComp), its
// layer (NoLayer) and its lock (Locked), then `change(layer, session)` answers the Change.
// Nothing when that document was closed.
template <class F>
EditOutcome edit_control_layer(Editor& editor, EditorHost& host, std::string_view label, const LayerControl& control,
                               F&& change) {
    return run_edit_in(editor, host, control.session_number, label,
                       [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                           const document::EditableLayer found =
                               document::find_editable_layer(copy.comps, control.comp, control.layer);
                           if (!found.layer) return refuse(found.refusal);
                           return change(*found.layer, session);
                       });
}

}  // namespace editor::commands
