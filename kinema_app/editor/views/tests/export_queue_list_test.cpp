// The export list: what each job's row shows, its cancel button, and the list as drawn.
// KINEMA_UPDATE_GOLDENS=1 writes the stored picture anew.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/views/export_queue_list.hpp"
#include "fake_host_editor.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
using document::ExportJob;
using document::JobOutcome;

// `state` takes a waiting, a running or an ended job alike. The name follows from the id: job 3 is
// "clip3.mp4".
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
    // Compares the whole list, so one job has to give exactly one row, with the job's id and name
    // carried over unchanged.
    EXPECT_EQ(export_rows({c.job}),
              (std::vector<ExportRow>{{c.job.job_id, c.job.name, c.status, c.failed, c.cancellable}}));
}

// 0.456 is 45.6 percent and rounds to 46, and 1.5 is held at 100. NaN has to be caught on its own,
// since it passes through an ordinary clamp unchanged. GoogleTest accepts only unique case names
// of letters, digits and underscores, hence names without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRowTest,
    ::testing::Values(
        RowCase{"Waiting", job(3, document::JobQueued{}), "Waiting", false, true},
        RowCase{"ExportingRoundsThePercent", job(4, document::JobRunning{}, 0.456f), "Exporting 46%", false, true},
        RowCase{"ExportingKeepsTheRange", job(5, document::JobRunning{}, 1.5f), "Exporting 100%", false, true},
        RowCase{"ExportingWithoutProgress", job(6, document::JobRunning{}, std::nanf("")), "Exporting 0%", false, true},
        RowCase{"Done", job(7, JobOutcome::finished("/out/clip7.mp4"), 1), "Done", false, false},
        RowCase{"Failed", job(8, JobOutcome::failed("disk full"), 1), "Failed", true, false},
        RowCase{"Cancelled", job(9, JobOutcome::cancelled(), 1), "Cancelled", false, false}),
    editor::testing::case_name<RowCase>);

TEST(ExportRowsTest, TheEightNewestJobsNewestFirst) {
    std::vector<ExportJob> jobs;
    // Jobs are added oldest first, as ids 0 to 9. The list turns them round and stops after eight,
    // so 0 and 1 drop out.
    for (std::uint64_t id = 0; id < 10; ++id) jobs.push_back(job(id, JobOutcome::finished("")));
    std::vector<std::uint64_t> shown;
    for (const ExportRow& row : export_rows(jobs)) shown.push_back(row.job_id);
    EXPECT_EQ(shown, (std::vector<std::uint64_t>{9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_TRUE(export_rows({}).empty());
}

// An editor whose export queue holds four jobs: "broken.mp4" failed, "intro.mp4" exporting
// at 45%, "outro.mp4" and one with a long name without spaces waiting; the list of them in a
// window.
constexpr const char* kLongName = "the_whole_evening_in_one_long_take_without_any_breaks.mp4";

// No thread is started here: the queue's thread starter only stores each job's body, and a test
// decides when one runs and when its posted results arrive.
class ExportQueueListTest : public gui::testing::GuiTest {
protected:
    ExportQueueListTest() : editor(controller::testing::make_fake_host_editor(app)) {
        controller::update_editor(app, editor->downgrade(), [this](Editor& e, EditorHost& h) {
            e.export_queue = std::make_unique<document::ExportJobs>(
                h,
                [](const auto&, const auto&, const document::ExportRequest&, document::JobProgress&) {
                    // What an export does if its body is run. The constructor runs only the first
                    // body, so "broken.mp4" is the only job to fail this way.
                    return JobOutcome::failed("disk full");
                },
                [this](std::string, std::function<void()> body) -> tl::expected<void, std::string> {
                    // The empty result tells the queue that the thread has started, although the
                    // body is merely kept.
                    bodies.push_back(std::move(body));
                    return {};
                });
            for (const char* output : {"broken.mp4", "intro.mp4", "outro.mp4", kLongName}) {
                e.export_queue->queue_export_job(
                    document::CurrentDocument{std::make_shared<const model::Project>(), std::nullopt},
                    document::ExportRequest{output, {}},
                    [this, output](const JobOutcome& outcome) { answers.emplace_back(output, outcome); }, {});
            }
        });
        {
            // Taken out of the list before it runs, because starting another job appends to
            // `bodies` and could move the function being called. The block then destroys the body,
            // with all it captured, before the posted work is handled.
            std::function<void()> body = std::move(bodies.front());
            bodies.erase(bodies.begin());
            body();
        }  // the first job's thread ends: it failed, and the second starts
        run_posted();
        document::ExportJobs& queue = *app.read(*editor).export_queue;
        // The second job has a progress id only because it is running by now, so this has to come
        // after run_posted().
        const std::shared_ptr<document::JobProgress> progress = queue.registry().find(*queue.jobs()[1].progress_id);
        progress->total = 100;
        progress->done = 45;
        // The counts are set before the wake-up, so the update that run_posted() delivers finds 45
        // of 100.
        progress->wake();
        run_posted();
    }

    // What the job threads posted to the main thread.
    void run_posted() {
        auto& host = static_cast<editor::testing::FakeEditorHost&>(*app.read(*editor).host);
        // Moving the list out leaves the host's own list empty. Work posted while these run goes
        // there and waits for the next call, instead of growing the vector being looped over.
        std::vector<std::function<void()>> posted = std::move(host.documents.posted);
        for (const auto& post : posted) post();
    }

    gui::Window& show() {
        const controller::WeakEditor weak = editor->downgrade();
        return open(
            [this, weak](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                // Reads `*editor` whenever the window is drawn, so the window must not be drawn
                // again once a test has reset the editor.
                return gui::div()
                    .size_full()
                    .p(12)
                    .bg(ui::current_palette(app).background)
                    .child(ExportQueueList(app.read(*editor), weak));
            },
            {300, 210});
    }

    // Indices follow the order of queueing: 0 is "broken.mp4", 1 "intro.mp4", 2 "outro.mp4" and 3
    // the long name.
    const document::ExportJob& queued(std::size_t i) { return app.read(*editor).export_queue->jobs()[i]; }

    // In this order: the job bodies still hold their senders to the editor's host, and the
    // editor's queue still answers its jobs' requesters as it goes.
    std::vector<std::pair<std::string, JobOutcome>> answers;  // each job's end, as its requester hears it
    // Optional, so that a test can let the editor go while its window is still open.
    std::optional<controller::EditorEntity> editor;
    std::vector<std::function<void()>> bodies;
};

TEST_F(ExportQueueListTest, OnlyWaitingAndExportingJobsHaveACancelButton) {
    gui::Window& w = show();
    EXPECT_EQ(w.find("queue-cancel-0"), nullptr);
    for (const char* id : {"queue-cancel-1", "queue-cancel-2", "queue-cancel-3"}) EXPECT_NE(w.find(id), nullptr) << id;
}

TEST_F(ExportQueueListTest, ALongNameIsCutShortAndKeepsItsCancelButtonInView) {
    gui::Window& w = show();
    const gui::Bounds long_cancel = bounds_of(w, "queue-cancel-3");
    // The same size as beside a short name, so the long one has not squeezed the button. The
    // window is 300 wide with 12 of padding, so the button may reach 288 at most.
    EXPECT_EQ(long_cancel.size, bounds_of(w, "queue-cancel-2").size);
    EXPECT_LE(long_cancel.right(), 300 - 12);
    for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {300, 210}}))
        EXPECT_NE(gui::testing::painted_text(t), kLongName);
}

