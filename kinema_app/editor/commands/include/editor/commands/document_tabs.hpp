#pragma once
// The two tab strips over the editor's body: the open documents and the compositions the
// current document has open in tabs.

#include <cstddef>
#include <cstdint>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"

namespace editor::commands {

// Closes document `index`, asking first to save it when it holds unsaved work; nothing past
// the end.
void close_document_tab(Editor& editor, EditorHost& host, std::size_t index);

// Takes composition `comp` out of the current document's tabs, which keep at least one: with
// fewer than two tabs nothing changes. When it was in view, the last tab left is shown.
void close_comp_tab(Editor& editor, EditorHost& host, std::uint64_t comp);

}  // namespace editor::commands
