#pragma once
// A slider bound to one number of an animatable property of a layer: it shows the number at
// the playhead and writes what it reports there, into a key when the property has keys.

#include <cstddef>
#include <string>

#include "animation/values.hpp"
#include "document/property_rows.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/element.hpp"
#include "model/layer.hpp"
#include "ui/handler.hpp"

namespace editor::views {

// The part-th number of the property at `path` (read as `kind`, a property object with
// `prop`) of `layer`, a layer of the current document's composition in view. `min` and `max`
// are in the unit shown; `id` must stay the same for the same property between frames.
gui::AnyElement render_animated_slider_row(const Editor& editor, std::string id, std::string label,
                                           const model::Layer& layer, double min, double max, std::string path,
                                           animation::Kind kind, bool prop, document::ValueUnit unit, std::size_t part,
                                           const controller::WeakEditor& weak);

// The slider those rows draw: `value`, `min` and `max` as shown, with the unit's suffix and
// decimals; a change reports the shown value.
gui::AnyElement unit_slider(std::string id, std::string label, double value, double min, double max,
                            document::ValueUnit unit, ui::ValueHandler<double> on_change);

}  // namespace editor::views
