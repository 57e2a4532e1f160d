#pragma once
// The slider rows of the layer, text and effects inspectors: each shows one number of one
// property at the playhead and sets it there when dragged or typed into.

#include <cstddef>
#include <string>

#include "animation/key.hpp"
#include "animation/values.hpp"
#include "document/property_rows.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/layer.hpp"

namespace editor::commands {

struct ValueRow {
    LayerControl target;
    std::string path;  // JSON Pointer of the property in the layer's JSON form
    animation::Kind kind = animation::Kind::Number;
    bool prop = false;  // a property object that may carry an expression (the transform)
    std::size_t component = 0;  // which of the property's flat numbers the row edits
    document::ValueUnit unit = document::ValueUnit::Px;
};

// The row's number at composition time `playhead`, display-scaled; 0 when the property
// does not read.
double shown_value(const model::Layer& layer, const ValueRow& row, double playhead);

// Sets the row's component to `shown` (display-scaled) at the playhead, in layer time: a
// constant is replaced, an animated property keyed there as the default ease says. A
// gesture edit "Change"; refusals are toasts only. Nothing unless the row's document is
// the one on screen.
void scrub_property_value(Editor& editor, EditorHost& host, const ValueRow& row, double shown);

// The row's write on `layer` at layer time `t`: its component becomes `shown` (display-scaled),
// the others keep their values there; a constant is replaced, an animated property keyed
// there with `code`. `row.target` is not used.
Refusal set_row_value(model::Layer& layer, const ValueRow& row, double shown, animation::Interp code, double t);

}  // namespace editor::commands
