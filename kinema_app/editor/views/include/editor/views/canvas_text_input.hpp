#pragma once
// The editor's side of the window's text input while a text layer is typed into on the
// canvas: what the input method reads of the edit (selection, composition, text) and the
// text it commits or composes. Ranges are byte ranges of the layer's text at the playhead;
// every caret, anchor and composition end read back, and every end an edit replaces, is
// moved forward to a character start within that text, so a text that changed under the
// edit never yields a cut character, and reads and edits agree.

#include <memory>

#include "editor/controller/editor_entity.hpp"
#include "gui/app/app.hpp"
#include "gui/platform/platform.hpp"

namespace editor::views {

// A text input over the edit of `editor`. Without an edit, or once the editor is gone,
// queries answer nothing (an empty selection, no composition, no text) and edits do nothing.
std::shared_ptr<gui::InputHandler> canvas_text_input(gui::App& app, controller::WeakEditor editor);

}  // namespace editor::views
