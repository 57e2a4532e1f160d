// View, zoom, tool and Escape commands: the view state after each, and that none of them
// writes a history step.

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/cancel.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/tool_commands.hpp"
#include "editor/commands/view_commands.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::project_with;
using testing::solid_layer;
using Zoom = editor::testing::FakeEditorHost::Zoom;

// Adds the count of view notifications to the shared fixture. Tests that run several commands
// compare it with an earlier reading, so that only the command at hand is measured.
struct ViewCommandsTest : EditorFixture {
    std::size_t notified() const { return host.documents.notified; }
};

// Builds a wheel event without modifier keys; tests that zoom set control or alt on the result. A
// delta in lines is later turned into pixels by the command under test.
gui::ScrollWheelEvent wheel(float dx, float dy, bool lines = false, gui::Point at = {}) {
    gui::ScrollWheelEvent event;
    event.position = at;
    event.delta.kind = lines ? gui::ScrollDelta::Kind::Lines : gui::ScrollDelta::Kind::Pixels;
    event.delta.value = {dx, dy};
    return event;
}

// The centre of an 800 by 600 viewport is (400, 300). The factors 1.25 and 0.8 multiply to 1, so
// zooming in and then out returns to the same scale. Actual size is the one absolute zoom, hence
// the false flag.
TEST_F(ViewCommandsTest, ViewerZoomsAboutTheViewportCentre) {
    host.viewport = {800, 600};
    zoom_in(editor, host);
    zoom_out(editor, host);
    zoom_actual(editor, host);
    const ViewerPoint centre{400, 300};
    EXPECT_EQ(host.zooms, (std::vector<Zoom>{{true, 1.25, centre}, {true, 0.8, centre}, {false, 1.0, centre}}));
    EXPECT_EQ(notified(), 3u);
}

// Zoom is in pixels a second and start is the time in seconds at the left edge of the tracks.
struct TimelineZoomCase {
    const char* name;
    double zoom, start;
    void (*command)(Editor&, EditorHost&);
    double zoom_after, start_after;
};

class TimelineZoomTest : public ViewCommandsTest, public ::testing::WithParamInterface<TimelineZoomCase> {};

// The centre is 400 pixels into the 800 pixel width, so its time is start + 400 / zoom. The new
// start is that time less 400 / new zoom.
TEST_P(TimelineZoomTest, KeepsTheTimeUnderTheCentre) {
    const TimelineZoomCase& c = GetParam();
    open(project_with({solid_layer(1)}));
    const std::size_t before = steps();
    session().timeline_width = 800;
    session().timeline_zoom = c.zoom;
    session().timeline_start = c.start;
    c.command(editor, host);
    EXPECT_DOUBLE_EQ(session().timeline_zoom, c.zoom_after);
    EXPECT_NEAR(session().timeline_start, c.start_after, 1e-9);
    EXPECT_EQ(steps(), before);
}

// Zooming changes the scale by 1.5. From 2 s at 100 the centre shows 6 s; at 150 it is 2.67 s from
// the left, so the start becomes 3.33 s. Zooming out from 2.5 would give 1.67 and is held at 2;
// the centre's 160 s would then need a start of -40 s, which is held at 0. Zooming in from 3000
// would give 4500 and is held at 4000, and the start is worked out from the held value.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineZoomTest,
    ::testing::Values(TimelineZoomCase{"In", 100, 2, timeline_zoom_in, 150, 2 + 4.0 - 400.0 / 150},
                      TimelineZoomCase{"OutToTheFloorWithoutGoingBelowZero", 2.5, 0, timeline_zoom_out, 2, 0},
                      TimelineZoomCase{"InToTheCeiling", 3000, 1, timeline_zoom_in, 4000, 1 + 0.4 / 3 - 0.1}),
    [](const auto& row) { return std::string(row.param.name); });

