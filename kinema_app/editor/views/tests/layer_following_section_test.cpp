// The layer inspector's following section in a test window: which layers show it, the
// square it gives the editor's follow set-up by default and when it keeps the set-up, its
// controls, the buttons that start a follow job and the running job's progress and stop.

#include "layer_following_section.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layer_section_fixture.hpp"

namespace editor::views {
namespace {

using editor::testing::layer_of;
using editor::testing::movie_layer;

// Composition 1 (`w` x `h`): 1 a video, 2 composition 2 nested, 3 a picture, 4 a video.
model::Project follow_project(std::uint32_t w = 1920, std::uint32_t h = 1080) {
    // Both videos and the picture name asset 9, so the picture differs from them by its content
    // type and not by its asset.
    model::Composition main = editor::testing::comp(1, w, h);
    main.layers = {movie_layer(1, 9), layer_of(2, model::content::Precomp{2}), layer_of(3, model::content::Image{9}),
                   movie_layer(4, 9)};
    // Composition 2 has to exist for layer 2 to nest it. Its 100 x 100 size differs from the main
    // one, so a default measured on the wrong composition would show up.
    model::Project project = editor::testing::project_of({main, editor::testing::comp(2, 100, 100)});
    project.assets.push_back(editor::testing::movie_asset(9, 10));
    return project;
}

using Points = std::array<CompPoint, 4>;

class LayerFollowingSectionTest : public testing::LayerSectionTest {
protected:
    // Each test starts from the 1920 x 1080 project; a test that needs another size opens its own
    // on top.
    LayerFollowingSectionTest() { open_project(follow_project()); }

