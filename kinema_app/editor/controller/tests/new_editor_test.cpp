/*
 * Checks what make_editor builds from a NewEditor: the starting values, the preview budget taken
 * from a preference, a running frame pump, and what releasing the entity stops and lets go. The
 * fixture hands over a recording host whose thread starter only stores the job bodies, so a queued
 * export counts as started but does no work. Tests read the entity through the app, change it
 * inside an update, and turn the loop where the pump has to act.
 */
#include "editor/controller/new_editor.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/controller/editor_entity.hpp"
#include "gui_fixture.hpp"

namespace editor::controller {
namespace {

using namespace std::chrono_literals;
using editor::testing::FakeEditorHost;

// 64 bits wide because 4096 MiB is 2^32 bytes, one more than 32 bits can hold.
constexpr std::uint64_t kMiB = 1024 * 1024;

class NewEditorTest : public gui::testing::GuiTest {
protected:
    // An editor made as the start-up makes it, with a recording host whose job threads
    // are kept unstarted in `bodies`.
    EditorEntity make(std::uint32_t preview_mb = startup::Preferences{}.preview_mb) {
        auto fake = std::make_unique<FakeEditorHost>();
        // Reports success without running the body, so the job stays in its started state and its
        // end never arrives by itself.
        fake->start_thread = [this](std::string, std::function<void()> body) {
            bodies.push_back(std::move(body));
            return tl::expected<void, std::string>{};
        };
        host = fake.get();
        return app.new_entity<Editor>([&](gui::Context<Editor>& cx) {
            return make_editor(cx, NewEditor{{"/p/newest.bkinema", "/p/older.bkinema"},
                                             preview_mb,
                                             std::move(fake),
                                             [](const auto&, const auto&, const auto&, auto&) {
                                                 return document::JobOutcome::cancelled();
                                             }});
        });
    }

