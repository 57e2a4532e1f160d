// Trims, playing backwards, holding a frame, source time and the work-area cut.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "animation/track.hpp"
#include "editor/commands/layer_timing_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::layer_of;
using testing::locked;
using testing::movie_layer;
using testing::project_with;
using testing::solid_layer;
using testing::spanning;

using Command = void (*)(Editor&, EditorHost&);

// Composition 1 at `fps` frames a second holding these layers.
model::Project at_rate(std::uint32_t fps, std::vector<model::Layer> layers) {
    // The rate is a fraction, so whole frames a second go over 1. At 25 a frame lasts 0.04 s,
    // which the expected trim times rely on.
    model::Project project = project_with(std::move(layers));
    model::mut(project.comps, 0).rate = {fps, 1};
    return project;
}

struct LayerTimingTest : EditorFixture {};

// A layer's in and out points and the playhead, all in seconds, with the points expected after the
// trim.
struct TrimCase {
    const char* name;
    Command command;
    double in, out, playhead;
    double in_after, out_after;
};

struct TrimTest : EditorFixture, ::testing::WithParamInterface<TrimCase> {};

TEST_P(TrimTest, CutsAtThePlayhead) {
    const TrimCase& c = GetParam();
    open(at_rate(25, {spanning(solid_layer(1), c.in, c.out)}));
    select({1});
    // The playhead belongs to the session, so it is set after the document is open.
    session().playhead = c.playhead;
    c.command(editor, host);
    EXPECT_DOUBLE_EQ(layer(1).in_point, c.in_after);
    EXPECT_DOUBLE_EQ(layer(1).out_point, c.out_after);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Trim");
}

// A trim leaves at least one frame of 0.04 s. Trimming in at 12 stops at 10 - 0.04 = 9.96, and
// trimming out at 1 stops at 3 + 0.04 = 3.04. Trimming out keeps the frame under the playhead, so
// 2 gives 2.04.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTest,
                         ::testing::Values(TrimCase{"InAtThePlayhead", trim_in, 0, 10, 2, 2, 10},
                                           TrimCase{"InPastTheOutPoint", trim_in, 0, 10, 12, 9.96, 10},
                                           TrimCase{"OutOneStepAfterThePlayhead", trim_out, 0, 10, 2, 0, 2.04},
                                           TrimCase{"OutBeforeTheInPoint", trim_out, 3, 10, 1, 3, 3.04}),
                         testing::case_name<TrimCase>);

struct RefusedTrim {
    const char* name;
    Command command;
    double playhead;
    const char* toast;
};

struct RefusedTrimTest : EditorFixture, ::testing::WithParamInterface<RefusedTrim> {};

// A trim applies to the whole selection or to none of it: one locked layer among three keeps the
// other two from being cut, and a single toast says why.
TEST_P(RefusedTrimTest, ChangesNoLayer) {
    open(project_with({spanning(solid_layer(1), 0, 10), locked(solid_layer(2)), spanning(solid_layer(3), 0, 10)}));
    select({1, 2, 3});
    session().playhead = GetParam().playhead;
    GetParam().command(editor, host);
    for (const std::uint64_t id : {1u, 3u}) {
        EXPECT_EQ(layer(id).in_point, 0);
        EXPECT_EQ(layer(id).out_point, 10);
    }
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{GetParam().toast});
}

// Comparisons with this value are false, so limiting it to a range would not catch it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The locked layer is selected in the cases without a time as well, but the toast is about the
// value, so the time is checked before the locks.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTrimTest,
    ::testing::Values(RefusedTrim{"InWithALockedLayer", trim_in, 2, "This layer is locked. Unlock it to change it."},
                      RefusedTrim{"OutWithALockedLayer", trim_out, 2, "This layer is locked. Unlock it to change it."},
                      RefusedTrim{"InAtNoTime", trim_in, kNaN, "That value cannot be used."},
                      RefusedTrim{"OutAtNoTime", trim_out, kNaN, "That value cannot be used."}),
    testing::case_name<RefusedTrim>);

