/*
 * Takes a path to an open document: a file already open is brought to the front, a package is read
 * into a new session, an importable file goes into the current document, and the rest get a toast.
 * Imports are tied to their document by session number: starting one adds to pending_imports,
 * finishing one takes its count off again. Blank documents are built here too and join the list
 * through add_new_document. Changes to the recent files end in one shared step that stores the
 * list and refreshes the windows.
 */
#include "document/sessions/opening.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "document/comp_builder.hpp"
#include "document/open_error.hpp"
#include "document/package_reader.hpp"
#include "document/sessions/comp_presets.hpp"
#include "document/sessions/file_extension.hpp"
#include "document/sessions/session_list.hpp"
#include "file_identity.hpp"
#include "model/file_kinds.hpp"
#include "platform/utf8.hpp"
#include "row_text.hpp"
#include "shell/recent_files.hpp"

namespace document {

namespace fs = std::filesystem;

// Both sides go through the same conversion, so two spellings match when it gives one path for
// both. A session without a path, such as a new document not yet saved, matches nothing.
std::optional<std::size_t> find_open_document(const Documents& documents, const fs::path& path) {
    const fs::path wanted = canonical_or_given(path);
    const auto& sessions = documents.sessions;
    const auto it = std::find_if(sessions.begin(), sessions.end(), [&](const DocumentSession& s) {
        return s.path && canonical_or_given(*s.path) == wanted;
    });
    if (it == sessions.end()) return std::nullopt;
    return static_cast<std::size_t>(it - sessions.begin());
}

namespace {

// A failed read returns before the recent files or the session list are touched, so the toast is
// its one effect.
void open_package(Documents& documents, DocumentHost& host, const fs::path& path) {
    auto opened = read_project(path);
    if (!opened) {
        host.show_toast(open_error_message(opened.error()));
        return;
    }
    add_recent_file(documents, host, path);
    // The parts of the opened package are moved out one by one into the session; none of them may
    // be read from `opened` afterwards.
    model::LoadedProject& loaded = opened->loaded;
    SessionPackageData data{std::move(loaded.manifest), std::move(loaded.extra), std::move(opened->kept)};
    DocumentSession session = new_document_session(std::make_shared<const model::Project>(std::move(loaded.project)),
                                                   std::move(opened->path), std::move(opened->name), std::move(data));
    add_document(documents, host, std::move(session), kNoTemplateOrigin);
}

}  // namespace

bool is_package_path(const fs::path& path) { return lower_extension(path) == kPackageExtension; }

// A package is turned down even if accepts_path takes its name, because it opens as a document of
// its own.
bool is_importable_path(const fs::path& path) {
    // Only the file name: a path that ends in "/" or "." names a folder.
    return model::accepts_path(path.filename().native()) && !is_package_path(path);
}

void open_path(Documents& documents, DocumentHost& host, const fs::path& given) {
    // A package's linked files are found beside it, so a bare name is taken in the working folder.
    // The system would read a name cut at a zero byte: another file.
    if (given.native().find('\0') != std::string::npos) {
        host.show_toast(row_text(model::UiRow::CannotOpenHere));
        return;
    }
    std::error_code error;
    // Folds "." and ".." by text alone, without asking the disk: "/work/a/../b" becomes "/work/b".
    fs::path path = fs::absolute(given, error).lexically_normal();
    if (error) path = given;
    // This test comes before the package test, so opening the same package twice shows the session
    // that holds it, edits included, instead of reading a second copy.
    if (const auto index = find_open_document(documents, path)) {
        activate_document(documents, host, *index);
    } else if (is_package_path(path)) {
        open_package(documents, host, path);
    } else if (is_importable_path(path)) {
        // import_files does nothing without a current document, so a blank one is made first to
        // receive the file.
        if (!current_session(documents)) new_blank_document(documents, host);
        import_files(documents, host, {path}, true);
    } else {
        host.show_toast(row_text(model::UiRow::CannotOpenHere));
    }
}

void import_files(Documents& documents, DocumentHost& host, std::vector<fs::path> paths, bool place_as_layers) {
    DocumentSession* session = current_session(documents);
    if (!session) return;
    // Counted before the move below empties `paths`, and before the host starts, so the count is
    // in place when the imports finish.
    session->pending_imports += paths.size();
    host.start_imports(session->session_number, std::move(paths), place_as_layers);
}

// Looks the session up by number, since closing other documents during the import shifts indexes.
// A null result tells the caller that the document was closed meanwhile.
DocumentSession* finish_imports(Documents& documents, DocumentHost& host, std::uint32_t session_number,
                                std::uint64_t count) {
    const auto index = session_index(documents, session_number);
    if (!index) return nullptr;
    DocumentSession& session = documents.sessions[*index];
    // The count is unsigned, so the subtraction is capped: 2 pending and a count of 3 leave 0
    // instead of wrapping to a huge number.
    session.pending_imports -= std::min(session.pending_imports, count);
    activate_document(documents, host, *index);
    return &documents.sessions[*index];
}

void new_blank_document(Documents& documents, DocumentHost& host) {
    new_blank_document(documents, host, comp_preset(host.preferences().comp_preset));
}

void new_blank_document(Documents& documents, DocumentHost& host, const CompPreset& preset) {
    model::Project project;
    // The size comes from the preset and the length from the preferences, while the rate is the
    // same for every preset.
    project.main = add_composition(project, row_text(model::UiRow::Composition1), preset.width, preset.height,
                                   kCompPresetRate, 1, host.preferences().comp_seconds, model::Color{0, 0, 0, 1});
    add_new_document(documents, host, std::move(project), row_text(model::UiRow::Untitled), kNoTemplateOrigin);
}

namespace {

// Stores the list and has every window show it.
void store_recent_files(const Documents& documents, DocumentHost& host) {
    // Without a data folder nothing is written, but the windows are still refreshed from the list
    // in memory.
    if (const auto data_folder = host.data_folder()) {
        // The file cannot hold a path that is not UTF-8; it keeps the others. A failed write
        // leaves the list right in memory, and the file catches up at the next change.
        std::vector<fs::path> storable = documents.recent_files;
        std::erase_if(storable, [](const fs::path& p) { return !platform::is_utf8(p.native()); });
        (void)shell::recent::save_recent_files(storable, *data_folder);
    }
    host.refresh_all_windows();
}

}  // namespace

void add_recent_file(Documents& documents, DocumentHost& host, fs::path path) {
    shell::recent::remember_recent_file(documents.recent_files, std::move(path), host.preferences().recent_limit);
    store_recent_files(documents, host);
}

void forget_recent_file(Documents& documents, DocumentHost& host, const fs::path& path) {
    shell::recent::forget_recent_file(documents.recent_files, path);
    store_recent_files(documents, host);
}

void clear_recent_files(Documents& documents, DocumentHost& host) {
    documents.recent_files.clear();
    store_recent_files(documents, host);
}

}  // namespace document
