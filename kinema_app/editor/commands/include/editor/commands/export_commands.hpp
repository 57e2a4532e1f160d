#pragma once
// Rendering a composition to a file: the render sheet, the destination prompt after it,
// and the export queued once a destination was chosen. None of these changes the project.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "document/history/document_session.hpp"
#include "document/jobs/export_jobs.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "export/export_settings.hpp"

namespace editor::commands {

// `kinema::Export` and `kinema::RenderQueue`: the render sheet of the current document.
void open_render_sheet(Editor& editor, EditorHost& host);

// Where an export of `session` is proposed: its file's folder, else ~/Movies, else the
// temporary folder.
std::filesystem::path default_export_folder(const document::DocumentSession& session);

// The proposed file name of an export of a composition named `name` in `format`. The
// picture sequence has no file name of its own: its stem alone.
std::string export_file_name(std::string_view name, exports::ExportFormat format);

// The chosen file with the extension of `format` in place of its own; the picture
// sequence's folder as chosen.
std::filesystem::path with_export_extension(std::filesystem::path chosen, exports::ExportFormat format);

// After the render sheet was confirmed with `settings` (their path and composition are
// not read): asks where the composition in view goes, a folder for the picture sequence,
// a file otherwise, and queues the export for this document once the answer came.
void prompt_export_destination(Editor& editor, EditorHost& host, const exports::ExportSettings& settings);

// The destination prompt's answer for the document `session_number`, composition
// `composition`: the export of `settings` to `output`, whose outcome goes to `reply` when
// one waits for it. Nothing once the document closed, and `reply` is released unanswered.
void export_destination_chosen(Editor& editor, EditorHost& host, std::uint32_t session_number,
                               std::uint64_t composition, std::filesystem::path output,
                               exports::ExportSettings settings, document::ReplySlot reply = {});

}  // namespace editor::commands
