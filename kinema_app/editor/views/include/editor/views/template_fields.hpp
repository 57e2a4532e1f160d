#pragma once
// The form of one template field: its label, a text input for a text layer and a colour
// swatch for a layer with one colour to change. The input is kept per document,
// composition and layer, and refilled whenever the text it stands for changes under it
// (an undo, another key shown), so that typing never sets a stale text.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/layer.hpp"

namespace editor::views {

// The form of `layer`, a layer of the current document's composition in view. Typing and
// picked colours run inside updates of `weak`'s editor.
gui::AnyElement render_template_fields(const Editor& editor, const model::Layer& layer,
                                       const controller::WeakEditor& weak, gui::Window& window, gui::App& app);

}  // namespace editor::views