// The two fits use opposite flags: timeline_fit clears timeline_fitted, while zoom_fit sets
// fit_pending. Neither works out a new scale here.
TEST_F(ViewCommandsTest, TimelineFitAndToggles) {
    open(project_with({solid_layer(1)}));
    session().timeline_fitted = true;
    timeline_fit(editor, host);
    EXPECT_FALSE(session().timeline_fitted);

    // Cleared first so that the check can only pass through zoom_fit.
    editor.fit_pending = false;
    zoom_fit(editor, host);
    EXPECT_TRUE(editor.fit_pending);

    // Each lambda reads the live state when called. Most flags belong to the editor, but hide_shy
    // belongs to the session and so needs the open document.
    const std::vector<std::pair<void (*)(Editor&, EditorHost&), std::function<bool()>>> toggles = {
        {toggle_grid, [&] { return editor.show_grid; }},
        {toggle_safe_areas, [&] { return editor.show_safe_areas; }},
        {toggle_checkerboard, [&] { return editor.show_checkerboard; }},
        {toggle_graph, [&] { return editor.show_graph; }},
        {toggle_learn_panel, [&] { return editor.show_learn_panel; }},
        {toggle_hide_shy, [&] { return session().hide_shy; }},
    };
    for (const auto& [toggle, state] : toggles) {
        // Compared with the earlier state, not with a fixed value, so the test does not depend on
        // a flag's default.
        const bool before = state();
        toggle(editor, host);
        EXPECT_NE(state(), before);
        toggle(editor, host);
        EXPECT_EQ(state(), before);
    }
    EXPECT_EQ(steps(), 0u);
}

// Index 1 comes back after 0, and 2 follows it, to show that the index sets the state and does not
// toggle it: every index tried other than 1 hides the graph.
TEST_F(ViewCommandsTest, GraphModeShowsTheGraphForTheSecondChoiceOnly) {
    for (const auto& [index, graph] : {std::pair<std::size_t, bool>{1, true}, {0, false}, {1, true}, {2, false}}) {
        const std::size_t before = notified();
        set_graph_mode(editor, host, index);
        EXPECT_EQ(editor.show_graph, graph) << index;
        EXPECT_EQ(notified(), before + 1) << index;
    }
}

// The index is stored as the divisor and held at 4, so 99 gives 4. Index 0 stays 0 and is not
// raised to 1.
TEST_F(ViewCommandsTest, PreviewQualityIsTheChoiceUpToAQuarter) {
    for (const auto& [index, divisor] : {std::pair<std::size_t, std::uint32_t>{3, 3}, {0, 0}, {4, 4}, {99, 4}}) {
        const std::size_t before = notified();
        set_preview_quality(editor, host, index);
        EXPECT_EQ(editor.preview_resolution, divisor) << index;
        EXPECT_EQ(notified(), before + 1) << index;
    }
}

// Without a document the timeline commands change nothing but the views still redraw;
// full screen is the window's and redraws no view.
TEST_F(ViewCommandsTest, TimelineCommandsRedrawWithoutADocumentAndFullScreenDoesNot) {
    // No document is open, so these commands have no session to change.
    for (void (*command)(Editor&, EditorHost&) : {timeline_zoom_in, timeline_zoom_out, timeline_fit}) {
        const std::size_t before = notified();
        command(editor, host);
        EXPECT_EQ(notified(), before + 1);
    }
    const std::size_t before = notified();
    toggle_full_screen(editor, host);
    EXPECT_EQ(host.full_screen_toggles, 1u);
    EXPECT_EQ(notified(), before);
}

// With a region drawn, the first call only removes it and leaves the mode off. The mode flips on
// the second call and flips back on the third.
TEST_F(ViewCommandsTest, ToggleRegionClearsADrawnRegionBeforeFlippingTheMode) {
    editor.region = render::FrameRect{10, 10, 100, 50};
    toggle_region(editor, host);
    EXPECT_FALSE(editor.region);
    EXPECT_FALSE(editor.region_mode);
    toggle_region(editor, host);
    EXPECT_TRUE(editor.region_mode);
    toggle_region(editor, host);
    EXPECT_FALSE(editor.region_mode);
}

