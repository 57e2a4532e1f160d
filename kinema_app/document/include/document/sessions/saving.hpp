#pragma once
// Saving a document to its file or to one the user chooses. The package is written off
// the main thread; the completion comes back to it. The saves of one document run one at a
// time (see `Documents::saves`). A save that completes leaves the document unchanged only when no
// edit came in while it ran.

#include <cstdint>
#include <filesystem>

#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"

namespace document {

// Saves to the document's path, or asks where (always with `save_as`). A chosen path
// whose extension is not the package's gets it in its place. Nothing is saved when the
// dialog is cancelled or the document is gone.
void save_document(Documents& documents, DocumentHost& host, std::uint32_t session_number, bool save_as,
                   Continuation then);

// Writes the document to `path` in the background; `then` runs after a successful save.
// While another save of the document runs, this one waits (replacing a waiting one); so does
// one to a file that a save of another document is writing.
void save_to_path(Documents& documents, DocumentHost& host, std::uint32_t session_number, std::filesystem::path path,
                  Continuation then);

}  // namespace document
