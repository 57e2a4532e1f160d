#pragma once
// Typing into a text layer on the canvas: the text it shows at the playhead, the caret,
// and the one way its text changes while typing, a gesture step "Type".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Byte offsets [first, second) into a text.
using TextRange = std::pair<std::size_t, std::size_t>;

// For a text layer of the composition in view: the text it shows at the playhead's layer
// time (model::text_at_time). A view into the current step's project, valid until the
// step changes. None for other layers and without a document.
std::optional<std::string_view> text_at_playhead(const Editor& editor, std::uint64_t layer);

// The text the open edit's layer shows (text_at_playhead); none without an edit. An edit
// that belongs to another view than the one shown is closed.
std::optional<std::string_view> text_of_edit(Editor& editor, EditorHost& host);

// Puts the open edit's caret and anchor on character starts of `text`, within it.
void place_text_caret(Editor& editor, std::string_view text, std::size_t caret, std::size_t anchor);

// What of committed typed text goes into a layer's text: line feeds and the characters
// from U+0020 up but U+007F to U+009F; tabs, carriage returns and the other control
// characters are dropped. Bytes that are not UTF-8 are kept, for the write to refuse.
std::string typed_characters(std::string_view typed);

// Starts typing into a text layer of the composition in view with its whole text selected
// (caret at the end); the next typing makes a new undo step, and the canvas takes the
// keyboard focus. Nothing for a layer that shows no text.
void begin_text_edit(Editor& editor, EditorHost& host, std::uint64_t layer);

// Closes the text edit; when one was open, the next typing in its document starts a new
// undo step and the views redraw.
void end_text_edit(Editor& editor, EditorHost& host);

// Replaces bytes [min(a, b), max(a, b)) of the edited layer's text at the playhead (both
// limited to the text and moved back to character starts) by `replacement`, as the
// gesture step "Type". Afterwards the caret and anchor sit after the replacement, or on
// the character starts of the unchanged text when the edit is refused. Answers the range
// the replacement covers; none when no edit is open, the layer shows no text, the
// replacement is not UTF-8, nothing would be removed or added, the text would pass the
// longest text allowed, or the edit is refused.
std::optional<TextRange> set_text_at_playhead(Editor& editor, EditorHost& host, std::size_t a, std::size_t b,
                                              std::string_view replacement);

}  // namespace editor::commands
