/*
 * Handles a click of the text tool. On the box of a text layer it selects that layer and starts
 * editing its text; anywhere else it adds an empty text layer at the clicked point and starts
 * editing that one.
 */
#include <string>
#include <utility>

#include "document/layer_builders.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/canvas_text.hpp"
#include "editor/commands/comp_space_points.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/viewer_hit_tests.hpp"
#include "editor/commands/viewer_tools.hpp"
#include "model/new_layer.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

bool is_text_layer(const Editor& editor, std::uint64_t id) {
    const model::Layer* layer = layer_in_view(editor, id);
    return layer && std::holds_alternative<model::TextLayer>(layer->content);
}

}  // namespace

void text_tool_click(Editor& editor, EditorHost& host, CompPoint p) {
    // A hit on a layer of another kind falls through, so a new text layer is added there too.
    if (const std::optional<std::uint64_t> hit = layer_box_at(editor, p); hit && is_text_layer(editor, *hit)) {
        document::set_selection(editor.documents, host, only_layer(*hit));
        begin_text_edit(editor, host, *hit);
        return;
    }
    const EditOutcome outcome =
        run_edit(editor, host, ui_text(UiRow::StepNewText),
                 [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                     model::Composition* comp = comp_in_view(copy, session);
                     if (!comp) return refuse(Refusal::NoComp);
                     model::Layer layer = document::new_text_layer(*comp, std::string(), "Helvetica Neue");
                     layer.name = std::string(ui_text(UiRow::TextLayer));
                     layer.transform = model::transform_at(p.x, p.y);
                     // Set here so that the new layer does not depend on the alignment the builder
                     // chose.
                     std::get<model::TextLayer>(layer.content).style.align = model::TextAlign::Left;
                     // The selection answered here holds just the new layer, which is how the
                     // lookup after the edit finds it.
                     return only_added_layer(add_on_top(*comp, std::move(layer)));
                 });
    // Without a finished edit the focused layer would be one from before the click, and editing
    // would start on the wrong layer.
    if (outcome != EditOutcome::Done) return;
    if (const model::Layer* added = document::focused_layer(editor.documents)) begin_text_edit(editor, host, added->id);
}

}  // namespace editor::commands