TEST_F(ExportQueueListTest, ACancelClickCancelsThatJobOnly) {
    gui::Window& w = show();
    // The first job's failure was already answered during the set-up; without this it would stand
    // ahead of the cancellation.
    answers.clear();
    drive::click(w, bounds_of(w, "queue-cancel-2").center());
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, JobOutcome>>{{"outro.mp4", JobOutcome::cancelled()}}));
    // A cancelled job keeps its place in the queue, so the other indices still point to the same
    // jobs.
    EXPECT_EQ(queued(2).state, document::JobState(JobOutcome::cancelled()));
    EXPECT_EQ(queued(3).state, document::JobState(document::JobQueued{}));
    EXPECT_EQ(queued(1).state, document::JobState(document::JobRunning{}));
    EXPECT_EQ(queued(0).state, document::JobState(JobOutcome::failed("disk full")));
}

TEST_F(ExportQueueListTest, ACancelClickAfterTheEditorIsGoneDoesNothing) {
    gui::Window& w = show();
    const gui::Bounds button = bounds_of(w, "queue-cancel-2");
    const controller::WeakEditor gone = editor->downgrade();
    // The stored bodies hold senders to the editor's host, so they go first, in the same order as
    // when the fixture is destroyed.
    bodies.clear();
    editor.reset();
    ASSERT_FALSE(gone.upgrade());
    // Drops the set-up's answer and whatever the queue answered as it went, so that only the click
    // could add one.
    answers.clear();
    drive::click(w, button.center());
    EXPECT_TRUE(answers.empty());
}

TEST_F(ExportQueueListTest, DrawnInBothAppearances) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        // Set before show(), because the palette is read while the window is drawn.
        ui::set_appearance(dark ? gui::AppAppearance::Dark : gui::AppAppearance::Light, app);
        gui::Window& w = show();
        const ui::Palette& palette = ui::current_palette(app);
        int names = 0;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {300, 210}})) {
            const std::string text = gui::testing::painted_text(t);
            if (text != "intro.mp4" && text != "outro.mp4") continue;
            EXPECT_EQ(t.color, palette.text) << text;
            ++names;
        }
        // Guards the loop above: had neither name been painted whole, its colour check would have
        // passed without checking anything.
        EXPECT_EQ(names, 2);
        gui::testing::expect_window_matches_golden(
            w, std::string(KINEMA_GOLDEN) + (dark ? "/export_queue_list_dark.png" : "/export_queue_list.png"), 2);
    }
}

}  // namespace
}  // namespace editor::views
