// The export list: what each job's row shows, its cancel button, and the list as drawn.
// KINEMA_UPDATE_GOLDENS=1 writes the stored picture anew.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/views/export_queue_list.hpp"
#include "fake_host_editor.hpp"
#include "golden_compare.hpp"
#include "gui_fixture.hpp"
#include "ui/palette.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
namespace rt = raster_core::testing;
using document::ExportJob;
using document::JobOutcome;

ExportJob job(std::uint64_t id, document::JobState state, float progress = 0) {
    ExportJob j;
    j.job_id = id;
    j.name = "clip" + std::to_string(id) + ".mp4";
    j.state = std::move(state);
    j.progress = progress;
    return j;
}

struct RowCase {
    const char* name;
    ExportJob job;
    std::string status;
    bool failed;
    bool cancellable;
};

struct ExportRowTest : ::testing::TestWithParam<RowCase> {};

TEST_P(ExportRowTest, ShowsTheJobsStatus) {
    const RowCase& c = GetParam();
    EXPECT_EQ(export_rows({c.job}),
              (std::vector<ExportRow>{{c.job.job_id, c.job.name, c.status, c.failed, c.cancellable}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRowTest,
    ::testing::Values(RowCase{"Waiting", job(3, document::JobQueued{}), "Waiting", false, true},
                      RowCase{"ExportingRoundsThePercent", job(4, document::JobRunning{}, 0.456f), "Exporting 46%",
                              false, true},
                      RowCase{"ExportingKeepsTheRange", job(5, document::JobRunning{}, 1.5f), "Exporting 100%", false,
                              true},
                      RowCase{"ExportingWithoutProgress", job(6, document::JobRunning{}, std::nanf("")),
                              "Exporting 0%", false, true},
                      RowCase{"Done", job(7, JobOutcome::finished("/out/clip7.mp4"), 1), "Done", false, false},
                      RowCase{"Failed", job(8, JobOutcome::failed("disk full"), 1), "Failed", true, false},
                      RowCase{"Cancelled", job(9, JobOutcome::cancelled(), 1), "Cancelled", false, false}),
    editor::testing::case_name<RowCase>);

TEST(ExportRowsTest, TheEightNewestJobsNewestFirst) {
    std::vector<ExportJob> jobs;
    for (std::uint64_t id = 0; id < 10; ++id) jobs.push_back(job(id, JobOutcome::finished("")));
    std::vector<std::uint64_t> shown;
    for (const ExportRow& row : export_rows(jobs)) shown.push_back(row.job_id);
    EXPECT_EQ(shown, (std::vector<std::uint64_t>{9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_TRUE(export_rows({}).empty());
}

// An editor whose export queue holds three jobs: "broken.mp4" failed, "intro.mp4" exporting
// at 45%, "outro.mp4" waiting; the list of them in a window.
class ExportQueueListTest : public gui::testing::GuiTest {
protected:
    ExportQueueListTest() : editor(controller::testing::make_fake_host_editor(app)) {
        controller::update_editor(app, editor->downgrade(), [this](Editor& e, EditorHost& h) {
            e.export_queue = std::make_unique<document::ExportJobs>(
                h,
                [](const auto&, const auto&, const document::ExportRequest&, document::JobProgress&) {
                    return JobOutcome::failed("disk full");
                },
                [this](std::string, std::function<void()> body) -> tl::expected<void, std::string> {
                    bodies.push_back(std::move(body));
                    return {};
                });
            for (const char* output : {"broken.mp4", "intro.mp4", "outro.mp4"}) {
                e.export_queue->queue_export_job(
                    document::CurrentDocument{std::make_shared<const model::Project>(), std::nullopt},
                    document::ExportRequest{output, {}}, {}, {});
            }
        });
        {
            std::function<void()> body = std::move(bodies.front());
            bodies.erase(bodies.begin());
            body();
        }  // the first job's thread ends: it failed, and the second starts
        run_posted();
        document::ExportJobs& queue = *app.read(*editor).export_queue;
        const std::shared_ptr<document::JobProgress> progress = queue.registry().find(*queue.jobs()[1].progress_id);
        progress->total = 100;
        progress->done = 45;
        progress->wake();
        run_posted();
    }

    // What the job threads posted to the main thread.
    void run_posted() {
        auto& host = static_cast<editor::testing::FakeEditorHost&>(*app.read(*editor).host);
        std::vector<std::function<void()>> posted = std::move(host.documents.posted);
        for (const auto& post : posted) post();
    }

    gui::Window& show() {
        const controller::WeakEditor weak = editor->downgrade();
        return open(
            [this, weak](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                return gui::div().size_full().p(12).bg(ui::current_palette(app).background).child(
                    ExportQueueList(app.read(*editor), weak));
            },
            {300, 170});
    }

    const document::ExportJob& queued(std::size_t i) { return app.read(*editor).export_queue->jobs()[i]; }

    std::vector<std::function<void()>> bodies;
    std::optional<controller::EditorEntity> editor;
};

TEST_F(ExportQueueListTest, OnlyWaitingAndExportingJobsHaveACancelButton) {
    gui::Window& w = show();
    EXPECT_EQ(w.find("queue-cancel-0"), nullptr);
    EXPECT_NE(w.find("queue-cancel-1"), nullptr);
    EXPECT_NE(w.find("queue-cancel-2"), nullptr);
}

TEST_F(ExportQueueListTest, ACancelClickCancelsThatJobOnly) {
    gui::Window& w = show();
    drive::click(w, bounds_of(w, "queue-cancel-2").center());
    EXPECT_EQ(queued(2).state, document::JobState(JobOutcome::cancelled()));
    EXPECT_EQ(queued(1).state, document::JobState(document::JobRunning{}));
    EXPECT_EQ(queued(0).state, document::JobState(JobOutcome::failed("disk full")));
}

TEST_F(ExportQueueListTest, ACancelClickAfterTheEditorIsGoneDoesNothing) {
    gui::Window& w = show();
    const gui::Bounds button = bounds_of(w, "queue-cancel-2");
    bodies.clear();
    editor.reset();
    drive::click(w, button.center());
}

TEST_F(ExportQueueListTest, Drawn) {
    gui::Window& w = show();
    const gui::BgraImage image = w.render_image();
    rt::Rgba rgba{image.width, image.height, image.bytes};
    for (std::size_t i = 0; i + 3 < rgba.pixels.size(); i += 4) std::swap(rgba.pixels[i], rgba.pixels[i + 2]);
    rt::expect_matches_golden(std::string(KINEMA_GOLDEN) + "/export_queue_list.png", rgba, 2);
}

}  // namespace
}  // namespace editor::views
