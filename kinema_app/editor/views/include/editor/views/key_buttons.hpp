#pragma once
// The keyframe button beside an animatable property of a layer: its marker tells whether the
// property has keys and whether one sits at the playhead; a click adds or removes that key.

#include <string_view>

#include "animation/values.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/layer.hpp"

namespace editor::views {

// The button of the property at `path` (a property object read as `kind`) of `layer`, a layer
// of the current document's composition in view; the id is "kfb-{layer id}-{path}".
gui::AnyElement render_key_buttons(const Editor& editor, const model::Layer& layer, std::string_view path,
                                   animation::Kind kind, const controller::WeakEditor& weak, gui::App& app);

}  // namespace editor::views
