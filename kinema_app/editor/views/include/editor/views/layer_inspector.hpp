#pragma once
// The right panel's page about one layer: a header naming the layer, its kind and when it
// plays, then a column of sections about it. Built anew every frame; it keeps nothing.

#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/layer.hpp"

namespace editor::views {

// The inspector of `layer`, a layer of the current document's composition in view; an empty
// element without a current document or while that composition is not in its current step.
// Every change runs inside an update of `weak`'s editor.
gui::AnyElement render_layer_inspector(const Editor& editor, const model::Layer& layer,
                                       const controller::WeakEditor& weak, gui::Window& window, gui::App& app);

}  // namespace editor::views
