#pragma once
// The text inputs of text layers (the text inspector's, a template field's): what they
// start from and what typing into them sets.

#include <string>
#include <string_view>

#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// The text a text layer shows at composition time `playhead`; empty for other layers.
std::string layer_text_at(const model::Layer& layer, double playhead);

// Sets the text layer's text at the playhead, as the step "Type": keystrokes that follow
// each other closely make one undo step. Only while the control's document is current; a
// text equal to the shown one (the input refilled) makes no step, and nothing is set while
// the layer's text at the basis time is no longer the basis text (the project changed under
// the input, which its view fills again). Otherwise the basis becomes `text` at the
// playhead. Tells the guided tour "text" whatever happened.
void set_text_from_input(Editor& editor, EditorHost& host, const LayerControl& control, std::string_view text,
                         TextBasis& basis);

}  // namespace editor::commands
