// The editor tick over a fake clock: which frames it asks the render thread for, what it
// does with the answers, how playback steps, and the slow tick's bookkeeping.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/history/commit.hpp"
#include "document/sessions/session_view.hpp"
#include "document/testing/session_folder_cell.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "shell/recovery.hpp"

namespace editor::commands {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::box_of;
using testing::EditorFixture;
using ::testing::ElementsAreArray;
using testing::project_with;
using testing::solid_layer;

// Calls editor_tick by hand and moves the fake clock between calls. The fake preview worker keeps
// every request list posted to it and hands back the results a test stored in it. A tick plans the
// frames missing from the preview cache, posts the plan if it changed, takes in results and steps
// playback. Results can be delivered only once a worker runs, so tests tick once, deliver, then
// tick again. Session, revision, composition and frame together decide whether a result or a
// cached frame still belongs to the view.
struct Tick : EditorFixture {
    // A composition of `frames` frames at `fps`, with a work area of frames first..last.
    void open_comp(std::uint32_t fps, std::uint64_t frames, std::optional<std::pair<double, double>> area = {}) {
        model::Project project = project_with({solid_layer(1)});
        model::Composition& c = model::mut(project.comps, 0);
        c.rate = {fps, 1};
        c.duration = double(frames) / fps;
        // The work area is stored in seconds with its end after the last frame, hence the + 1:
        // frames 10 to 20 at 30 fps become 10/30 s to 21/30 s.
        if (area) c.work_area = std::pair{area->first / fps, (area->second + 1) / fps};
        open(project);
    }
    // The session keeps the playhead in seconds, so the composition must be open before a frame
    // number can be turned into a time.
    void playhead_at(std::uint64_t frame) { session().playhead = double(frame) / double(rate()); }
    std::uint32_t rate() { return comp_in_view().rate.num; }
    // Adding 0.5 rounds to the nearest frame. A product that falls just under 13 in floating point
    // would otherwise be cut down to 12.
    std::uint64_t frame() { return std::uint64_t(session().playhead * rate() + 0.5); }

