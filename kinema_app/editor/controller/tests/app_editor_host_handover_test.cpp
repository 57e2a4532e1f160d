/*
 * Checks how work handed to the editor's host comes back to the editor: steps posted from any
 * thread, answers of background work, and toasts. What a test starts is awaited with wait_until,
 * or given time with settle where nothing may arrive. Releasing the editor handle must drop
 * whatever has not run yet.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app_host_fixture.hpp"

namespace editor::controller {
namespace {

using testing::AppHostTest;
using testing::Toast;

TEST_F(AppHostTest, PostedStepsRunInAnUpdateOfTheEditorUntilItIsReleased) {
    // Fetched before the thread starts, so the thread uses only the poster and does not call
    // host() itself.
    const EditorPoster post = host().editor_poster();
    bool inside_update = false;
    std::thread([&] {
        post([&](Editor& e, EditorHost& h) {
            inside_update = editor->updating();
            EXPECT_EQ(&h, e.host.get());
            e.show_grid = true;
        });
    }).join();
    ASSERT_TRUE(wait_until([&] { return app.read(*editor).show_grid; }));
    EXPECT_TRUE(inside_update);

    // The document side's poster goes the same way.
    bool ran = false;
    host().poster()([&] { ran = editor->updating(); });
    ASSERT_TRUE(wait_until([&] { return ran; }));

    // Both steps are queued while the editor still lives, and no turn runs before the reset, so
    // they come due with the editor gone.
    bool late = false;
    post([&](Editor&, EditorHost&) { late = true; });
    host().poster()([&] { late = true; });
    editor.reset();
    settle();
    EXPECT_FALSE(late);
}

TEST_F(AppHostTest, BackgroundWorkRunsOffTheMainThreadAndItsAnswerOnIt) {
    const std::thread::id main = std::this_thread::get_id();
    // Atomic because the worker thread writes it; the answer below is written on the main thread,
    // which also reads it.
    std::atomic<bool> worked_off_main = false;
    std::optional<bool> answered_in_update;
    run([&](Editor&, EditorHost& h) {
        h.run_in_background([&]() -> std::function<void()> {
            worked_off_main = std::this_thread::get_id() != main;
            return [&] { answered_in_update = std::this_thread::get_id() == main && editor->updating(); };
        });
    });
    ASSERT_TRUE(wait_until([&] { return answered_in_update.has_value(); }));
    EXPECT_TRUE(worked_off_main);
    EXPECT_TRUE(*answered_in_update);
}

TEST_F(AppHostTest, BackgroundAnswersAfterTheEditorIsReleasedAreDropped) {
    std::atomic<bool> worked = false;
    bool answered = false;
    run([&](Editor&, EditorHost& h) {
        h.run_in_background([&]() -> std::function<void()> {
            worked = true;
            return [&] { answered = true; };
        });
    });
    editor.reset();
    // The work itself still runs after the release; only its answer is lost.
    ASSERT_TRUE(wait_until([&] { return worked.load(); }));
    settle();
    EXPECT_FALSE(answered);
}

TEST_F(AppHostTest, ToastsReachTheShellsToasts) {
    run([](Editor&, EditorHost& h) {
        h.show_toast("Saved.");
        h.show_sticky_toast("Could not save.");
    });
    EXPECT_EQ(toasts, (std::vector<Toast>{{"Saved.", false}, {"Could not save.", true}}));
}

}  // namespace
}  // namespace editor::controller
