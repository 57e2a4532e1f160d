#pragma once
// Turning a path into a document: a package is read, a picture, movie, sound or animation
// is imported, anything else is refused. Also blank documents and the recent files.
// Main thread only; imports run off it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/comp_presets.hpp"
#include "document/sessions/document_host.hpp"
#include "document/sessions/documents.hpp"

namespace document {

// Activates the document already open at `path` (paths compared in their canonical form
// where the system can resolve them, so a link and its target are one document); else
// reads a package and adds it, imports an importable file (into a new blank document when
// none is current), or shows a toast saying the file cannot be opened here. A relative
// path is taken in the working folder.
void open_path(Documents& documents, DocumentHost& host, const std::filesystem::path& path);

// The index of the document open at `path`, compared as `open_path` compares.
std::optional<std::size_t> find_open_document(const Documents& documents, const std::filesystem::path& path);

// Whether the path's last extension, in any letter case, names a picture, layered
// picture, movie, sound or animation the importer takes.
bool is_importable_path(const std::filesystem::path& path);

// Whether the path's last extension, in any letter case, is the package's.
bool is_package_path(const std::filesystem::path& path);

// Hands `paths` to the importer for the current document and counts them as pending;
// dropped without a current document.
void import_files(Documents& documents, DocumentHost& host, std::vector<std::filesystem::path> paths,
                  bool place_as_layers);

// The importer finished `count` paths for document `session_number`: they no longer count
// as pending and the document becomes current. Answers the document to add the imported
// items to, or null when it was closed.
DocumentSession* finish_imports(Documents& documents, DocumentHost& host, std::uint32_t session_number,
                                std::uint64_t count);

// Adds "Untitled.bkinema" with one composition of the preferred preset and length.
void new_blank_document(Documents& documents, DocumentHost& host);
// The same with a composition of `preset`'s size.
void new_blank_document(Documents& documents, DocumentHost& host, const CompPreset& preset);

// Puts `path` first in the recent files under the preferred limit and stores the list in
// the data folder; a failed write is ignored.
void add_recent_file(Documents& documents, DocumentHost& host, std::filesystem::path path);

// Empties the recent files and stores the empty list in the data folder; a failed write is
// ignored.
void clear_recent_files(Documents& documents, DocumentHost& host);

// Drops every recent file equal to `path` by components, the others keeping their order,
// and stores the list as `add_recent_file` does.
void forget_recent_file(Documents& documents, DocumentHost& host, const std::filesystem::path& path);

}  // namespace document
