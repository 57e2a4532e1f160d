#pragma once
// The control a layer row or inspector draws for a layer of the composition in view.

#include <cstdint>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"

namespace editor::testing {

inline commands::LayerControl control_in_view(Editor& editor, std::uint64_t layer) {
    const document::DocumentSession& session = *current_session(editor);
    return {session.session_number, session.comp_in_view, layer};
}

}  // namespace editor::testing
