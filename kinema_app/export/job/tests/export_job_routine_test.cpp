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
    JobProgress* cancel_during = nullptr;  // asked to cancel while the export runs
};

// An export that writes nothing: it records the call, reports one half and ends with the given
// result. The cancel is asked for after the report, so a cancelled run still leaves the record at
// half.
ExportFunction ending_with(Calls& run, ExportResult result) {
    return [&run, result](std::shared_ptr<const model::Project>, std::optional<std::filesystem::path>,
                          const ExportSettings& settings, ExportProgress& progress) {
        ++run.calls;
        run.seen = settings;
        progress.report(0.5);
        if (run.cancel_during != nullptr) run.cancel_during->request_cancel();
        return result;
    };
}

TEST(ExportJobRoutine, TheExportsEndBecomesTheJobsOutcome) {
    const ExportSettings settings{.path = "/out/clip.gif", .composition = 3, .format = ExportFormat::Gif};
    ExportSettings unnamed = settings;
    unnamed.path.clear();
    ExportSettings elsewhere = settings;
    elsewhere.path = "/out/other.gif";
    const ExportResult cancelled = tl::unexpected(ExportError{"Export cancelled."});
    // One row for each way a job can end. `cancel_first` asks before the routine runs,
    // `cancel_during` from inside the export, and `calls` tells whether the export may be reached
    // at all.
    const struct {
        const char* what;
        ExportResult result;
        bool cancel_first, cancel_during;
        // Held as `std::any`, as in the request, so that one row can carry a string where the
        // settings belong.
        std::any carried;
        JobOutcome want;
        int calls;
    } cases[] = {
        {"done", ExportResult("/out/clip.gif"), false, false, settings, JobOutcome::finished("/out/clip.gif"), 1},
        {"failed", tl::unexpected(ExportError{"disk full"}), false, false, settings, JobOutcome::failed("disk full"),
         1},
        {"cancelled mid-way", cancelled, false, true, settings, JobOutcome::cancelled(), 1},
        {"failed after a cancel", tl::unexpected(ExportError{"disk full"}), false, true, settings,
         JobOutcome::cancelled(), 1},
        {"cancelled first", ExportResult("/out/clip.gif"), true, false, settings, JobOutcome::cancelled(), 0},
        {"no settings", ExportResult("/out/clip.gif"), false, false, std::string("settings"),
         JobOutcome::failed("the export request holds no export settings"), 0},
        {"settings without a path", ExportResult("/out/clip.gif"), false, false, unnamed,
         JobOutcome::finished("/out/clip.gif"), 1},
        {"settings naming another file", ExportResult("/out/other.gif"), false, false, elsewhere,
         JobOutcome::failed("the export settings name another output than the job"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JobProgress job(1, "clip.gif");
        Calls run;
        if (c.cancel_during) run.cancel_during = &job;
        if (c.cancel_first) job.request_cancel();
        const auto routine = export_job_routine(ending_with(run, c.result));
        EXPECT_EQ(routine(std::nullopt, std::make_shared<const model::Project>(),
                          ExportRequest{"/out/clip.gif", c.carried}, job),
                  c.want);
        EXPECT_EQ(run.calls, c.calls);
        // Without a call `seen` is still default-made, so there is nothing to compare.
        if (c.calls > 0) {
            EXPECT_EQ(run.seen, settings);  // the path filled in where it was empty
        }
        const bool done = c.want.kind == JobOutcome::Kind::Finished;
        // Refused jobs never build the progress object and stay at 0. A finished job shows all
        // 10000 steps, because the routine reports 1 itself; the others stop at the 5000 of the
        // export's one report.
        EXPECT_EQ(job.done.load(), c.calls == 0 ? 0 : done ? JobExportProgress::kSteps : JobExportProgress::kSteps / 2);
    }
    // One place written another way is the job's own output.
    for (const char* spelled : {"/out/./clip.gif", "/out//clip.gif", "/out/sub/../clip.gif"}) {
        // The paths are compared by their text alone, so none of these folders has to exist.
        ExportSettings respelled = settings;
        respelled.path = spelled;
        JobProgress job(1, "clip.gif");
        Calls run;
        const auto routine = export_job_routine(ending_with(run, ExportResult("/out/clip.gif")));
        EXPECT_EQ(routine(std::nullopt, std::make_shared<const model::Project>(),
                          ExportRequest{"/out/clip.gif", respelled}, job),
                  JobOutcome::finished("/out/clip.gif"))
            << spelled;
    }
}

// The flag is read from the job at each call, not copied at construction, so a cancel asked for
// later is seen.
TEST(ExportJobRoutine, TheExportSeesTheJobsCancelFlag) {
    JobProgress job(1, "clip.gif");
    JobExportProgress progress(job);
    EXPECT_FALSE(progress.cancelled());
    job.request_cancel();
    EXPECT_TRUE(progress.cancelled());
}

TEST(ExportJobRoutine, ProgressIsStoredWholeAndWakesTheEditorInStepsOfAHundredthAndAtTheEnd) {
    std::vector<std::uint64_t> wakes;  // what the record held at each wake
    // The wake callback is handed over while the job is still being constructed, so it reaches the
    // job through this pointer, which is set before the first report.
    JobProgress* record = nullptr;
    JobProgress job(1, "clip.gif", [&] { wakes.push_back(record->done.load()); });
    record = &job;
    JobExportProgress progress(job);
    EXPECT_EQ(job.total.load(), JobExportProgress::kSteps);
    // Each report moves the record by 10 steps, so every tenth one reaches the 100 steps that wake
    // the editor: 100 wakes, at 100, 200 and so on up to 10000.
    for (int i = 1; i <= 1000; ++i) {
        progress.report(i / 1000.0);
        ASSERT_EQ(job.done.load(), std::uint64_t(i) * 10) << i;
    }
    ASSERT_EQ(wakes.size(), 100u);
    for (std::size_t i = 0; i < wakes.size(); ++i) EXPECT_EQ(wakes[i], (i + 1) * 100) << i;

    // 1 wakes again; out of range fractions are held; a step back of a hundredth wakes too.
    wakes.clear();
    // The last wake was at 10000. Both 1.0 and the held 2.0 wake there again; 9950 is only 50 away
    // and stays quiet; 9900 wakes; 9850 is 50 from that and stays quiet; -1 is held to 0 and
    // wakes.
    progress.report(1.0);
    progress.report(2.0);
    progress.report(0.995);
    progress.report(0.99);
    progress.report(0.985);
    progress.report(-1);
    EXPECT_EQ(wakes, (std::vector<std::uint64_t>{10000, 10000, 9900, 0}));
    EXPECT_EQ(job.done.load(), 0u);
}

}  // namespace
}  // namespace exports