// Five presses for four shapes, so the last one shows the wrap from Star back to Rectangle.
TEST_F(ViewCommandsTest, ShapeToolCyclesThroughTheFourShapes) {
    std::vector<Tool> visited;
    for (int i = 0; i < 5; ++i) {
        cycle_shape_tool(editor, host);
        visited.push_back(editor.tool);
    }
    EXPECT_EQ(visited, (std::vector<Tool>{Tool::Rectangle, Tool::Ellipse, Tool::Polygon, Tool::Star, Tool::Rectangle}));
}

// Choosing Pen again keeps the two points but still leaves region mode. Changing to Hand drops the
// path.
TEST_F(ViewCommandsTest, OnlyAnotherToolDropsThePenPath) {
    choose_tool(editor, host, Tool::Pen);
    editor.pen_points = {{1, 2}, {3, 4}};
    editor.region_mode = true;
    choose_tool(editor, host, Tool::Pen);
    EXPECT_EQ(editor.pen_points.size(), 2u);
    EXPECT_FALSE(editor.region_mode);
    choose_tool(editor, host, Tool::Hand);
    EXPECT_TRUE(editor.pen_points.empty());
    EXPECT_EQ(editor.tool, Tool::Hand);
}

// All the states are set at once, so a press that did too much would show in the next check. The
// order is text edit, menus, region mode, tour, selection, and each press ends one of them.
TEST_F(ViewCommandsTest, EscapeEndsOnlyTheFirstStateThatApplies) {
    open(project_with({solid_layer(1), solid_layer(2)}));
    select({1, 2});
    editor.text_edit = TextEdit{*current_view(editor), 1, 0, 0, std::nullopt};
    session().history.last_gesture = host.now();
    editor.layer_menu = LayerMenu{5, 5, 1, {}};
    editor.card_menu = CardMenu{};
    editor.region_mode = true;
    host.touring = true;

    cancel(editor, host);
    EXPECT_FALSE(editor.text_edit);
    // The press that ends the text edit also clears the time of the last gesture.
    EXPECT_FALSE(session().history.last_gesture);
    EXPECT_TRUE(editor.layer_menu);

    cancel(editor, host);
    // Both menus count as one state and close on the same press.
    EXPECT_FALSE(editor.layer_menu);
    EXPECT_FALSE(editor.card_menu);
    EXPECT_TRUE(editor.region_mode);

    cancel(editor, host);
    EXPECT_FALSE(editor.region_mode);
    EXPECT_TRUE(host.touring);

    // The tour ends before the selection is touched, so both layers are still selected.
    cancel(editor, host);
    EXPECT_EQ(host.tours_ended, 1u);
    EXPECT_EQ(session().selection.layers.size(), 2u);

    const std::size_t before = notified();
    cancel(editor, host);
    EXPECT_TRUE(session().selection.layers.empty());
    EXPECT_GT(notified(), before);
    EXPECT_EQ(steps(), 0u);
}

// The three open points become a new layer with id 2. Layer 1 gains no mask although it is
// selected, and the layer menu waits for another press.
TEST_F(ViewCommandsTest, EscapeEndsThePenPathOpenBeforeClosingMenus) {
    open(project_with({solid_layer(1)}));
    select({1});
    add_drawn_box({0, 0, 100, 100, 1, 0, 0, 1, 0, 0, 1});
    editor.pen_points = {{1, 2}, {3, 4}, {5, 6}};
    editor.layer_menu = LayerMenu{};
    cancel(editor, host);
    EXPECT_TRUE(editor.pen_points.empty());
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_TRUE(layer(1).masks.empty());
    EXPECT_EQ(last_label(), "New shape");
    EXPECT_TRUE(editor.layer_menu);
}