    gui::Window& show_following(std::uint64_t id = 1) { return show(id, layer_following_section); }
    // Dereferences without a check, so a composition must be open, which the constructor sees to.
    CompView view() { return *current_view(state()); }
    // Starts job threads without running them, so the job stays running.
    void hold_job_threads() {
        // The replacement reports success but drops the function it is given. The follower is
        // therefore never called, and nothing moves the job's progress or ends it.
        with_host([](editor::testing::FakeEditorHost& host) {
            host.start_thread = [](std::string, std::function<void()>) -> tl::expected<void, std::string> {
                return {};
            };
        });
    }
};

TEST_F(LayerFollowingSectionTest, ShowsForVideoAndCompositionLayersInAdvancedModeOnly) {
    struct Case {
        std::uint64_t layer;
        bool advanced;
        bool shown;
    };
    // The picture stays hidden even in advanced mode, and the video, shown in the first case,
    // disappears once the mode is simple.
    const Case cases[] = {{1, true, true}, {2, true, true}, {3, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "layer " << c.layer << (c.advanced ? " advanced" : " simple"));
        // Without this, the set-up made by an earlier case would still be there and the hidden
        // cases would find a value.
        change([](Editor& e, EditorHost&) { e.tracker.reset(); });
        advanced = c.advanced;
        gui::Window& w = show_following(c.layer);
        EXPECT_EQ(w.find("follow") != nullptr, c.shown);
        EXPECT_EQ(state().tracker.has_value(), c.shown) << "the set-up is only made for a shown section";
    }
}

TEST_F(LayerFollowingSectionTest, TheDefaultSquareIsATwelfthOfTheShorterSideAtTheCentre) {
    struct Case {
        std::uint32_t width, height;
        double size;
        Points points;
    };
    // The size is half the square's side: 1080 / 12 = 90, so the corners lie 180 apart, from 960
    // to 1140. The first point is the centre itself, not the square's top left around it; the
    // others follow to the right, then down, then back left. Limits apply to the size before the
    // corners are placed: 100 / 12 = 8.33 becomes 16, and 3000 / 12 = 250 becomes 120.
    const Case cases[] = {
        {1920, 1080, 90, {{{960, 540}, {1140, 540}, {1140, 720}, {960, 720}}}},
        {100, 100, 16, {{{50, 50}, {82, 50}, {82, 82}, {50, 82}}}},  // at least 16
        {4000, 3000, 120, {{{2000, 1500}, {2240, 1500}, {2240, 1740}, {2000, 1740}}}},  // at most 120
        {250, 250, 21, {{{125, 125}, {167, 125}, {167, 167}, {125, 167}}}},  // 20.83 rounds to 21
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        open_project(follow_project(c.width, c.height));
        gui::Window& w = show_following();
        ASSERT_TRUE(state().tracker.has_value());
        const TrackerSetup& setup = *state().tracker;
        EXPECT_EQ(setup.layer, 1u);
        EXPECT_EQ(setup.mode, 0);
        EXPECT_EQ(setup.view, view());
        EXPECT_EQ(setup.size, c.size);
        // Exact comparison of doubles works because the size is rounded first: 125 + 2 * 21 = 167,
        // with no fraction left over.
        EXPECT_EQ(setup.points, c.points);
        EXPECT_EQ(slider_value(w, "follow-x"), c.points[0].x);
        EXPECT_EQ(slider_value(w, "follow-y"), c.points[0].y);
        EXPECT_EQ(slider_value(w, "follow-size"), c.size);
        EXPECT_TRUE(w.find("follow-mode/0")->selected);
    }
}

TEST_F(LayerFollowingSectionTest, TheSquareStartsAtTheCentreOfTheLayersLastDrawnBox) {
    // 100 x 50 scaled by 2 and moved to (100, 200): from (100, 200) to (300, 300).
    change([](Editor& e, EditorHost&) {
        // Layer 4's box comes first in the list, so taking the first box instead of looking up
        // layer 1 would give the wrong centre.
        e.layer_boxes = {editor::testing::box_at(4, 0, 0), editor::testing::box_at(1, 100, 200, 100, 50, 2)};
        e.layer_boxes_of = *current_view(e);
    });
    show_following();
    ASSERT_TRUE(state().tracker.has_value());
    // The middle of the box: (100 + 300) / 2 = 200 and (200 + 300) / 2 = 250.
    EXPECT_EQ(state().tracker->points[0], (CompPoint{200, 250}));
    // The box moves the square but does not size it. The size is still 90 from the composition, so
    // the far corner is 200 + 180 and 250 + 180, outside the box.
    EXPECT_EQ(state().tracker->points[2], (CompPoint{380, 430}));
}

TEST_F(LayerFollowingSectionTest, TheSetUpStaysWithItsLayerAndMovesToAnotherOne) {
    gui::Window& w = show_following();
    type_value(w, "follow-x", "300");
    // Drawing again is the point here: a section that made its set-up anew on each draw would put
    // 960 back.
    redraw(w);
    EXPECT_EQ(state().tracker->points[0].x, 300);
    EXPECT_EQ(slider_value(w, "follow-x"), 300) << "a set-up of the shown layer is kept";

    gui::Window& other = show_following(4);
    EXPECT_EQ(state().tracker->layer, 4u);
    EXPECT_EQ(state().tracker->points[0].x, 960);
    EXPECT_EQ(slider_value(other, "follow-x"), 960);
}

// Layer ids repeat across compositions: a set-up made in another composition is not kept;
// nor is one whose mode byte names no mode.
TEST_F(LayerFollowingSectionTest, ASetUpOfAnotherCompositionOrOfNoModeIsReplaced) {
    struct Case {
        const char* name;
        std::uint64_t comp;
        std::uint8_t mode;
    };
    // Each case breaks one condition. Mode 2 is valid, so the first can fail only on its
    // composition; the second has the right composition but a mode outside 0 to 2.
    const Case cases[] = {{"another composition", 2, 2}, {"no mode", 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change([this, &c](Editor& e, EditorHost&) {
            TrackerSetup kept;
            kept.layer = 1;
            kept.mode = c.mode;
            // Differs from the default of 90, so a kept set-up can be told from a new one.
            kept.size = 40;
            kept.view = {view().session, c.comp};
            e.tracker = kept;
        });
        show_following();
        EXPECT_EQ(state().tracker->view, view());
        EXPECT_EQ(state().tracker->mode, 0);
        EXPECT_EQ(state().tracker->size, 90);
    }
}

TEST_F(LayerFollowingSectionTest, TheControlsChangeTheSetUpAndAddNoStep) {
    gui::Window& w = show_following();
    const std::size_t before = steps();
    type_value(w, "follow-y", "700");
    type_value(w, "follow-size", "40");
    EXPECT_EQ(state().tracker->points[0].y, 700);
    EXPECT_EQ(state().tracker->size, 40);
    EXPECT_NE(w.find("follow-null"), nullptr);
    EXPECT_NE(w.find("follow-steady"), nullptr);
    EXPECT_EQ(w.find("follow-plane"), nullptr);

    // Goes from mode 0 to 2 and then to 1, so the buttons have to change over and come back.
    click(w, "follow-mode/2");
    EXPECT_EQ(state().tracker->mode, 2);
    EXPECT_TRUE(w.find("follow-mode/2")->selected);
    EXPECT_NE(w.find("follow-plane"), nullptr) << "four corners pin the layer above";
    EXPECT_EQ(w.find("follow-null"), nullptr);
    EXPECT_EQ(w.find("follow-steady"), nullptr);

    click(w, "follow-mode/1");
    EXPECT_EQ(state().tracker->mode, 1);
    EXPECT_NE(w.find("follow-null"), nullptr);
    EXPECT_EQ(steps(), before);
}

TEST_F(LayerFollowingSectionTest, AStartButtonFollowsTheMarkedPointsFromThePlayhead) {
    struct Case {
        const char* mode;
        const char* button;
        std::size_t points;
    };
    // The set-up holds four points whatever the mode; the job gets the first one, two or four of
    // them.
    const Case cases[] = {{"follow-mode/0", "follow-null", 1},
                          {"follow-mode/1", "follow-steady", 2},
                          {"follow-mode/2", "follow-plane", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A job left in `following` would put the progress in place of the start buttons, leaving
        // nothing to click. The playhead is moved off 0 so that the job's start cannot match by
        // accident.
        change([](Editor& e, EditorHost&) {
            e.tracker.reset();
            e.following.reset();
            document::current_session(e.documents)->playhead = 2;
        });
        // Shared because the host keeps a copy of the lambda beyond this pass of the loop. The
        // optional stays empty if the follower is never called.
        auto asked = std::make_shared<std::optional<render::FollowJob>>();
        with_host([asked](editor::testing::FakeEditorHost& host) {
            host.follower = [asked](render::FollowJob job, render::FollowProgress&) -> render::FollowOutcome {
                *asked = std::move(job);
                return render::FollowCancelled{};
            };
        });
        gui::Window& w = show_following();
        click(w, c.mode);
        click(w, c.button);
        // Read without waiting, so this relies on the fake host having run the follower by the
        // time the click returns.
        ASSERT_TRUE(asked->has_value());
        const render::FollowJob& job = **asked;
        EXPECT_EQ(job.layer, 1u);
        EXPECT_EQ(job.points.size(), c.points);
        EXPECT_EQ(job.points[0].x, 960);
        EXPECT_EQ(job.points[0].y, 540);
        EXPECT_EQ(job.square, 90);
        EXPECT_EQ(job.start, 2);
        // Still set although the follower has already returned, hence the reset at the top of each
        // case.
        EXPECT_TRUE(state().following.has_value());
    }
}

TEST_F(LayerFollowingSectionTest, ARunningJobShowsItsProgressInPlaceOfTheStartButtons) {
    struct Case {
        float progress;
        const char* shown;
    };
    // Whole percent, an exact half to the even neighbour.
    const Case cases[] = {{0.4f, "Following 40 %"}, {0.125f, "Following 12 %"}, {0.375f, "Following 38 %"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The job is added to the list but no thread is started, so the progress stays at the
        // value given here.
        change([&c](Editor& e, EditorHost&) { e.following = Following{e.jobs->add("follow")->id(), c.progress}; });
        gui::Window& w = show_following();
        EXPECT_NE(painted(w).find(c.shown), std::string::npos) << painted(w);
        EXPECT_NE(w.find("follow-stop"), nullptr);
        // Mode 0 would not offer follow-plane anyway; the other two are the ones the running job
        // hides.
        for (const char* id : {"follow-null", "follow-steady", "follow-plane"}) EXPECT_EQ(w.find(id), nullptr) << id;
    }
}

TEST_F(LayerFollowingSectionTest, CancelAsksTheRunningJobToStop) {
    // Has to come before the click, or the job could run to its end before there is anything to
    // cancel.
    hold_job_threads();
    gui::Window& w = show_following();
    click(w, "follow-null");
    ASSERT_TRUE(state().following.has_value());
    // Holding the shared pointer keeps the job readable after the stop click, even if the list
    // lets go of it.
    const std::shared_ptr<document::JobProgress> job = state().jobs->find(state().following->job);
    ASSERT_NE(job, nullptr);
    EXPECT_NE(painted(w).find("Following 0 %"), std::string::npos);
    EXPECT_NE(painted(w, "follow-stop").find("Cancel"), std::string::npos);

    click(w, "follow-stop");
    // Checks the request alone, as no thread is there to act on it.
    EXPECT_TRUE(job->cancel_requested());
}

}  // namespace
}  // namespace editor::views
