#pragma once
// What the importer brought back for a document: the files read become its assets or
// further compositions, and, when asked, layers on top of the composition in view; the
// files that could not be read are named in one toast.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "import/import_result.hpp"

namespace editor::commands {

// One file given to the importer and what reading it gave.
struct ImportedFile {
    std::filesystem::path path;
    importing::ImportResult result;
};

// Adds the files of `results` (in the order they were given) to document `session_number`,
// which becomes current, as one "Add files" step; nothing once that document is closed.
// With `into_composition` each file also gets a layer on top of the composition in view.
void add_import_results(Editor& editor, EditorHost& host, std::uint32_t session_number,
                        std::vector<ImportedFile> results, bool into_composition);

}  // namespace editor::commands
