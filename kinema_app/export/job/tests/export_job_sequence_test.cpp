// A picture-sequence export run as a job, end to end through the job's progress record.
#include <gtest/gtest.h>

#include <filesystem>

#include "eval_fixtures.hpp"
#include "export/export_document.hpp"
#include "export/export_job_routine.hpp"
#include "export/job_export_progress.hpp"

namespace exports {
namespace {

// Prepares the job and calls the picture-sequence writer directly, so this test does not go
// through the dispatch over every format.
ExportResult export_sequence(std::shared_ptr<const model::Project> project, std::optional<std::filesystem::path> folder,
                             const ExportSettings& settings, ExportProgress& progress) {
    auto job = prepare_export(std::move(project), std::move(folder), settings, progress);
    if (!job) return tl::unexpected(std::move(job.error()));
    return export_png_sequence(*job);
}

TEST(ExportJobSequence, AFinishedJobNamesItsFolderAndShowsFullProgress) {
    auto project = std::make_shared<model::Project>();
    model::Composition comp = render::testing::comp(1, 4, 2);
    comp.duration = 0.2;
    comp.layers = {render::testing::solid_layer(1, 2, 2)};
    project->comps = {comp};
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "export_job_sequence";
    // Files of an earlier run would spoil the checks: an old comp_00007.png would fail the last
    // one, and an old comp_00006.png could hide a picture that was not written.
    std::filesystem::remove_all(folder);
    const ExportSettings settings{.path = folder.string(), .composition = 1, .format = ExportFormat::PngSequence};

    document::JobProgress job(1, "export_job_sequence");
    // The folder is both the request's output and the settings' path; the routine fails a job in
    // which the two differ.
    const auto outcome = export_job_routine(export_sequence)(std::nullopt, project, {folder, settings}, job);
    EXPECT_EQ(outcome, document::JobOutcome::finished(folder.string()));
    EXPECT_EQ(job.done.load(), JobExportProgress::kSteps);
    EXPECT_EQ(job.total.load(), JobExportProgress::kSteps);
    // The pair fixes the last number at 6: one picture fewer fails the first check, one more the
    // second.
    EXPECT_TRUE(std::filesystem::exists(folder / "comp_00006.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "comp_00007.png"));
}

}  // namespace
}  // namespace exports
