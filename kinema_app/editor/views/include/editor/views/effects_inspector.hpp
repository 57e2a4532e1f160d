#pragma once
// The effects tab of the right panel: the layer's effects in stack order, one foldable block
// each with its switch, its move, duplicate, reset and remove buttons and its value rows; an
// empty state pointing to the effect list when the layer has none. It keeps no state: every
// control runs an edit on the effect it was drawn for (found again when the stack changed).

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/layer.hpp"

namespace editor::views {

// `layer` is a layer of the current document's composition in view; an empty element when
// there is no current document or its composition in view is missing.
gui::AnyElement render_effects_inspector(const Editor& editor, const model::Layer& layer,
                                         const controller::WeakEditor& weak, gui::Window& window, gui::App& app);

}  // namespace editor::views
