// The export job's body: how the export's end becomes the job's outcome, and how its
// progress reaches the job's record.
#include "export/export_job_routine.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "export/job_export_progress.hpp"

namespace exports {
namespace {

using document::ExportRequest;
using document::JobOutcome;
using document::JobProgress;

struct Calls {
    int calls = 0;
    ExportSettings seen;
};

ExportFunction ending_with(Calls& run, ExportResult result) {
    return [&run, result](std::shared_ptr<const model::Project>, std::optional<std::filesystem::path>,
                          const ExportSettings& settings, ExportProgress& progress) {
        ++run.calls;
        run.seen = settings;
        progress.report(0.5);
        return result;
    };
}

TEST(ExportJobRoutine, TheExportsEndBecomesTheJobsOutcome) {
    const ExportSettings settings{.path = "/out/clip.gif", .composition = 3, .format = ExportFormat::Gif};
    const struct {
        const char* what;
        ExportResult result;
        bool cancel_first;
        std::any carried;
        JobOutcome want;
        int calls;
    } cases[] = {
        {"done", ExportResult("/out/clip.gif"), false, settings, JobOutcome::finished("/out/clip.gif"), 1},
        {"failed", tl::unexpected(ExportError{"disk full"}), false, settings, JobOutcome::failed("disk full"), 1},
        {"cancelled mid-way", tl::unexpected(ExportError{"Export cancelled."}), false, settings,
         JobOutcome::failed("Export cancelled."), 1},
        {"cancelled first", ExportResult("/out/clip.gif"), true, settings, JobOutcome::cancelled(), 0},
        {"no settings", ExportResult("/out/clip.gif"), false, std::string("settings"),
         JobOutcome::failed("the export request holds no export settings"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Calls run;
        JobProgress job(1, "clip.gif");
        if (c.cancel_first) job.request_cancel();
        const auto routine = export_job_routine(ending_with(run, c.result));
        EXPECT_EQ(routine(std::nullopt, std::make_shared<const model::Project>(),
                          ExportRequest{"/out/clip.gif", c.carried}, job),
                  c.want);
        EXPECT_EQ(run.calls, c.calls);
        if (c.calls > 0) {
            EXPECT_EQ(run.seen, settings);
        }
        const bool done = c.want.kind == JobOutcome::Kind::Finished;
        EXPECT_EQ(job.done.load(), c.calls == 0 ? 0 : done ? JobExportProgress::kSteps : JobExportProgress::kSteps / 2);
    }
}

TEST(ExportJobRoutine, TheExportSeesTheJobsCancelFlag) {
    JobProgress job(1, "clip.gif");
    JobExportProgress progress(job);
    EXPECT_FALSE(progress.cancelled());
    job.request_cancel();
    EXPECT_TRUE(progress.cancelled());
}

TEST(ExportJobRoutine, ProgressReachesTheJobOnlyInStepsOfAHundredthAndAtTheEnd) {
    JobProgress job(1, "clip.gif");
    JobExportProgress progress(job);
    EXPECT_EQ(job.total.load(), JobExportProgress::kSteps);
    std::vector<std::uint64_t> shown;
    const auto report = [&](double fraction) {
        const std::uint64_t before = job.done.load();
        progress.report(fraction);
        if (job.done.load() != before) shown.push_back(job.done.load());
    };
    for (int i = 1; i <= 1000; ++i) report(i / 1000.0);
    ASSERT_EQ(shown.size(), 100u);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], (i + 1) * 100) << i;

    // Out of range fractions are held; a step back of a hundredth shows too.
    shown.clear();
    report(2.0);
    report(0.995);
    report(0.99);
    report(-1);
    EXPECT_EQ(shown, (std::vector<std::uint64_t>{9900, 0}));
    EXPECT_EQ(job.done.load(), 0u);
    report(1.0);
    EXPECT_EQ(job.done.load(), JobExportProgress::kSteps);
}

}  // namespace
}  // namespace exports