// Each call flips the reversed flag of the selected layers in one step, so the second call brings
// both back.
TEST_F(LayerTimingTest, PlayingBackwardsTwiceRestoresEveryKindOfLayer) {
    model::Project project = project_with({solid_layer(1), movie_layer(2, 7)});
    // The movie layer refers to asset 7, so the project has to hold it.
    project.assets.push_back(testing::movie_asset(7));
    open(project);
    select({1, 2});
    time_reverse(editor, host);
    EXPECT_TRUE(layer(1).reversed);
    EXPECT_TRUE(layer(2).reversed);
    EXPECT_EQ(last_label(), "Play backwards");
    time_reverse(editor, host);
    EXPECT_FALSE(layer(1).reversed);
    EXPECT_FALSE(layer(2).reversed);
    EXPECT_EQ(steps(), 2u);

    // With nothing selected there is a message and no third step.
    select({});
    time_reverse(editor, host);
    EXPECT_EQ(toasts(), std::vector<std::string>{"Select a layer first."});
    EXPECT_EQ(steps(), 2u);
}

// A remap that goes from one source time to another over 10 s. It carries an expression as well,
// so the hold test can see that holding removes it.
model::Prop<double> keyed_remap(double from, double to) {
    std::vector<animation::Key<double>> keys(2);
    keys[0].value = from;
    keys[1] = {.time = 10, .value = to};
    return {animation::Animated<double>(*animation::track_from_keys(keys)), animation::Expression{"time", true}};
}

// A layer to hold and the playhead to hold it at, with either the source time expected or the
// toast of a refusal.
struct HoldCase {
    const char* name;
    model::Layer layer;
    double playhead;
    double held;  // the constant source time, when the toast is empty
    const char* toast;
};

// A movie layer whose source time at t is (t - start) / stretch, counted back from the end of the
// source when reversed.
model::Layer movie_at(double start, double stretch, bool reversed = false) {
    model::Layer layer = movie_layer(1, 7);
    layer.start = start;
    layer.stretch = stretch;
    layer.reversed = reversed;
    return layer;
}

model::Layer with_remap(model::Layer layer, model::Prop<double> remap) {
    layer.time_remap = std::move(remap);
    return layer;
}

// Shows composition 2, which the test adds with a duration of 8 s.
model::Layer nested_reversed() {
    model::Layer layer = layer_of(1, model::content::Precomp{2});
    layer.reversed = true;
    return layer;
}

struct HoldTest : EditorFixture, ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, HoldsTheSourceFrameAtThePlayhead) {
    const HoldCase& c = GetParam();
    // The solid is selected too. It has no source time to hold, so it has to be passed over
    // without stopping the movie from being held.
    model::Project project = project_with({c.layer, solid_layer(2)});
    // Reversed layers count from the end of their source, so the lengths of 6 s here and 8 s below
    // enter the expected values.
    project.assets.push_back(testing::movie_asset(7, 6.0));
    model::Composition nested = testing::comp(2);
    nested.duration = 8;
    project.comps.push_back(nested);
    open(project);
    select({1, 2});
    session().playhead = c.playhead;
    freeze_frame(editor, host);
    if (std::string(c.toast).empty()) {
        ASSERT_TRUE(layer(1).time_remap.has_value());
        // The remap has to be a constant, not a track, and this has to hold before the next line
        // dereferences it.
        ASSERT_NE(layer(1).time_remap->value.constant(), nullptr);
        EXPECT_DOUBLE_EQ(*layer(1).time_remap->value.constant(), c.held);
        EXPECT_FALSE(layer(1).time_remap->expr.has_value());
        EXPECT_EQ(last_label(), "Hold frame");
        EXPECT_FALSE(layer(2).time_remap.has_value());
    } else {
        // Compared with the case's own remap, since the locked movie already has one that must
        // survive.
        EXPECT_EQ(layer(1).time_remap, c.layer.time_remap);
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(steps(), 0u);
    }
}

