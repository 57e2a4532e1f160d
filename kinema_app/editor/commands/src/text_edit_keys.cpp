/*
 * Turns key presses into the end of a text edit, a replaced range of text or a caret move. It
 * answers true for a key it handled, and false, with nothing changed, for one it does not know or
 * when no text is being edited. Offsets are bytes, floored to character starts before use; the
 * caret is the end of the selection that moves and the anchor the one that stays.
 */
#include "editor/commands/text_edit_keys.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "editor/commands/canvas_text.hpp"
#include "editor/commands/text_offsets.hpp"
#include "platform/utf8.hpp"

namespace editor::commands {

bool text_edit_key(Editor& editor, EditorHost& host, std::string_view key, const gui::Modifiers& modifiers) {
    if (!editor.text_edit) return false;
    const bool cmd = modifiers.control;  // the command modifier on this platform
    // Tested before the text is fetched, so an edit can be ended even when there is no text to
    // show, and before the plain enter that types a newline.
    if ((key == "enter" && cmd) || key == "escape") {
        end_text_edit(editor, host);
        return true;
    }
    const std::optional<std::string_view> shown = text_of_edit(editor, host);
    if (!shown) return false;
    const std::string_view text = *shown;
    const std::size_t caret = platform::utf8_char_floor(text, editor.text_edit->caret);
    const std::size_t anchor = platform::utf8_char_floor(text, editor.text_edit->anchor);
    const std::size_t first = std::min(caret, anchor);
    const std::size_t last = std::max(caret, anchor);
    const bool empty = caret == anchor;
    const bool shift = modifiers.shift;
    const auto move_caret = [&](std::size_t to) { place_text_caret(editor, text, to, shift ? anchor : to); };

    // The text changes redraw the views themselves; the caret moves ask for it below.
    if (key == "enter") {
        set_text_at_playhead(editor, host, first, last, "\n");
        return true;
    }
    if (key == "backspace") {
        // Backspace without a selection takes a whole grapheme, which can be several characters,
        // while delete below takes one character.
        set_text_at_playhead(editor, host, empty ? prev_grapheme_boundary(text, caret) : first, last, "");
        return true;
    }
    if (key == "delete") {
        set_text_at_playhead(editor, host, first, empty ? next_char_boundary(text, caret) : last, "");
        return true;
    }
    if (key == "a" && cmd) {
        place_text_caret(editor, text, text.size(), 0);
    } else if (key == "left") {
        // A plain arrow collapses a selection to its edge instead of stepping: with caret 7 and
        // anchor 3, left goes to 3 and right to 7.
        move_caret(empty || shift ? prev_char_boundary(text, caret) : first);
    } else if (key == "right") {
        move_caret(empty || shift ? next_char_boundary(text, caret) : last);
    } else if (key == "home" || key == "up") {
        move_caret(line_start(text, caret));
    } else if (key == "end" || key == "down") {
        move_caret(line_end(text, caret));
    } else {
        return false;
    }
    host.notify();
    return true;
}

bool text_edit_key_down(Editor& editor, EditorHost& host, const gui::KeyDownEvent& event) {
    return text_edit_key(editor, host, event.keystroke.key, event.keystroke.modifiers);
}

}  // namespace editor::commands
