/*
 * Writes the text of an input to a text layer at the playhead as a scrub edit. A basis travels
 * along with the input and holds the text and time it was built on; when the layer shows something
 * else at that time, the input is stale and is not written.
 */
#include "editor/commands/text_from_input.hpp"

#include <variant>

#include "document/layer_property_edits.hpp"
#include "document/sessions/session_view.hpp"
#include "model/new_layer.hpp"

namespace editor::commands {

std::string layer_text_at(const model::Layer& layer, double playhead) {
    const auto* text = std::get_if<model::TextLayer>(&layer.content);
    return text ? std::string(model::text_at_time(*text, playhead - layer.start)) : std::string();
}

void set_text_from_input(Editor& editor, EditorHost& host, const LayerControl& control, std::string_view text,
                         TextBasis& basis) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    const double playhead = session->playhead;
    bool stale = false;
    (void)scrub_control_comps(editor, host, ui_text(model::UiRow::StepType), control, [&](model::Comps& comps) {
        const document::EditableLayer found = control_layer(comps, control);
        // Compared at the basis's own time, so moving the playhead alone does not make the input
        // stale.
        if (found.layer && layer_text_at(*found.layer, basis.time) != basis.text) {
            stale = true;
            return Refusal::Done;
        }
        if (found.layer && layer_text_at(*found.layer, playhead) == text) return Refusal::Done;
        return document::set_text_at_time(comps, control.comp, control.layer, text, playhead);
    });
    // A stale input leaves the basis alone, so the next input on it is held against the same old
    // text.
    if (!stale) basis = TextBasis{playhead, std::string(text)};
    document::advance_tour(editor.documents, host, "text");
}

}  // namespace editor::commands
