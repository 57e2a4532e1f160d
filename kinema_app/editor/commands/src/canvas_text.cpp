#include "editor/commands/canvas_text.hpp"

#include <algorithm>

#include "animation/total_order.hpp"
#include "document/layer_property_edits.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/text_offsets.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/utf8.hpp"

namespace editor::commands {

std::optional<std::string> text_at_playhead(const Editor& editor, std::uint64_t layer) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    const model::Project* project = document::current_project(editor.documents);
    if (!session || !project) return std::nullopt;
    const std::size_t c = model::position_of(project->comps, session->comp_in_view);
    if (c == project->comps.size()) return std::nullopt;
    const model::Layers& layers = project->comps[c].layers;
    const std::size_t l = model::position_of(layers, layer);
    if (l == layers.size()) return std::nullopt;
    const auto* text = std::get_if<model::TextLayer>(&layers[l].content);
    if (!text) return std::nullopt;
    const double t = session->playhead - layers[l].start;
    const model::TextKey* shown = nullptr;
    for (const model::TextKey& key : text->keys) {
        if (animation::total_order_less(t, key.time)) continue;
        if (!shown || !animation::total_order_less(key.time, shown->time)) shown = &key;
    }
    return shown ? shown->text : text->text;
}

void place_text_caret(Editor& editor, std::string_view text, std::size_t caret, std::size_t anchor) {
    if (!editor.text_edit) return;
    editor.text_edit->caret = char_start_at(text, caret);
    editor.text_edit->anchor = char_start_at(text, anchor);
}

void end_text_edit(Editor& editor, EditorHost& host) {
    if (!editor.text_edit) return;
    editor.text_edit.reset();
    if (document::DocumentSession* session = current_session(editor)) session->history.last_gesture.reset();
    host.notify();
}

std::optional<TextRange> set_text_at_playhead(Editor& editor, EditorHost& host, std::size_t a, std::size_t b,
                                              std::string_view replacement) {
    if (!editor.text_edit) return std::nullopt;
    const std::uint64_t layer = editor.text_edit->layer;
    const std::optional<std::string> text = text_at_playhead(editor, layer);
    if (!text) return std::nullopt;
    const std::size_t start = char_start_at(*text, std::min(a, b));
    const std::size_t end = char_start_at(*text, std::max(a, b));
    // Nothing to remove and nothing to add: no edit, which would key the text all the same.
    if (start == end && replacement.empty()) return std::nullopt;

    std::string edited = text->substr(0, start);
    edited += replacement;
    edited += std::string_view(*text).substr(end);
    if (platform::utf8_count(edited) > model::kMaxTextChars) return std::nullopt;

    const EditOutcome outcome = run_gesture_edit(
        editor, host, ui_text(model::UiRow::StepType),
        [&](model::Project& copy, const document::DocumentSession& s) -> GestureChange {
            const Refusal done = document::set_text_at_time(copy.comps, s.comp_in_view, layer, edited, s.playhead);
            if (done != Refusal::Done) return refuse(done);
            return {};
        });

    const std::size_t caret = start + replacement.size();
    place_text_caret(editor, text_at_playhead(editor, layer).value_or(std::string()), caret, caret);
    if (outcome != EditOutcome::Refused) document::advance_tour(editor.documents, host, "text");
    host.notify();
    return TextRange{start, caret};
}

}  // namespace editor::commands
