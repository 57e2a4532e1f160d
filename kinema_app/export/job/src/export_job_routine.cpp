/*
 * Wraps an export function as the callable a job's worker runs. Each call turns down a cancelled
 * or unusable request before the export starts, lends the job's record to the export as its
 * progress, and maps the result to an outcome. The export is only reached with a path that names
 * the job's own output.
 */
#include "export/export_job_routine.hpp"

#include <any>
#include <filesystem>
#include <string_view>

#include "export/job_export_progress.hpp"

namespace exports {

namespace {

constexpr std::string_view kNoSettings = "the export request holds no export settings";
constexpr std::string_view kOtherOutput = "the export settings name another output than the job";

// The path as written, without "." parts or a trailing separator, so spellings of one place compare equal.
std::filesystem::path same_place(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    // A trailing separator leaves the file name empty: "/out/frames/" gives its parent
    // "/out/frames". The root has no file name either and is kept as it is.
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

}  // namespace

document::ExportRoutine export_job_routine(ExportFunction run) {
    return [run = std::move(run)](const std::optional<std::filesystem::path>& document_folder,
                                  const std::shared_ptr<const model::Project>& project,
                                  const document::ExportRequest& request,
                                  document::JobProgress& job) -> document::JobOutcome {
        if (job.cancel_requested()) return document::JobOutcome::cancelled();
        const auto* requested = std::any_cast<ExportSettings>(&request.settings);
        if (requested == nullptr) return document::JobOutcome::failed(std::string(kNoSettings));
        ExportSettings settings = *requested;
        if (settings.path.empty()) {
            settings.path = request.output.string();
        } else if (same_place(settings.path) != same_place(request.output)) {
            return document::JobOutcome::failed(std::string(kOtherOutput));
        }
        // Lives on this stack frame, so the export must not keep the reference after it returns.
        JobExportProgress progress(job);
        ExportResult result = run(project, document_folder, settings, progress);
        // The flag counts only after a failure: an export that completes in spite of a late cancel
        // is still reported as finished.
        if (!result) {
            // The export stops with its own text when it sees the cancel; the user asked for that.
            if (job.cancel_requested()) return document::JobOutcome::cancelled();
            return document::JobOutcome::failed(std::move(result.error().text));
        }
        progress.report(1.0);
        return document::JobOutcome::finished(std::move(*result));
    };
}

}  // namespace exports