// The message appears even when there was nothing to clear.
TEST_F(ViewCommandsTest, ClearPreviewEmptiesTheCacheAndThePlanAndAlwaysSays) {
    clear_preview(editor, host);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0], "Preview memory cleared.");

    // The budget is a limit, not content, so it must outlive the clearing. The 16 byte frame below
    // fits well within it.
    editor.preview_cache.budget = 1000;
    document::frame_cache_insert(editor.preview_cache, {.frame = 3},
                                 {std::make_shared<const std::vector<std::uint8_t>>(16, 0), 2, 2, {}, false});
    // Frame 4 is requested but not cached, so the request list has to be emptied in its own right.
    editor.preview_requested = {{.frame = 3}, {.frame = 4}};
    clear_preview(editor, host);
    // The map, the queue and the byte total describe the same frames and must be emptied together.
    EXPECT_TRUE(editor.preview_cache.map.empty());
    EXPECT_TRUE(editor.preview_cache.queue.empty());
    EXPECT_EQ(editor.preview_cache.total, 0u);
    EXPECT_EQ(editor.preview_cache.budget, 1000u);
    EXPECT_TRUE(editor.preview_requested.empty());
}

// A line counts as 16 pixels, so (1, -2) pans by (16, -32). One infinite part voids the whole
// delta: the finite 5 is dropped too, and the host still receives a pan of zero.
TEST_F(ViewCommandsTest, ViewerWheelPansByLinesAndIgnoresInfiniteDeltas) {
    viewer_wheel(editor, host, wheel(1, -2, true));
    viewer_wheel(editor, host, wheel(INFINITY, 5));
    EXPECT_EQ(host.pans, (std::vector<ViewerPoint>{{16, -32}, {0, 0}}));
}

TEST_F(ViewCommandsTest, NonFiniteWheelDeltasAndStoredWidthsLeaveTheViewsFinite) {
    open(project_with({solid_layer(1)}));
    // With the canvas laid out, a missing origin cannot be the reason why no zoom reaches the host
    // below.
    host.canvas_origin = ViewerPoint{0, 0};
    editor.timeline_bounds = gui::Bounds{{NAN, 0}, {1200, 400}};
    for (const float dy : {NAN, INFINITY}) {
        for (const bool zoom : {false, true}) {
            gui::ScrollWheelEvent event = wheel(0, dy);
            event.modifiers.control = zoom;
            viewer_wheel(editor, host, event);
            timeline_wheel(editor, host, event);
        }
    }
    // A zoom with a delta that is not finite is dropped before it reaches the host, unlike a pan,
    // which arrives as zero.
    EXPECT_TRUE(host.zooms.empty());
    // From here the deltas are finite and the stored values are bad. Scrolling sideways divides by
    // the zoom and zooming uses the width, so either NaN could spread into the start time. Nothing
    // is reset between the calls, and only finiteness is checked.
    session().timeline_zoom = NAN;
    timeline_wheel(editor, host, wheel(3, 0));
    session().timeline_width = NAN;
    timeline_zoom_in(editor, host);
    gui::ScrollWheelEvent zoom = wheel(0, 10, false, {500, 50});
    zoom.modifiers.alt = true;
    timeline_wheel(editor, host, zoom);
    EXPECT_TRUE(std::isfinite(session().timeline_zoom));
    EXPECT_TRUE(std::isfinite(session().timeline_start));
    EXPECT_TRUE(std::isfinite(session().timeline_scroll));
}

// Until the canvas has an origin the pointer cannot be placed on it, so the first event does
// nothing. With the origin at (50, 20), the pointer at (150, 120) is (100, 100) on the canvas. The
// factor is exp(dy / 200), so 200 pixels give e.
TEST_F(ViewCommandsTest, ViewerWheelWithCommandZoomsAboutThePointerOnceLaidOut) {
    gui::ScrollWheelEvent event = wheel(0, 200, false, {150, 120});
    event.modifiers.control = true;
    viewer_wheel(editor, host, event);
    EXPECT_TRUE(host.zooms.empty());
    host.canvas_origin = ViewerPoint{50, 20};
    viewer_wheel(editor, host, event);
    ASSERT_EQ(host.zooms.size(), 1u);
    EXPECT_TRUE(host.zooms[0].relative);
    EXPECT_DOUBLE_EQ(host.zooms[0].value, std::exp(1.0));
    EXPECT_EQ(host.zooms[0].anchor, (ViewerPoint{100, 100}));
}

