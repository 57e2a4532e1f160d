/*
 * Checks the pace and the lifetime of the task that run_frame_pump returns. The pump calls its
 * step again and again on the app's loop, so the tests turn the loop with run_until and study what
 * the step recorded. It holds the editor weakly and stops when either the editor or the task goes,
 * so a test keeps both alive for as long as it wants runs.
 */
#include "editor/controller/frame_pump.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "fake_host_editor.hpp"
#include "gui_fixture.hpp"

namespace editor::controller {
namespace {

using namespace std::chrono_literals;

class FramePumpTest : public gui::testing::GuiTest {
protected:
    EditorEntity make_editor() { return testing::make_fake_host_editor(app); }
    // Records the housekeeping flag of every run.
    FrameStep counting() {
        // The step keeps `this`, so the pump has to end before the fixture does.
        return [this](Editor&, EditorHost&, bool housekeeping) { runs.push_back(housekeeping); };
    }
    // Lets the loop turn for a while, whatever happens.
    void idle() {
        (void)app.run_until([] { return false; }, 200ms);
    }

    std::vector<bool> runs;
};

TEST_F(FramePumpTest, TicksWithHousekeepingOnEveryThirtiethRun) {
    const EditorEntity editor = make_editor();
    const gui::Task<void> pump = run_frame_pump(app, editor.downgrade(), counting());
    ASSERT_TRUE(app.run_until([&] { return runs.size() >= 61; }, 20s));
    // Counted from one, runs 30 and 60 (indices 29 and 59) do the housekeeping. The 61st shows
    // that the flag drops again afterwards.
    for (std::size_t i = 0; i < 61; ++i) EXPECT_EQ(runs[i], (i + 1) % 30 == 0) << "run " << i + 1;
}

TEST_F(FramePumpTest, StopsWithTheEditorOrItsTask) {
    enum class End { EditorWithItsTasks, EditorOnly, TaskOnly };
    struct Case {
        const char* what;
        End end;
    };
    const Case cases[] = {
        {"the editor released with the pump among its tasks", End::EditorWithItsTasks},
        {"the editor released, the pump held elsewhere", End::EditorOnly},
        {"the pump dropped, the editor alive", End::TaskOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runs.clear();
        std::optional<EditorEntity> editor = make_editor();
        std::optional<gui::Task<void>> outside;
        app.update(*editor, [&](Editor& e, gui::Context<Editor>& cx) {
            gui::Task<void> pump = run_frame_pump(app, cx.weak_entity(), counting());
            if (c.end == End::EditorWithItsTasks) e.tasks.push_back(std::move(pump));
            else outside = std::move(pump);
        });
        // Proves the pump was ticking, or the unchanged count below would mean nothing.
        ASSERT_TRUE(app.run_until([&] { return runs.size() >= 3; }, 10s));
        // In the EditorOnly case `outside` still holds the task here, so only the lost editor can
        // stop the pump.
        if (c.end == End::TaskOnly) outside.reset();
        else editor.reset();
        const std::size_t ran = runs.size();
        idle();
        EXPECT_EQ(runs.size(), ran);
    }
}

TEST_F(FramePumpTest, TheNextRunWaitsATickAfterTheLastOneEnded) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::pair<Clock::time_point, Clock::time_point>> spans;  // each run's start and end
    const EditorEntity editor = make_editor();
    const gui::Task<void> pump = run_frame_pump(app, editor.downgrade(), [&](Editor&, EditorHost&, bool) {
        const Clock::time_point start = Clock::now();
        // The step is slow on purpose: a tick counted from a run's start would leave a gap that is
        // short by these 30 ms.
        std::this_thread::sleep_for(30ms);
        spans.emplace_back(start, Clock::now());
    });
    ASSERT_TRUE(app.run_until([&] { return spans.size() >= 4; }, 20s));
    // Starts at the second run, as each start is compared with the end of the run before.
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_GE(spans[i].first - spans[i - 1].second, kFrameTick) << "run " << i + 1;
}

}  // namespace
}  // namespace editor::controller
