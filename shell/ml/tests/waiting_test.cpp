/*
 * Exercises wait_for_model against real windows, with downloads the test ends by hand. A wait
 * either calls back at once, joins a running download or opens a question; answering 0 starts a
 * job, and end() then settles it. Each callback is recorded as a window id and whether the model
 * is ready. The tests also read the waiters and asking sets in models_state, which must be empty
 * again once a wait is settled. Answers and closed windows take effect through the event loop,
 * hence the until calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "download_fakes.hpp"
#include "event_driver.hpp"
#include "shell/ml/model_wait.hpp"

namespace shell::ml {
namespace {

namespace drive = gui::testing;
using testing::Call;
using testing::Calls;
using testing::DownloadTest;
using testing::recording;

class Waiting : public DownloadTest {
protected:
    // Cancels questions a test left open, until answer_alert finds none, so that they do not reach
    // the next test. This runs before the base fixture is torn down.
    ~Waiting() override {
        while (drive::answer_alert(1)) {
        }
    }

    // The download function captures this, so the setup must not outlive the fixture. It calls
    // setup() anew for each download.
    ModelWaitSetup wait_setup() {
        return {.catalogue = catalogue, .models_dir = models_dir, .download = [this](gui::App& a, std::string_view id) {
                    start_download(a, id, setup());
                }};
    }
    // `calls` may be filled long after this returns, when the question or the download is settled.
    void wait(gui::WindowHandle window, std::string_view id, Calls& calls) {
        wait_for_model(app, window, id, recording(window, calls), wait_setup());
    }
    // Two windows waiting for the subject model, in this order.
    std::pair<gui::WindowHandle, gui::WindowHandle> two_waiting(Calls& calls) {
        const gui::WindowHandle first = open_plain_window();
        const gui::WindowHandle second = open_plain_window();
        wait(first, "subject", calls);
        wait(second, "subject", calls);
        return {first, second};
    }
    // Gives 0 both for a model without an entry and for an empty one, so tests need not care which
    // is left behind.
    std::size_t waiting(std::string_view id) {
        const auto& waiters = models_state(app).waiters;
        const auto found = waiters.find(id);
        return found == waiters.end() ? 0 : found->second.size();
    }
    // Alerts open as they are asked for.
    static std::optional<drive::AlertText> alert() { return drive::open_alert(); }
    // The order of the buttons gives the indexes for answer_alert: 0 downloads, 1 cancels.
    static drive::AlertText question() {
        return {"Download the subject finder?",
                "1 MB, once. It then works offline on this computer, and nothing you open leaves it.",
                {"Download", "Cancel"}};
    }
};

TEST_F(Waiting, AnInstalledModelIsReadyAtOnce) {
    // Models folder, then the model's name, version and file, as a finished download would leave
    // it.
    const std::filesystem::path file = models_dir / "finder" / "2" / "model.onnx";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // wait looks.
    std::ofstream(file) << "0123456789";
    const gui::WindowHandle window = open_plain_window();
    Calls calls;
    wait(window, "subject", calls);
    // Checked without until: the callback has to run before wait returns.
    EXPECT_EQ(calls, (Calls{{window.id, true}}));
    EXPECT_EQ(waiting("subject"), 0u);
    EXPECT_EQ(alert(), std::nullopt);
}

TEST_F(Waiting, AModelNotOfferedHereIsDroppedSilently) {
    const gui::WindowHandle window = open_plain_window();
    // Neither id gets a callback, not even one with false, and neither leaves a waiter or a
    // question.
    for (const std::string_view id : {"nothing", "mac-only"}) {
        Calls calls;
        wait(window, id, calls);
        EXPECT_TRUE(calls.empty()) << id;
        EXPECT_EQ(waiting(id), 0u) << id;
        EXPECT_TRUE(models_state(app).asking.empty()) << id;
    }
    EXPECT_EQ(alert(), std::nullopt);
}

TEST_F(Waiting, TwoWaitsAskOnceAndBothGoOnAfterTheDownload) {
    Calls calls;
    const auto windows = two_waiting(calls);
    const gui::WindowHandle first = windows.first, second = windows.second;
    EXPECT_EQ(alert(), question());
    // The id stays in asking while the question is open; the second wait only joined the waiters.
    EXPECT_TRUE(models_state(app).asking.contains("subject"));
    EXPECT_EQ(waiting("subject"), 2u);

    ASSERT_TRUE(drive::answer_alert(0));
    // Guards jobs[0] below as well, since the job appears only once the loop has handled the
    // answer.
    ASSERT_TRUE(until([&] { return !jobs.empty(); }));
    EXPECT_EQ(alert(), std::nullopt) << "a second question";
    EXPECT_TRUE(models_state(app).asking.empty());
    // Saying yes is not enough: waiters hear nothing until the download ends.
    EXPECT_TRUE(calls.empty());
    end(jobs[0], DownloadOutcome::done());
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    // Waiters are called in the order they began to wait.
    EXPECT_EQ(calls, (Calls{{first.id, true}, {second.id, true}}));
}

TEST_F(Waiting, CancelLetsEveryWaiterGoAndTheNextWaitAsksAgain) {
    Calls calls;
    const auto windows = two_waiting(calls);
    const gui::WindowHandle first = windows.first, second = windows.second;
    ASSERT_TRUE(alert());
    ASSERT_TRUE(drive::answer_alert(1));
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (Calls{{first.id, false}, {second.id, false}}));
    // Cancelling starts no download, and every waiter is told false.
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(models_state(app).asking.empty());
    EXPECT_EQ(waiting("subject"), 0u);

    // The refusal is not remembered, so the same window is asked again.
    wait(first, "subject", calls);
    EXPECT_EQ(alert(), question());
}

TEST_F(Waiting, ARunningDownloadIsWaitedForWithoutAQuestionAndAFailedOneAsksAgain) {
    const gui::WindowHandle window = open_plain_window();
    // The download runs before anyone waits, so consent has already been given and the wait just
    // joins it.
    start("subject");
    Calls calls;
    wait(window, "subject", calls);
    EXPECT_EQ(alert(), std::nullopt);
    EXPECT_EQ(waiting("subject"), 1u);

    end(jobs[0], DownloadOutcome::failed("download: network: timed out"));
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (Calls{{window.id, false}}));
    // A failed download no longer counts as running, so this wait opens the question instead of
    // joining it.
    wait(window, "subject", calls);
    EXPECT_EQ(alert(), question());
}

TEST_F(Waiting, ADownloadThatDoesNotStartLetsTheWaitersGo) {
    const gui::WindowHandle window = open_plain_window();
    Calls calls;
    ModelWaitSetup starts_nothing = wait_setup();
    // No job ever ends in this test, so the waiters must be released when the download function
    // returns without having started one.
    starts_nothing.download = [](gui::App&, std::string_view) {};  // as without a models folder
    wait_for_model(app, window, "subject", recording(window, calls), starts_nothing);
    ASSERT_TRUE(alert());
    ASSERT_TRUE(drive::answer_alert(0));
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (Calls{{window.id, false}}));
    EXPECT_EQ(waiting("subject"), 0u);
}

TEST_F(Waiting, AQuestionThatCannotBeShownAsksAgainNextTime) {
    const gui::WindowHandle gone = open_plain_window();
    app.close_window(gone);
    // Closing takes effect in the loop; the wait below needs the handle to lead to no window.
    ASSERT_TRUE(until([&] { return app.window(gone) == nullptr; }));
    Calls calls;
    wait(gone, "subject", calls);
    EXPECT_TRUE(calls.empty());
    // An id left in asking would keep every later wait for this model from opening its question.
    EXPECT_TRUE(models_state(app).asking.empty());
    EXPECT_EQ(waiting("subject"), 0u);

    wait(open_plain_window(), "subject", calls);
    EXPECT_EQ(alert(), question());
}

TEST_F(Waiting, AWaiterWhoseWindowClosedIsNotCalled) {
    Calls calls;
    const auto windows = two_waiting(calls);
    const gui::WindowHandle first = windows.first, second = windows.second;
    ASSERT_TRUE(alert());
    ASSERT_TRUE(drive::answer_alert(0));
    ASSERT_TRUE(until([&] { return !jobs.empty(); }));
    // Closed after the download began, so the first waiter is already registered when its window
    // goes.
    app.close_window(first);
    ASSERT_TRUE(until([&] { return app.window(first) == nullptr; }));
    end(jobs[0], DownloadOutcome::done());
    ASSERT_TRUE(until([&] { return !calls.empty(); }));
    // The closed window's callback is skipped without holding up the one after it.
    EXPECT_EQ(calls, (Calls{{second.id, true}}));
}

}  // namespace
}  // namespace shell::ml