// Scrolling down by 100 is held at 32, which is 40 less than the 72 pixels of rows. Sideways, 60
// pixels at 30 a second move the start back 2 s, from 5 to 3. In lines, -1000 is 16000 pixels and
// moves it on by 16000 / 30 s, while 10 lines up bring the rows back to 0. A NaN delta leaves the
// start alone.
TEST_F(ViewCommandsTest, TimelineWheelScrollsRowsWithinTheLastRowAndTimeAboveZero) {
    open(project_with({solid_layer(1), solid_layer(2)}));  // two layer rows: 72 pixels
    session().timeline_zoom = 30;
    session().timeline_start = 5;
    timeline_wheel(editor, host, wheel(60, -100));
    EXPECT_FLOAT_EQ(session().timeline_scroll, 32);
    EXPECT_DOUBLE_EQ(session().timeline_start, 3);
    timeline_wheel(editor, host, wheel(-1000, 10, true));
    EXPECT_FLOAT_EQ(session().timeline_scroll, 0);
    EXPECT_DOUBLE_EQ(session().timeline_start, 3 + 16000.0 / 30);
    timeline_wheel(editor, host, wheel(NAN, 0));
    EXPECT_DOUBLE_EQ(session().timeline_start, 3 + 16000.0 / 30);
}

// The delta is chosen so that exp(dy / 200) is 2. The time under the pointer is 1 + 100 / 100 = 2
// s, and at 200 pixels a second those 100 pixels cover 0.5 s, so the start is 1.5 s. The
// tolerances allow for the delta being rounded to a float.
TEST_F(ViewCommandsTest, TimelineWheelWithOptionZoomsAboutThePointer) {
    open(project_with({solid_layer(1)}));
    editor.timeline_bounds = gui::Bounds{{100, 0}, {1200, 400}};
    session().timeline_zoom = 100;
    session().timeline_start = 1;
    gui::ScrollWheelEvent event = wheel(0, static_cast<float>(200 * std::log(2.0)), false, {500, 50});
    event.modifiers.alt = true;
    timeline_wheel(editor, host, event);
    EXPECT_NEAR(session().timeline_zoom, 200, 1e-3);
    EXPECT_NEAR(session().timeline_start, 1.5, 1e-6);  // 100 pixels into the tracks stay at 2 s
}

// With nothing selected, no menu opens and no view is notified.
TEST_F(ViewCommandsTest, LayerAndCardMenus) {
    open(project_with({solid_layer(1), solid_layer(3)}));
    const std::size_t before = notified();
    open_viewer_layer_menu(editor, host, {10, 20});
    EXPECT_FALSE(editor.layer_menu);
    EXPECT_EQ(notified(), before);

    // The menu belongs to layer 3, the first in the selection. Opening it also clears
    // layer_menu_keys.
    select({3, 1});
    editor.layer_menu_keys = true;
    open_viewer_layer_menu(editor, host, {10, 20});
    const CompView view = *current_view(editor);
    EXPECT_EQ(editor.layer_menu, (LayerMenu{10, 20, 3, view}));
    EXPECT_FALSE(editor.layer_menu_keys);

    // The target is passed without a view; open_card_menu fills in the current one and stores the
    // content revision beside it. It also closes the layer menu, so the two are not open together.
    const CardTarget target{CardTarget::Kind::ShapeItem, 3, {0, 2}, {}};
    open_card_menu(editor, host, {4, 5}, target);
    EXPECT_FALSE(editor.layer_menu);
    EXPECT_EQ(editor.card_menu,
              (CardMenu{4, 5, {CardTarget::Kind::ShapeItem, 3, {0, 2}, view}, session().content_revision}));
    close_card_menu(editor, host);
    EXPECT_FALSE(editor.card_menu);
}

}  // namespace
}  // namespace editor::commands
