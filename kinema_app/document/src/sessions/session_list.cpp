/*
 * Keeps the list of open sessions and which one is current. Sessions are added at the end, and
 * adding, switching or closing stops playback before the current index changes, then resets the
 * view for the document now shown. Indexes shift when a document closes, so longer work holds a
 * session number instead. After an edit, the composition tabs and the list of missing files are
 * brought in line with the project.
 */
#include "document/sessions/session_list.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "document/history/edit_history.hpp"
#include "document/package_format.hpp"
#include "document/sessions/autosave.hpp"
#include "document/sessions/document_folder.hpp"
#include "document/sessions/session_time.hpp"
#include "model/edit_access.hpp"
#include "row_text.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;

// The file a stored asset path names, taken from `base` when relative; none when it
// cannot be told.
std::optional<fs::path> linked_file(const std::string& stored, const std::optional<fs::path>& base) {
    // "/media/a.png" is used as it stands; "img/a.png" with the base "/proj" gives
    // "/proj/img/a.png".
    if (stored.starts_with('/')) return fs::path(stored);
    if (!base) return std::nullopt;
    return *base / stored;
}

// A file whose state cannot be read, for instance behind a closed folder, counts as not there. The
// error code form keeps exists from throwing for this.
bool file_examinable(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error) && !error;
}

std::vector<std::uint64_t> missing_assets_of(const model::Project& project, const std::optional<fs::path>& path) {
    const std::optional<fs::path> base = document_folder(path);
    std::vector<std::uint64_t> missing;
    for (const model::Asset& asset : project.assets) {
        // An embedded asset needs no file on disk. One that is not embedded and has no path, or
        // has a relative path in a document without a folder, is reported missing.
        if (asset.embedded) continue;
        const auto file = asset.path ? linked_file(*asset.path, base) : std::nullopt;
        if (!file || !file_examinable(*file)) missing.push_back(asset.id);
    }
    return missing;
}

// The initial values of what a session's place in the list decides.
void reset_list_fields(DocumentSession& session) {
    // A default session supplies the values, so they stay in one place, the type's own
    // initializers.
    const DocumentSession initial;
    session.discarded_revision.reset();
    // One tab is left, for the composition in view; the others open as they are visited.
    session.comp_tabs = {session.comp_in_view};
    session.journal.reset();
    session.timeline_start = initial.timeline_start;
    session.timeline_zoom = initial.timeline_zoom;
    session.timeline_width = initial.timeline_width;
    session.timeline_scroll = initial.timeline_scroll;
    session.timeline_fitted = initial.timeline_fitted;
    session.unfolded_rows.clear();
    session.reveal = initial.reveal;
    session.playhead = initial.playhead;
    session.pending_imports = initial.pending_imports;
    session.journal_write.reset();
    session.kept_safe = initial.kept_safe;
    session.hide_shy = initial.hide_shy;
}

}  // namespace

std::uint32_t add_document(Documents& documents, DocumentHost& host, DocumentSession session,
                           std::uint8_t template_origin) {
    stop_playback(documents, host);
    // Numbers count up and are not handed out again on close, so a late import or save cannot
    // reach a different document.
    session.session_number = documents.next_session_number++;
    reset_list_fields(session);
    session.template_origin = template_origin;
    const std::uint32_t number = session.session_number;
    documents.sessions.push_back(std::move(session));
    documents.current = documents.sessions.size() - 1;
    // Needs the new index in `current`, because the check for missing files reads the current
    // session.
    reset_document_view(documents, host);
    // A document that arrives with changes, such as a recovered one, is autosaved at once rather
    // than at its first edit.
    if (!is_unchanged(documents.sessions.back())) autosave_document(documents, host, *documents.current);
    return number;
}

void add_new_document(Documents& documents, DocumentHost& host, model::Project project, std::string_view title,
                      std::uint8_t template_origin) {
    std::string name(title);
    name += '.';
    name += kPackageExtension;
    add_document(
        documents, host,
        new_document_session(std::make_shared<const model::Project>(std::move(project)), std::nullopt, std::move(name)),
        template_origin);
}

void activate_document(Documents& documents, DocumentHost& host, std::size_t index) {
    // Choosing the document already shown does nothing, so its view and playback carry on.
    if (documents.current == index || index >= documents.sessions.size()) return;
    stop_playback(documents, host);
    documents.current = index;
    reset_document_view(documents, host);
}

void close_document(Documents& documents, DocumentHost& host, std::size_t index) {
    auto& sessions = documents.sessions;
    if (index >= sessions.size()) return;
    stop_playback(documents, host);
    // Must run before the erase, while the session still exists. A save under way is kept by
    // session number and still finishes.
    forget_journal(sessions[index]);
    sessions.erase(sessions.begin() + static_cast<std::ptrdiff_t>(index));
    if (!sessions.empty() && documents.current) {
        std::size_t current = *documents.current;
        // Keeps the same document current when an earlier one closes: with 3 current, closing 1
        // makes it 2. When the current one closes, its right neighbour takes over, or the new last
        // one if there is none.
        if (index < current) --current;
        else if (index == current) current = std::min(index, sessions.size() - 1);
        documents.current = current;
        reset_document_view(documents, host);
    } else {
        show_start_screen(documents, host);
    }
    host.notify();
}

void show_start_screen(Documents& documents, DocumentHost& host) {
    stop_playback(documents, host);
    // The sessions stay open in the list; there is just no current one until a document is
    // activated or added.
    documents.current.reset();
    host.drop_canvas_gesture();
    host.leave_text_editing();
    host.show_start_screen_view();
    host.notify();
}

void reset_document_view(Documents& documents, DocumentHost& host) {
    host.drop_canvas_gesture();
    host.leave_text_editing();
    host.clear_viewer_frame();
    host.clear_view_state();
    check_missing_files(documents, host);
    host.fit_viewer();
    host.notify();
}

void refresh_after_edit(Documents& documents, DocumentHost& host) {
    if (DocumentSession* session = current_session(documents)) {
        auto& tabs = session->comp_tabs;
        if (std::find(tabs.begin(), tabs.end(), session->comp_in_view) == tabs.end()) {
            tabs.push_back(session->comp_in_view);
        }
        const model::Comps& comps = current_project(*session).comps;
        // position_of gives the list's size for an unknown id, so tabs of deleted compositions go,
        // including the one just added if its composition no longer exists.
        std::erase_if(tabs, [&](std::uint64_t id) { return model::position_of(comps, id) == comps.size(); });
    }
    check_missing_files(documents, host);
    host.notify();
}

void check_missing_files(Documents& documents, DocumentHost& host) {
    DocumentSession* session = current_session(documents);
    if (!session) return;
    // The toast appears when the list goes from empty to not empty, so edits and tab switches do
    // not repeat it while files stay missing.
    const bool none_before = session->missing_assets.empty();
    session->missing_assets = missing_assets_of(current_project(*session), session->path);
    if (none_before && !session->missing_assets.empty()) host.show_toast(row_text(model::UiRow::FilesNotFound));
}

}  // namespace document
