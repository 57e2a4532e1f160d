#pragma once
// The expression text typed into the layer inspector: what it starts from and what typing
// sets.

#include <optional>
#include <string>
#include <string_view>

#include "animation/param_json.hpp"
#include "animation/values.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// The expression of the layer's property at `path`, read as `kind` in the property form;
// none when it has none or the property does not read.
std::optional<animation::Expression> property_expression(const model::Layer& layer, std::string_view path,
                                                         animation::Kind kind);

// Sets the expression of the property at `path` of the control's layer from the typed
// `text`, as the step "Expression": keystrokes that follow each other closely make one undo
// step. Blank text removes the expression; any other text, unchanged, becomes its source (a
// new expression starts enabled). Only while the control's document is current. `basis` is
// the source the input stands for: nothing is set while the property's source is another
// (the project changed under the input, which its view fills again); otherwise it becomes
// the source set.
void commit_expression_text(Editor& editor, EditorHost& host, const LayerControl& control, std::string_view path,
                            std::string_view text, std::string& basis);

}  // namespace editor::commands
