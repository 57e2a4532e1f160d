/*
 * Runs the in-place editing of a text layer on the canvas. begin_text_edit opens editor.text_edit
 * for one layer in one view, set_text_at_playhead replaces a range of the text for each typed
 * change, and end_text_edit closes it. The text itself lives in the project and is looked up again
 * at the playhead, while the edit holds just the layer, the view and byte offsets for caret and
 * anchor.
 */
#include "editor/commands/canvas_text.hpp"

#include <algorithm>

#include "document/layer_property_edits.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "model/edit_access.hpp"
#include "model/limits.hpp"
#include "model/new_layer.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/utf8.hpp"

namespace editor::commands {

using platform::utf8_char_floor;

// Answers a view that does not own its characters, so it must not be kept across an edit of the
// project. A missing composition, an unknown layer id or a layer that is not text gives nothing.
std::optional<std::string_view> text_at_playhead(const Editor& editor, std::uint64_t layer) {
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return std::nullopt;
    const std::size_t l = model::position_of(comp->layers, layer);
    if (l == comp->layers.size()) return std::nullopt;
    const auto* text = std::get_if<model::TextLayer>(&comp->layers[l].content);
    if (!text) return std::nullopt;
    // The text is looked up in layer time: a playhead at 5 over a layer starting at 2 reads the
    // text at 3.
    return model::text_at_time(*text, document::current_session(editor.documents)->playhead - comp->layers[l].start);
}

// Asking for the text also ends the edit when another view has come up, so callers must test the
// result before they touch editor.text_edit.
std::optional<std::string_view> text_of_edit(Editor& editor, EditorHost& host) {
    if (!editor.text_edit) return std::nullopt;
    if (editor.text_edit->view != current_view(editor)) {
        end_text_edit(editor, host);
        return std::nullopt;
    }
    return text_at_playhead(editor, editor.text_edit->layer);
}

void place_text_caret(Editor& editor, std::string_view text, std::size_t caret, std::size_t anchor) {
    if (!editor.text_edit) return;
    editor.text_edit->caret = utf8_char_floor(text, caret);
    editor.text_edit->anchor = utf8_char_floor(text, anchor);
}

// Drops control characters but keeps line feeds: a, tab, b, carriage return, line feed becomes a,
// b, line feed. Input that is not UTF-8 comes back unchanged, and set_text_at_playhead then turns
// it down.
std::string typed_characters(std::string_view typed) {
    if (!platform::is_utf8(typed)) return std::string(typed);
    std::string kept;
    kept.reserve(typed.size());
    for (std::size_t at = 0; at < typed.size();) {
        const platform::Utf8Char c = platform::decode_utf8(typed, at);
        const bool control = c.value < 0x20 || (c.value >= 0x7F && c.value <= 0x9F);
        if (!control || c.value == '\n') kept.append(typed.substr(at, c.length));
        at += c.length;
    }
    return kept;
}

void begin_text_edit(Editor& editor, EditorHost& host, std::uint64_t layer) {
    const std::optional<std::string_view> text = text_at_playhead(editor, layer);
    if (!text) return;
    // text_at_playhead has just found a composition in view, which is why the view is read without
    // a test.
    const CompView view = *current_view(editor);
    end_gesture_run(editor, view.session);
    editor.text_edit = TextEdit{view, layer, text->size(), 0, std::nullopt};
    editor.refocus = true;
    host.notify();
}

void end_text_edit(Editor& editor, EditorHost& host) {
    if (!editor.text_edit) return;
    // Copied out first, because the reset destroys the edit that holds it.
    const std::uint32_t edited = editor.text_edit->view.session;
    editor.text_edit.reset();
    end_gesture_run(editor, edited);
    host.notify();
}

// Takes a and b in either order. Replacing 5 to 2 of "hello" with "y" gives start 2, end 5, the
// text "hey", a caret at 3 and the answer 2 to 3.
std::optional<TextRange> set_text_at_playhead(Editor& editor, EditorHost& host, std::size_t a, std::size_t b,
                                              std::string_view replacement) {
    const std::optional<std::string_view> text = text_of_edit(editor, host);
    if (!text || !platform::is_utf8(replacement)) return std::nullopt;
    const std::uint64_t layer = editor.text_edit->layer;
    const std::size_t start = utf8_char_floor(*text, std::min(a, b));
    const std::size_t end = utf8_char_floor(*text, std::max(a, b));
    // Nothing to remove and nothing to add: no edit, which would key the text all the same.
    if (start == end && replacement.empty()) return std::nullopt;
    // The limit counts characters, not bytes, and counts the text as it will be after the removal:
    // a full text still accepts a replacement no longer than what it replaces.
    const std::size_t kept = platform::utf8_count(*text) - platform::utf8_count(text->substr(start, end - start));
    if (kept + platform::utf8_count(replacement) > model::kMaxTextChars) return std::nullopt;

    std::string edited(text->substr(0, start));
    edited += replacement;
    edited += text->substr(end);
    const EditOutcome outcome = run_gesture_edit(
        editor, host, ui_text(model::UiRow::StepType),
        [&](model::Project& copy, const document::DocumentSession& s) -> GestureChange {
            const Refusal done = document::set_text_at_time(copy.comps, s.comp_in_view, layer, edited, s.playhead);
            if (done != Refusal::Done) return refuse(done);
            return {};
        });

    const std::size_t caret = start + replacement.size();
    // A refused edit committed nothing, so `text` still shows the step's text.
    const bool changed = outcome == EditOutcome::Done || outcome == EditOutcome::Unchanged;
    // After a made step the old view may point at replaced storage, so the caret is placed by the
    // edited string.
    place_text_caret(editor, changed ? std::string_view(edited) : *text, caret, caret);
    if (outcome != EditOutcome::Done) host.notify();  // a made step has redrawn the views
    if (!changed) return std::nullopt;
    document::advance_tour(editor.documents, host, "text");
    return TextRange{start, caret};
}

}  // namespace editor::commands
