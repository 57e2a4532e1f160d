#pragma once
// The list of the editor's export jobs under the render settings: one row per job, newest
// first, with its label, its status and, while it waits or runs, a cancel button
// ("queue-cancel-{job id}"). It keeps no state: it is built anew from the jobs each frame.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/jobs/export_job.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/element/component.hpp"

namespace editor::views {

inline constexpr std::size_t kExportRowsShown = 8;

// What one row shows.
struct ExportRow {
    std::uint64_t job_id = 0;
    std::string label;
    std::string status;  // in the current UI language
    bool failed = false;
    bool cancellable = false;  // waiting or exporting
    bool operator==(const ExportRow&) const = default;
};

// The rows of the newest jobs (the end of `jobs`) first, at most `kExportRowsShown`.
std::vector<ExportRow> export_rows(const std::vector<document::ExportJob>& jobs);

// The list of the editor's export jobs; empty when there are none. A cancel click cancels
// its job inside an update of `handle`'s editor, and does nothing once that editor is gone.
class ExportQueueList final : public gui::Component {
public:
    ExportQueueList(const Editor& editor, controller::WeakEditor handle);

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    std::vector<ExportRow> rows_;
    controller::WeakEditor handle_;
};

}  // namespace editor::views