    // A render result of `frame` of the composition in view, with nothing in it yet.
    render::RenderResult result_at(std::uint64_t frame) {
        render::RenderResult r;
        // Session, revision and composition are read at the time of the call; a result built
        // before an edit keeps the earlier revision and is out of date afterwards.
        r.session = session().session_number;
        r.revision = session().content_revision;
        r.composition = session().comp_in_view;
        r.frame = frame;
        r.quality = 1;
        return r;
    }
    document::PreviewFrameKey key_at(std::uint64_t frame) {
        // Starts from the key of the frame the viewer wants now and swaps only the frame number,
        // so the entry matches the current document, revision and composition. A document must be
        // open.
        document::PreviewFrameKey key = *viewer_key(editor, host);
        key.frame = frame;
        return key;
    }
    std::shared_ptr<const std::vector<std::uint8_t>> cache(std::uint64_t frame) {
        // One pixel of 4 bytes, filled with the frame number, so each cached frame takes 4 bytes
        // of the budget and can be told from the others.
        auto pixels = std::make_shared<const std::vector<std::uint8_t>>(4, std::uint8_t(frame));
        document::frame_cache_insert(editor.preview_cache, key_at(frame), {pixels, 1, 1, {0, 0, 10, 10}, false});
        return pixels;
    }
    // Every list posted to the latest preview worker; none before one started.
    const std::vector<std::vector<render::RenderRequest>>& posts() {
        // Static, because the function returns a reference that has to outlive the call.
        static const std::vector<std::vector<render::RenderRequest>> none;
        return host.workers.empty() ? none : host.workers.back()->posted;
    }
    std::vector<std::uint64_t> posted_frames() {
        std::vector<std::uint64_t> frames;
        // Reads the latest list only, so at least one list must have been posted.
        for (const render::RenderRequest& r : posts().back()) frames.push_back(r.frame);
        return frames;
    }
    // Hands the results to the editor at its next tick through the running worker.
    void deliver(std::vector<render::RenderResult> results) {
        // A failed ASSERT leaves just this helper, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_FALSE(host.workers.empty()) << "no worker runs";
        host.workers.back()->results = std::move(results);
    }
    std::vector<std::uint64_t> range(std::uint64_t from, std::uint64_t to) {
        std::vector<std::uint64_t> frames;
        // Both ends are included: range(0, 4) gives five frames.
        for (std::uint64_t f = from; f <= to; ++f) frames.push_back(f);
        return frames;
    }
};

TEST_F(Tick, ThePlanWrapsAtTheWorkAreaAndLeavesCachedFramesOut) {
    struct Case {
        const char* what;
        std::optional<std::pair<double, double>> area;
        std::uint64_t playhead;
        std::vector<std::uint64_t> cached;
        std::vector<std::uint64_t> planned;
    };
    // In the first case the plan starts at the playhead with 18, leaves out cached 19, takes 20,
    // wraps to 10, leaves out cached 11 and ends with 12 to 17. In the second, 300 frames are open
    // from 30 on, yet the plan stops at 78 after 49 frames.
    const Case cases[] = {
        {"work area 10..20 at 18", std::pair{10.0, 20.0}, 18, {11, 19}, {18, 20, 10, 12, 13, 14, 15, 16, 17}},
        {"a long work area: 49 frames", std::nullopt, 30, {}, range(30, 78)},
        {"everything cached: an empty plan", std::pair{0.0, 2.0}, 0, {0, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The worker, the last plan and the cache all outlive a case. They are emptied here so
        // that the number of posts and the cached frames come from the current case alone.
        if (!host.workers.empty()) host.workers.back()->posted.clear();
        editor.preview_requested.clear();
        document::frame_cache_clear(editor.preview_cache);
        editor.preview_cache.budget = 1 << 20;
        open_comp(30, 300, c.area);
        playhead_at(c.playhead);
        for (std::uint64_t f : c.cached) cache(f);
        editor_tick(editor, host, false);
        // With no earlier plan remembered, an empty plan is no change, so nothing is posted for
        // the last case.
        ASSERT_EQ(posts().size(), c.planned.empty() ? 0u : 1u);
        if (c.planned.empty()) continue;
        EXPECT_THAT(posted_frames(), ElementsAreArray(c.planned));
        const render::RenderRequest& first = posts()[0][0];
        EXPECT_EQ(first.session, session().session_number);
        EXPECT_EQ(first.revision, session().content_revision);
        EXPECT_EQ(first.project, document::current_state(session()));
    }
}

TEST_F(Tick, ThePlanIsPostedOnlyWhenItChangesAndAnEditAsksForEverythingAgain) {
    open_comp(30, 5);
    editor.preview_cache.budget = 1 << 20;
    editor_tick(editor, host, false);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_THAT(posted_frames(), ElementsAreArray(range(0, 4)));
    // Only the first request of the plan, the frame at the playhead, is forced onto the CPU while
    // the viewer is empty; the others are left to the normal way of drawing.
    std::vector<bool> force_cpu;
    for (const render::RenderRequest& r : posts()[0]) force_cpu.push_back(r.force_cpu);
    EXPECT_THAT(force_cpu, ElementsAreArray({true, false, false, false, false})) << "the viewer shows nothing yet";

    editor_tick(editor, host, false);
    EXPECT_EQ(posts().size(), 1u) << "the same plan again";

    // Frame 0 is at the playhead and goes on screen. With 0 and 1 cached the plan shrinks from 0
    // to 4 down to 2 to 4, which differs from the last one and is posted.
    cache(0);
    cache(1);
    show_cached_viewer_frame(editor, host);
    editor_tick(editor, host, false);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_THAT(posted_frames(), ElementsAreArray({2, 3, 4}));
    EXPECT_FALSE(posts()[1][0].force_cpu) << "a frame is on screen";

    // Raising the revision is enough to act as an edit: the cached keys no longer match, so the
    // next tick drops them and plans all five frames again.
    ++session().content_revision;  // an edit
    editor_tick(editor, host, false);
    EXPECT_TRUE(editor.preview_cache.map.empty()) << "frames of the old revision leave";
    EXPECT_EQ(editor.preview_cache.total, 0u);
    EXPECT_THAT(posted_frames(), ElementsAreArray(range(0, 4)));
}

TEST_F(Tick, AFrameDrawnForAnEarlierRevisionOrAnotherDocumentNeverPushesGoodFramesOut) {
    open_comp(30, 5);
    editor_tick(editor, host, false);  // starts the worker
    render::RenderResult late;
    late.session = session().session_number;
    late.revision = session().content_revision;
    late.composition = session().comp_in_view;
    late.frame = 4;
    late.quality = 1;
    late.pixels = std::make_shared<const std::vector<std::uint8_t>>(4);
    late.width = late.height = 1;
    ++session().content_revision;  // an edit while the worker draws
    // Lets the editor see the new revision before the late result arrives.
    editor_tick(editor, host, false);
    // This result has the current revision, so its session number is the one thing that tells it
    // does not belong here.
    render::RenderResult other_document = late;
    other_document.revision = session().content_revision;
    other_document.session = session().session_number + 1;

    // Each frame takes 4 bytes. If either of the delivered frames were let in, the total would
    // reach 12 and a good frame would have to leave.
    editor.preview_cache.budget = 8;  // full with two frames
    cache(0);
    cache(1);
    deliver({late, other_document});
    editor_tick(editor, host, false);
    EXPECT_TRUE(editor.preview_cache.map.contains(key_at(0)));
    EXPECT_TRUE(editor.preview_cache.map.contains(key_at(1)));
    EXPECT_EQ(editor.preview_cache.map.size(), 2u);
    // The map, the queue and the byte total must agree; a rejected result may not leave a trace in
    // any of them.
    EXPECT_EQ(editor.preview_cache.queue.size(), 2u);
    EXPECT_EQ(editor.preview_cache.total, 8u);
}

TEST_F(Tick, EveryRequestCarriesTheRegionFolderRevisionAndCompositionOfTheDocument) {
    struct Case {
        const char* what;
        std::optional<std::filesystem::path> path;
        std::optional<render::FrameRect> region;
        std::optional<std::filesystem::path> folder;
    };
    const Case cases[] = {
        {"never saved, no region", std::nullopt, std::nullopt, std::nullopt},
        {"saved, with a region", "/work/films/scene.bkinema", render::FrameRect{10.25, 4, 320.5, 99}, "/work/films"},
        // Relative media are then looked for in the private folder, never in the working one.
        {"a bare file name", "scene.bkinema", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the plan of the previous case, which asked for the same frame numbers, so that
        // each case posts its own.
        editor.preview_requested.clear();
        open_comp(30, 3);
        // Set after opening, because each open makes a new session the current one.
        session().path = c.path;
        editor.region = c.region;
        editor_tick(editor, host, false);
        ASSERT_FALSE(posts().empty());
        EXPECT_THAT(posted_frames(), ElementsAreArray({0, 1, 2}));
        // Every request is checked, not just the first, since the worker draws each from its own
        // fields.
        for (const render::RenderRequest& r : posts().back()) {
            EXPECT_EQ(r.region, c.region);
            EXPECT_EQ(r.folder, c.folder);
            EXPECT_EQ(r.revision, session().content_revision);
            EXPECT_EQ(r.composition, session().comp_in_view);
            EXPECT_EQ(r.project, document::current_state(session()));
        }
    }
}

TEST_F(Tick, WithoutADocumentTheRequestsAreCalledOffOnce) {
    open_comp(30, 5);
    editor_tick(editor, host, false);
    editor.documents.current.reset();
    // The first tick without a document posts an empty list, which replaces the frames still
    // wanted. The second finds nothing changed and posts nothing, so two lists remain in all.
    editor_tick(editor, host, false);
    editor_tick(editor, host, false);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_TRUE(posts()[1].empty());
}

TEST_F(Tick, AnIndexPastTheOpenDocumentsIsNoDocument) {
    open_comp(30, 5);
    editor_tick(editor, host, false);
    // With one document open this sets index 1, one past the end, and the tick must treat it like
    // an empty index and not read a session there.
    editor.documents.current = editor.documents.sessions.size();
    editor_tick(editor, host, false);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_TRUE(posts()[1].empty());
}

TEST_F(Tick, ResultsFillTheCacheAndTheViewerShowsTheFrameAtThePlayhead) {
    open_comp(30, 10);
    editor.preview_cache.budget = 1 << 20;
    playhead_at(3);
    const auto result_for = [&](std::uint64_t frame, bool preliminary) {
        render::RenderResult r = result_at(frame);
        // The outline's width is the frame number, so a box shows which frame it came from. A
        // preliminary result has outlines and failures but no pixels.
        r.outlines = {render::LayerOutline{.width = double(frame), .layer = 1}};
        r.failures = {render::ExpressionFailure{1, "position", "oops"}};
        r.preliminary = preliminary;
        if (!preliminary) {
            r.pixels = std::make_shared<const std::vector<std::uint8_t>>(16);
            r.width = r.height = 2;
            r.drawn_on_gpu = true;
        }
        return r;
    };
    editor_tick(editor, host, false);  // starts the worker
    // An answer without pixels may update the boxes but must neither enter the cache nor reach the
    // viewer.
    deliver({result_for(3, true)});
    editor_tick(editor, host, false);
    EXPECT_EQ(editor.layer_boxes.size(), 1u) << "the early answer brings the boxes";
    EXPECT_TRUE(editor.preview_cache.map.empty());
    EXPECT_FALSE(viewer_frame_snapshot(*editor.viewer_frame));

    // Frame 4 is not at the playhead and has no pixels. Its error still has to be reported, while
    // its outlines, 4 wide, must not replace those of frame 3.
    render::RenderResult failed = result_for(4, false);
    failed.pixels.reset();
    failed.error = "no GPU";
    failed.drawn_on_gpu = false;
    deliver({result_for(3, false), failed});
    editor_tick(editor, host, false);
    EXPECT_EQ(editor.layer_boxes[0].width, 3.0) << "another frame's boxes are not the viewer's";
    EXPECT_EQ(editor.expression_problems.size(), 1u);
    EXPECT_EQ(editor.render_error, "no GPU");
    EXPECT_FALSE(editor.preview_on_gpu);
    // Only frame 3 is cached, as the failed result brought no pixels.
    EXPECT_EQ(editor.preview_cache.map.size(), 1u);
    const auto shown = viewer_frame_snapshot(*editor.viewer_frame);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pixel_width, 2u);
    // One redraw for the whole test so far: neither the preliminary nor the failed result caused
    // one.
    EXPECT_EQ(host.viewer_redraws, 1u);

    show_cached_viewer_frame(editor, host);
    EXPECT_EQ(host.viewer_redraws, 1u) << "the same pixels are not shown again";
}

TEST_F(Tick, AFrameShownFromTheCacheBringsBackItsOutlinesAndFailures) {
    struct Case {
        const char* what;
        bool playing;  // else the playhead is put back by hand
    };
    const Case cases[] = {{"the playhead is moved back", false}, {"playback loops back", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The work area ends at frame 5 and starts at 2, so one playback step from 5 loops back to
        // the frame drawn first.
        open_comp(30, 10, std::pair{2.0, 5.0});
        editor.preview_cache.budget = 1 << 20;
        editor.loop_playback = true;
        // The layer moves from frame to frame, as under a wiggle.
        const auto drawn = [&](std::uint64_t frame) {
            render::RenderResult r = result_at(frame);
            r.outlines = {box_of(1, 1, 1, 10.0 * double(frame))};
            r.failures = {render::ExpressionFailure{1, "rotation", "failed at frame " + std::to_string(frame)}};
            r.pixels = std::make_shared<const std::vector<std::uint8_t>>(4, std::uint8_t(frame));
            r.width = r.height = 1;
            return r;
        };
        // Both results are kept to the end of the case, because the outlines, failures and pixel
        // pointer on view are later compared with them.
        const render::RenderResult at_a = drawn(2), at_b = drawn(5);
        playhead_at(2);
        editor_tick(editor, host, false);  // starts the worker
        deliver({at_a});
        editor_tick(editor, host, false);
        // The playhead moves before the delivery, so the result for frame 5 is the one the viewer
        // waits for and its outlines are taken over.
        playhead_at(5);
        deliver({at_b});
        editor_tick(editor, host, false);
        ASSERT_EQ(editor.layer_boxes, at_b.outlines);

        if (c.playing) {
            editor.documents.playback_started = host.now();
            // At 30 fps a frame lasts about 33.3 ms, so 40 ms is enough for one step, and frame 2
            // is cached, so playback does not have to wait for it.
            host.documents.clock += milliseconds(40);
        } else {
            playhead_at(2);
        }
        const std::size_t notified = host.documents.notified;
        editor_tick(editor, host, false);  // no new result: frame 2 comes from the cache
        EXPECT_EQ(frame(), 2u);
        EXPECT_EQ(editor.layer_boxes, at_a.outlines);
        EXPECT_EQ(editor.layer_boxes_of, current_view(editor));
        EXPECT_EQ(editor.expression_problems, at_a.failures);
        const auto shown = viewer_frame_snapshot(*editor.viewer_frame);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pixels, at_a.pixels);
        EXPECT_GT(host.documents.notified, notified) << "the views see the new outlines";
        // Stops playback so that it cannot run on into the next case.
        editor.documents.playback_started.reset();
    }
}

TEST_F(Tick, PlaybackStepsAtTheCompositionRateAndWaitsForFrames) {
    struct Case {
        const char* what;
        std::uint64_t playhead;
        milliseconds elapsed;
        bool next_cached;
        bool loop;
        std::uint64_t frame_after;
        bool playing_after;
    };
    // 25 fps, work area 10..20.
    const Case cases[] = {
        {"before a frame period", 12, milliseconds(39), true, true, 12, true},
        {"a frame period", 12, milliseconds(40), true, true, 13, true},
        {"long after: still one frame", 12, milliseconds(500), true, true, 13, true},
        {"the next frame is not drawn yet", 12, milliseconds(40), false, true, 12, true},
        {"the end loops to the start", 20, milliseconds(40), true, true, 10, true},
        {"the end stops without looping", 20, milliseconds(40), true, false, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_comp(25, 50, std::pair{10.0, 20.0});
        editor.preview_cache.budget = 1 << 20;
        editor.loop_playback = c.loop;
        playhead_at(c.playhead);
        // The frame playback goes to from the end of the work area is its start, so for playhead
        // 20 it is 10 that has to be cached.
        const std::uint64_t next = c.playhead == 20 ? 10 : c.playhead + 1;
        if (c.next_cached) cache(next);
        const auto started = host.now();
        // The start time marks the beginning of the current frame's period. At 25 fps a period is
        // 40 ms, which is why 39 ms gives no step.
        editor.documents.playback_started = started;
        host.documents.clock += c.elapsed;
        host.documents.playbacks_ended = 0;  // the open stopped the previous case's playback
        editor_tick(editor, host, false);
        EXPECT_EQ(frame(), c.frame_after);
        EXPECT_EQ(editor.documents.playback_started.has_value(), c.playing_after);
        // After a step the period starts at the current time, not at the old start plus 40 ms. A
        // delay of 500 ms, or 12.5 periods, therefore moves one frame and the lost ones are not
        // made up.
        if (c.frame_after != c.playhead) {
            EXPECT_EQ(editor.documents.playback_started, host.now()) << "the period starts again";
        } else if (c.playing_after) {
            // While playback waits, for time or for a frame not drawn yet, the start time stays as
            // it was, so the wait goes on counting.
            EXPECT_EQ(editor.documents.playback_started, started);
        }
        EXPECT_EQ(host.documents.playbacks_ended, c.playing_after ? 0u : 1u);
        // Drops the frames of this case, so that the case with an uncached next frame cannot find
        // one.
        document::frame_cache_clear(editor.preview_cache);
    }
}

TEST_F(Tick, TheTimelineFollowsThePlayheadPastNinetyFivePercent) {
    struct Case {
        double start;
        std::uint64_t playhead;  // the frame before the step
        double start_after;
    };
    // 10 fps; 100 px at 10 px/s show 10 s.
    const Case cases[] = {
        {0.0, 94, 0.0},  // 9.5 s is still in sight
        {0.0, 95, 8.6},  // 9.6 s: to 10 % of the span
        {20.0, 4, 0.0},  // before the left edge, never before 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playhead);
        open_comp(10, 200);
        editor.preview_cache.budget = 1 << 20;
        session().timeline_width = 100;
        session().timeline_zoom = 10;
        session().timeline_start = c.start;
        playhead_at(c.playhead);
        // Playback waits for a frame that is not cached, so the next one must be there for the
        // step to happen.
        cache(c.playhead + 1);
        // At 10 fps a period is 100 ms, so exactly one step is due.
        editor.documents.playback_started = host.now() - milliseconds(100);
        editor_tick(editor, host, false);
        // The span is 100 / 10 = 10 s and its limit 9.5 s. Frame 95 lies at 9.5 s and moves
        // nothing. Frame 96 lies at 9.6 s, and 9.6 less 10 % of the span gives 8.6. In the last
        // case frame 5 lies at 0.5 s, and 0.5 - 1 is raised to 0.
        EXPECT_NEAR(session().timeline_start, c.start_after, 1e-9);
        document::frame_cache_clear(editor.preview_cache);
    }
}

TEST_F(Tick, TheSlowTickEndsOldGestureRuns) {
    open_comp(30, 10);
    document::History& history = session().history;
    // A run ends once 600 ms have passed: at 599 ms it is kept, at 600 ms the next slow tick
    // clears it.
    history.last_gesture = host.now() - milliseconds(599);
    editor_tick(editor, host, true);
    EXPECT_TRUE(history.last_gesture) << "still one run";
    history.last_gesture = host.now() - milliseconds(600);
    editor_tick(editor, host, false);
    EXPECT_TRUE(history.last_gesture) << "only the slow tick looks";
    editor_tick(editor, host, true);
    EXPECT_FALSE(history.last_gesture);
    // A time in the future gives a negative age, which is below 600 ms, so the run is kept.
    history.last_gesture = host.now() + milliseconds(5000);  // the clock went back
    editor_tick(editor, host, true);
    EXPECT_TRUE(history.last_gesture);
}

TEST_F(Tick, EmptiedCachesStartANewWorkerThatGetsTheWholePlan) {
    open_comp(30, 5);
    editor.preview_cache.budget = 1 << 20;
    editor_tick(editor, host, false);
    // With two frames cached the plan covers only 2 to 4; this partial plan is what the new worker
    // must not inherit.
    cache(0);
    cache(1);
    editor_tick(editor, host, false);
    ASSERT_EQ(host.workers.size(), 1u);
    EXPECT_THAT(posted_frames(), ElementsAreArray({2, 3, 4}));

    empty_preview_caches(editor);  // files were relinked or replaced
    editor_tick(editor, host, false);
    // posts() now reads the second worker, whose list starts empty, so the count of 1 below is its
    // own first plan.
    ASSERT_EQ(host.workers.size(), 2u);
    EXPECT_TRUE(host.workers[0]->released) << "the old worker keeps reading the old files";
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_THAT(posted_frames(), ElementsAreArray(range(0, 4)));
}

TEST_F(Tick, ViewingAnotherCompositionEmptiesTheViewerAndItsFirstFrameIsDrawnTheQuickWay) {
    model::Project project = project_with({solid_layer(1)});
    project.comps.push_back(render::testing::comp(2));
    open(project);
    editor.preview_cache.budget = 1 << 20;
    // A frame on screen turns the forced CPU drawing off for the first composition, so the change
    // after the switch can be seen.
    cache(0);
    show_cached_viewer_frame(editor, host);
    ASSERT_TRUE(viewer_frame_snapshot(*editor.viewer_frame));
    editor_tick(editor, host, false);
    EXPECT_FALSE(posts().back()[0].force_cpu);

    document::view_comp(editor.documents, host, 2);
    // The viewer is empty as soon as the view changes, before any tick, so pixels of the first
    // composition cannot stay up under the second.
    EXPECT_FALSE(viewer_frame_snapshot(*editor.viewer_frame));
    EXPECT_FALSE(host.viewer_frame()) << "saving finds no thumbnail";
    editor_tick(editor, host, false);
    const render::RenderRequest& first = posts().back()[0];
    EXPECT_EQ(first.composition, 2u);
    EXPECT_TRUE(first.force_cpu);
}

TEST_F(Tick, FramesOfOneDocumentAreNeverShownForAnother) {
    open_comp(30, 5);
    editor.preview_cache.budget = 1 << 20;
    const std::uint32_t first_document = session().session_number;
    editor_tick(editor, host, false);
    render::RenderResult late;
    late.session = first_document;
    late.revision = session().content_revision;
    late.composition = session().comp_in_view;
    late.quality = 1;
    late.outlines = {render::LayerOutline{.layer = 1}};
    late.pixels = std::make_shared<const std::vector<std::uint8_t>>(4);
    late.width = late.height = 1;
    deliver({late});
    editor_tick(editor, host, false);
    ASSERT_EQ(editor.layer_boxes.size(), 1u);

    open_comp(30, 5);  // the same revision, composition and frame numbers
    // Everything else in the key is the same for both documents, so the rest of the test rests on
    // the session numbers being different.
    ASSERT_NE(session().session_number, first_document);
    EXPECT_FALSE(editor.preview_cache.map.contains(*viewer_key(editor, host)));
    editor_tick(editor, host, false);
    EXPECT_TRUE(editor.preview_cache.map.empty()) << "the other document's frames leave";
    EXPECT_THAT(posted_frames(), ElementsAreArray(range(0, 4)));
    EXPECT_EQ(posts().back()[0].session, session().session_number);

    // Emptied by hand, so that boxes found after the tick could only come from the late result. It
    // is delivered a second time, now to a document it was not drawn for.
    editor.layer_boxes.clear();
    deliver({late});
    editor_tick(editor, host, false);
    EXPECT_TRUE(editor.layer_boxes.empty());
    EXPECT_FALSE(viewer_frame_snapshot(*editor.viewer_frame));
}

TEST_F(Tick, OnlyPixelsForTheWholeFrameAreCached) {
    struct Case {
        const char* what;
        std::size_t bytes;
        std::uint32_t width, height;
        bool cached;
    };
    const Case cases[] = {
        {"2 x 2", 16, 2, 2, true},     {"one row short", 8, 2, 2, false}, {"one byte short", 15, 2, 2, false},
        {"no width", 16, 0, 2, false}, {"no height", 16, 2, 0, false},
    };
    open_comp(30, 5);
    editor.preview_cache.budget = 1 << 20;
    editor_tick(editor, host, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cache and viewer are both emptied, so each case shows by itself whether its pixels were
        // accepted.
        document::frame_cache_clear(editor.preview_cache);
        editor.viewer_frame->clear();
        render::RenderResult r = result_at(0);
        // A frame needs width x height x 4 bytes, so 2 x 2 takes 16, and 15 or 8 are refused. With
        // a side of 0 the product is 0 and 16 bytes would be plenty, so an empty size has to be
        // refused separately.
        r.pixels = std::make_shared<const std::vector<std::uint8_t>>(c.bytes);
        r.width = c.width;
        r.height = c.height;
        deliver({r});
        editor_tick(editor, host, false);
        EXPECT_EQ(editor.preview_cache.map.size(), c.cached ? 1u : 0u);
        EXPECT_EQ(viewer_frame_snapshot(*editor.viewer_frame).has_value(), c.cached);
    }
}

// A rename of the composition in view: an edit that commits, or one that is refused.
EditOutcome rename_comp(Editor& editor, EditorHost& host, bool refused) {
    const auto rename = [refused](model::Project& copy, const document::DocumentSession&) -> Change {
        if (refused) return tl::unexpected<std::string>("refused");
        // Appending makes the name differ on each call, so a rename that is not refused always
        // counts as a change and gives Done.
        model::mut(copy.comps, 0).name += "+";
        return document::Selection{};
    };
    return run_edit(editor, host, "Rename", rename);
}

TEST_F(Tick, ARefusedEditLeavesJournaledWorkKeptSafe) {
    open_comp(30, 5);
    ASSERT_EQ(rename_comp(editor, host, false), EditOutcome::Done);
    // Set by hand in place of a journal write. The first slow tick shows that the mark stays as
    // long as no edit follows.
    session().kept_safe = true;  // a journal holds it
    editor_tick(editor, host, true);
    EXPECT_TRUE(session().kept_safe);
    ASSERT_EQ(rename_comp(editor, host, true), EditOutcome::Refused);
    editor_tick(editor, host, true);
    EXPECT_TRUE(session().kept_safe) << "nothing changed that the journal does not hold";
    // This edit commits a state the journal does not have, and the next slow tick takes the mark
    // away.
    ASSERT_EQ(rename_comp(editor, host, false), EditOutcome::Done);
    editor_tick(editor, host, true);
    EXPECT_FALSE(session().kept_safe);
}

TEST_F(Tick, AJournalWriteStartsOnASlowTickAfterThirtySecondsAndASecondOfQuiet) {
    struct Case {
        const char* what;
        bool slow;
        milliseconds quiet;  // since the last edit, 30 s after the first
        bool dragging;
        bool starts;
    };
    const Case cases[] = {
        {"slow tick", true, milliseconds(1000), false, true},
        {"fast tick", false, milliseconds(1000), false, false},
        {"half a second of quiet", true, milliseconds(500), false, false},
        {"a canvas drag", true, milliseconds(1000), true, false},
    };
    ASSERT_TRUE(document::testing::session_folder_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_comp(30, 5);
        ASSERT_EQ(rename_comp(editor, host, false), EditOutcome::Done);
        // The second edit comes 30 s less the quiet time after the first. With 500 ms of quiet it
        // is made at 29.5 s and the tick runs at 30 s, so the first edit is always 30 s old and
        // only the quiet time varies.
        host.documents.clock += seconds(30) - c.quiet;
        ASSERT_EQ(rename_comp(editor, host, false), EditOutcome::Done);
        host.documents.clock += c.quiet;
        if (c.dragging) editor.drag = drag::Scrub{};
        // Jobs started while the case was set up are dropped, so that what is found later comes
        // from this tick.
        host.documents.background.clear();
        editor_tick(editor, host, c.slow);
        EXPECT_EQ(session().journal_in_flight(), c.starts);
        // The earlier cases' documents are due by now too.
        if (c.dragging) {
            // During a drag no document may start a write, including those of earlier cases, so
            // the whole list must be empty.
            EXPECT_TRUE(host.documents.background.empty());
        }
        editor.drag.reset();
        // Removes what this case's document may have left on disk, so that no recovery files pile
        // up from case to case.
        shell::recovery::remove_recovery_files(session().session_number);
    }
}

TEST(ViewerQuality, AutomaticFollowsTheDevicePixelsPerCompositionUnit) {
    struct Case {
        std::uint32_t setting;
        double zoom;
        std::uint32_t quality;
    };
    // Setting 0 is automatic, and the values fit 1 / zoom rounded down and kept within 1 to 4:
    // 0.34 gives 2.94 and so 2, 0.3 gives 3.33 and so 3, 0.01 ends at 4. A zoom that is not a
    // number also gives 4. Any other setting ignores the zoom, so 3 stays 3, and 9 is lowered to
    // 4.
    const Case cases[] = {{0, 1.0, 1},  {0, 2.0, 1},          {0, 0.5, 2},  {0, 0.34, 2}, {0, 0.3, 3},
                          {0, 0.01, 4}, {0, std::nan(""), 4}, {3, 0.01, 3}, {9, 1.0, 4}};
    for (const Case& c : cases) {
        // A new editor and host for each case, with no document open: the quality depends on the
        // setting and the zoom alone.
        Editor editor;
        testing::FakeEditorHost host;
        editor.preview_resolution = c.setting;
        host.pixel_zoom = c.zoom;
        EXPECT_EQ(viewer_quality(editor, host), c.quality) << c.setting << " " << c.zoom;
    }
}

}  // namespace
}  // namespace editor::commands
