#pragma once
// The body of an export job: the request's export settings run through an export on the
// job's thread, its progress and cancel flag on the job's progress record, and how it ended.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "document/jobs/export_jobs.hpp"
#include "export/export_settings.hpp"
#include "export/format_export.hpp"
#include "model/project.hpp"

namespace exports {

// An export from start to finish; the editor passes `export_document`.
using ExportFunction = std::function<ExportResult(std::shared_ptr<const model::Project> project,
                                                  std::optional<std::filesystem::path> document_folder,
                                                  const ExportSettings& settings, ExportProgress& progress)>;

// A job cancelled before it starts ends cancelled without exporting. Otherwise it is
// finished with the output path (progress at 1), cancelled when the export failed after a
// cancel was asked for, or failed with the export's error text. The export writes to the
// request's output: settings without a path get it, and settings that name another path
// fail the job, as does a request without `ExportSettings`.
document::ExportRoutine export_job_routine(ExportFunction run);

}  // namespace exports
