#pragma once
// What the editor's title bar says about the current document and the exports: the save
// state under the document's name, the Undo and Redo tips, and the running export's share.

#include <optional>
#include <string>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/jobs/export_job.hpp"

namespace editor::views {

// "Adding files" while imports are under way; at the saved step "Not saved yet" without a
// file, else "Saved"; after that "Edited, kept safe" while a journal holds the current
// state, else "Edited".
std::string save_state_text(const document::DocumentSession& session);

// "Undo {step}" naming the current step, or "Undo" at the first one.
std::string undo_title(const document::History& history);
// "Redo {step}" naming the next step, or "Redo" at the last one.
std::string redo_title(const document::History& history);

// The whole percent of `progress` (0..1; NaN counts as 0), an exact half rounded to the
// even one.
int export_percent(float progress);
// "Exporting {n}%" for the first running job; none while no job runs.
std::optional<std::string> render_progress_label(const std::vector<document::ExportJob>& jobs);

}  // namespace editor::views