    FakeEditorHost* host = nullptr;
    std::vector<std::function<void()>> bodies;
};

TEST_F(NewEditorTest, StartsWithEveryFieldAtItsStartingValue) {
    const EditorEntity entity = make();
    const Editor& e = app.read(entity);
    struct Case {
        const char* field;
        std::function<bool(const Editor&)> holds;
    };
    // The values belong to make() without an argument: the budget row expects 2048 MiB from the
    // default preferences, and the single task is the pump. Each row carries a label because a
    // failing predicate alone would not tell which field is wrong.
    const Case cases[] = {
        {"no document", [](const Editor& x) { return x.documents.sessions.empty() && !x.documents.current; }},
        {"first session number", [](const Editor& x) { return x.documents.next_session_number == 1u; }},
        {"recent as handed over",
         [](const Editor& x) {
             // Compared as a vector, so the order handed over, newest first, must be kept too.
             return x.documents.recent_files ==
                    std::vector<std::filesystem::path>{"/p/newest.bkinema", "/p/older.bkinema"};
         }},
        {"not playing", [](const Editor& x) { return !x.documents.playback_started; }},
        {"no clipboard", [](const Editor& x) { return !x.clipboard; }},
        {"select tool", [](const Editor& x) { return x.tool == Tool::Select && !x.region_mode && !x.region; }},
        {"overlays", [](const Editor& x) { return !x.show_grid && !x.show_safe_areas && x.show_checkerboard; }},
        {"graph and learn panel off", [](const Editor& x) { return !x.show_graph && !x.show_learn_panel; }},
        {"looping", [](const Editor& x) { return x.loop_playback; }},
        {"fit pending, no refocus", [](const Editor& x) { return x.fit_pending && !x.refocus; }},
        {"no gesture", [](const Editor& x) { return !x.drag && !x.text_edit && x.pen_points.empty(); }},
        {"tabs", [](const Editor& x) { return x.left_tab == 1 && x.inspector_tab == 0; }},
        {"presets",
         [](const Editor& x) { return x.preset_category == 1 && x.preset_ease == 1 && x.preset_duration == 1.0; }},
        {"inspector property", [](const Editor& x) { return x.inspector_property == "/transform/position"; }},
        {"no menus", [](const Editor& x) { return !x.layer_menu && !x.layer_menu_keys && !x.card_menu; }},
        {"nothing followed", [](const Editor& x) { return !x.tracker && !x.following; }},
        {"automatic previews",
         [](const Editor& x) { return x.preview_resolution == 0 && !x.render_error && !x.preview_renderer; }},
        {"default preview budget", [](const Editor& x) { return x.preview_cache.budget == 2048 * kMiB; }},
        {"an empty export queue", [](const Editor& x) { return x.export_queue && x.export_queue->jobs().empty(); }},
        {"the frame pump", [](const Editor& x) { return x.tasks.size() == 1; }},
    };
    // EXPECT rather than ASSERT, so one run reports every field that is off.
    for (const Case& c : cases) EXPECT_TRUE(c.holds(e)) << c.field;
}

TEST_F(NewEditorTest, ThePreviewBudgetComesFromThePreference) {
    // 100 is lifted to the lower limit of 256, while 4096 on the next line lies within the limits
    // and is taken as it is. The temporary entity lives until the comparison ends, long enough for
    // the reference from app.read.
    EXPECT_EQ(app.read(make(100)).preview_cache.budget, 256 * kMiB);
    EXPECT_EQ(app.read(make(4096)).preview_cache.budget, 4096 * kMiB);
}

TEST_F(NewEditorTest, ItsFramePumpRunsTheFrameStepWithHousekeeping) {
    const EditorEntity entity = make();
    // Reads the entity anew on each call, so the wait below sees the pump's change. It takes the
    // front session and must not be called before a document has been added.
    const auto gesture_run = [&]() -> const std::optional<document::EditClock::time_point>& {
        return app.read(entity).documents.sessions.front().history.last_gesture;
    };
    update_editor(app, entity.downgrade(), [](Editor& e, EditorHost& h) {
        document::add_document(e.documents, h, document::new_document_session(std::make_shared<const model::Project>()),
                               255);
        // Dated one second back on the host's clock, so the gesture already lies in the past when
        // the pump first looks at it.
        e.documents.sessions.front().history.last_gesture = h.now() - 1s;
    });
    // A gesture run has to exist first, or the wait would succeed at once and prove nothing.
    ASSERT_TRUE(gesture_run());
    // Only a housekeeping tick ends a gesture run that has gone quiet.
    EXPECT_TRUE(app.run_until([&] { return !gesture_run(); }, 10s));
}

TEST_F(NewEditorTest, ReleaseStopsItsJobsAndLetsWaitingRepliesGo) {
    std::optional<EditorEntity> entity = make();
    // The log, like `follow` below, is shared with the test so that it can still be read after the
    // editor is gone.
    auto log = std::make_shared<editor::testing::RenderLog>();
    std::shared_ptr<document::JobProgress> follow;
    auto waiting = std::make_shared<int>(0);
    // Once `waiting` has moved into the reply callback, the callback is its only owner. This weak
    // pointer therefore expires exactly when the last copy of the callback is destroyed, called or
    // not.
    const std::weak_ptr<int> reply_held = waiting;
    bool answered = false;
    app.update(*entity, [&](Editor& e, gui::Context<Editor>&) {
        // Only registered, with no thread behind it: what counts is whether the release asks it to
        // cancel.
        follow = e.jobs->add("follow");
        // Ties the editor to the job by its id; without this the job would be in the list but not
        // be what the editor follows.
        e.following = Following{follow->id(), 0.5f};
        e.preview_renderer = std::make_unique<editor::testing::RecordingWorker>(log);
        e.export_queue->queue_export_job(
            document::CurrentDocument{std::make_shared<const model::Project>(), std::nullopt},
            document::ExportRequest{"/out/a.mp4", {}},
            [&answered, waiting = std::move(waiting)](const document::JobOutcome&) { answered = true; }, {});
    });
    // The queue starts its first job straight away, so exactly one body has been stored.
    ASSERT_EQ(bodies.size(), 1u);  // the export runs
    // Still held after queueing, so its later expiry must come from the steps below.
    ASSERT_FALSE(reply_held.expired());

    // This has to come before the release: whatever the body captured would otherwise outlive the
    // editor and could keep the reply alive.
    bodies.clear();  // the export's thread ended, and its end has not reached the editor yet
    entity.reset();
    EXPECT_TRUE(follow->cancel_requested());
    EXPECT_TRUE(log->released);
    // The reply is let go unanswered: its own sender tells the assistant the user closed it.
    EXPECT_TRUE(reply_held.expired());
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace editor::controller