// StretchedMovie holds (5 - 1) / 2 = 2, and KeyedRemap holds 5 * 4 / 10 = 2. Times below 0 are
// raised to 0, as for a movie that starts at 4 with the playhead at 1. ReversedMovie holds 6 - 2 =
// 4 and the nested composition 8 - 3 = 5. ReversedNegativeStretch gives 6 - 2 / -2 = 7, which is
// past the end of the source and is not lowered to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoldTest,
    ::testing::Values(HoldCase{"StretchedMovie", movie_at(1, 2), 5, 2, ""},
                      HoldCase{"BeforeTheSourceStarts", movie_at(4, 1), 1, 0, ""},
                      // The stretches the renderer plays at their own speed, or as 1 when near 0.
                      HoldCase{"TinyStretch", movie_at(1, 1e-9), 4, 3, ""},
                      HoldCase{"NegativeStretch", movie_at(6, -2), 2, 2, ""},
                      HoldCase{"ReversedNegativeStretch", movie_at(0, -2, true), 2, 7, ""},
                      HoldCase{"KeyedRemap", with_remap(movie_at(0, 1), keyed_remap(0, 5)), 4, 2, ""},
                      HoldCase{"RemapBelowZero", with_remap(movie_at(0, 1), keyed_remap(-5, -1)), 4, 0, ""},
                      HoldCase{"ReversedMovie", movie_at(0, 1, true), 2, 4, ""},
                      HoldCase{"ReversedNestedComposition", nested_reversed(), 3, 5, ""},
                      HoldCase{"TextLayer", layer_of(1, model::TextLayer{}), 1, 0,
                               "This only works on video and composition layers."},
                      HoldCase{"LockedMovie", locked(with_remap(movie_at(0, 1), keyed_remap(0, 5))), 1, 0,
                               "This layer is locked. Unlock it to change it."}),
    testing::case_name<HoldCase>);

TEST_F(LayerTimingTest, SourceTimeSwitchesTheRemapOnAndOff) {
    open(project_with({spanning(solid_layer(1), 2, 6)}));
    select({1});
    toggle_time_remap(editor, host);
    ASSERT_TRUE(layer(1).time_remap.has_value());
    // A track means the source time is keyed, unlike the constant left by holding a frame.
    EXPECT_NE(layer(1).time_remap->value.track(), nullptr);
    EXPECT_EQ(last_label(), "Source time");
    toggle_time_remap(editor, host);
    EXPECT_FALSE(layer(1).time_remap.has_value());
    EXPECT_EQ(steps(), 2u);
}

// The work area from 2 to 5 becomes the whole composition, 3 s long, and times shift back by 2.
// Layers are moved and not cut, so the out point ends at 8, beyond the new duration.
TEST_F(LayerTimingTest, TrimToTheWorkAreaMovesEverythingBackByItsStart) {
    model::Layer l = spanning(solid_layer(1), 0, 10);
    l.markers.push_back({3, 0, "layer"});
    model::Project project = project_with({l});
    model::Composition& c = model::mut(project.comps, 0);
    c.work_area = std::pair{2.0, 5.0};
    c.markers.push_back({4, 0, "comp"});
    open(project);
    trim_to_work_area(editor, host);
    EXPECT_EQ(layer(1).in_point, -2);
    EXPECT_EQ(layer(1).out_point, 8);
    EXPECT_EQ(layer(1).start, -2);
    EXPECT_EQ(layer(1).markers.at(0).time, 1);
    EXPECT_EQ(comp_in_view().markers.at(0).time, 2);
    EXPECT_EQ(comp_in_view().duration, 3);
    // The work area is used up by the cut, which is why the second call finds nothing to do.
    EXPECT_FALSE(comp_in_view().work_area.has_value());
    EXPECT_EQ(last_label(), "Trim to the work area");

    trim_to_work_area(editor, host);
    EXPECT_EQ(toasts(), std::vector<std::string>{"There is nothing to do here."});
    EXPECT_EQ(steps(), 1u);
}

// A work area from 3 to 3 would give a composition without length, so one frame remains: 1/30 s at
// the test project's rate.
TEST_F(LayerTimingTest, AnEmptyWorkAreaLeavesOneFrame) {
    model::Project project = project_with({spanning(solid_layer(1), 0, 10)});
    model::mut(project.comps, 0).work_area = std::pair{3.0, 3.0};
    open(project);
    trim_to_work_area(editor, host);
    EXPECT_DOUBLE_EQ(comp_in_view().duration, 1.0 / 30.0);
}

TEST_F(LayerTimingTest, StretchControlsShowTheLayerTabInAdvancedMode) {
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        open(project_with({solid_layer(1)}));
        host.advanced = advanced;
        // The same host serves both rounds, so the count from the first must not carry over.
        host.advanced_preference_sets = 0;
        editor.inspector_tab = 2;
        show_stretch_controls(editor, host);
        EXPECT_EQ(editor.inspector_tab, 0);
        EXPECT_TRUE(host.advanced);
        // The preference is written only when advanced mode was off; when it is already on, the
        // command just changes the tab.
        EXPECT_EQ(host.advanced_preference_sets, advanced ? 0u : 1u);
        EXPECT_EQ(steps(), 0u);
    }
}

}  // namespace
}  // namespace editor::commands
