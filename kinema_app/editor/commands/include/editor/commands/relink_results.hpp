#pragma once
// The answers of the file pickers that change asset records: a file picked to replace one
// asset's file, and the missing files found again in a folder. Each applies, as one undo
// step, to the document it was asked for, and does nothing once that document is closed.

#include <cstdint>
#include <optional>
#include <span>

#include "document/find_moved_files.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/project.hpp"

namespace editor::commands {

// Gives asset `asset` of document `session_number` every field of `replacement` but its
// id, so that every layer showing it shows the new file; a file of another kind is refused.
// No replacement (the file could not be read) asks for a file of the same kind.
void apply_replaced_file(Editor& editor, EditorHost& host, std::uint32_t session_number,
                         std::optional<model::Asset> replacement, std::uint64_t asset);

// Points the assets of document `session_number` at the files found for them (assets no
// longer there and files without a path are skipped; the path's bytes are kept as they are) and tells how many
// were found.
void apply_found_files(Editor& editor, EditorHost& host, std::uint32_t session_number,
                       std::span<const document::FoundFile> found);

}  // namespace editor::commands
