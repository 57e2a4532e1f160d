// The timeline's pointer work driven by press, move and release events on a small project.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "editor/commands/frame_steps.hpp"
#include "editor/commands/parent_link.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/timeline_pointer.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/commands/viewer_drag.hpp"
#include "key_test_layers.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::spanning;
using Ids = std::vector<std::uint64_t>;
using Key = document::SelectedKey;
using Keys = std::vector<Key>;

// A point of the timeline area: seconds along the tracks, pixels down from its top.
struct At {
    // Negative times lie left of the tracks, in the column of layer labels.
    double time = 0;
    float y = 0;
};

// Rows of the fixture, front first: layer 3 (a child of 2), layer 2 and its opacity row,
// layer 1. Area pixels, the ruler above them.
constexpr float kRuler = 10, kHandleBand = 25, kRow3 = 48, kRow2 = 84, kOpacityRow = 116, kRow1 = 148, kBelow = 180;
// One frame at 30 frames a second, the grid that the drags below snap to.
constexpr double kFrame = 1.0 / 30.0;

// The drags run without a window: the fixture writes the layout and zoom itself, and the helpers
// turn a time and a height into the window positions that real events carry.
struct TimelinePointerTest : EditorFixture {
    // Layer 2 runs from 2 s to 6 s with opacity keys 0 at 1 s and 1 at 3 s, eased; the
    // timeline shows 100 pixels a second from 0 s in a 1200 x 400 area at (100, 50).
    // `shape` changes the composition first; `more` follow it in the project.
    void open_fixture(const std::function<void(model::Composition&)>& shape = nullptr,
                      std::vector<model::Composition> more = {}) {
        model::Layer layer2 = spanning(solid_layer(2), 2, 6);
        // The keys lie at the same seconds in the composition, because the layer's start is 0.
        // Both are eased, which gives the graph handles to drag.
        std::vector<animation::Key<double>> keys{animation::key_at(1.0, 0.0, Interp::Bezier),
                                                 animation::key_at(3.0, 1.0, Interp::Bezier)};
        layer2.transform.opacity.value = animation::Animated<double>(*animation::track_from_keys_number(keys));
        model::Layer layer3 = solid_layer(3);
        // Makes layer 3 follow layer 2, so that linking 2 to 3 would close a loop.
        layer3.parent = 2;
        model::Project project = project_with({solid_layer(1), std::move(layer2), std::move(layer3)});
        // Runs before the project is opened, so these changes are part of the starting state and
        // add no undo step.
        if (shape) shape(model::mut(project.comps, 0));
        for (model::Composition& comp : more) project.comps.push_back(std::move(comp));
        open(std::move(project));
        // Shows just the animated properties, so the unfolded layer 2 has a single extra row, its
        // opacity. The row heights above depend on this.
        session().reveal.kind = document::PropertyReveal::Kind::Animated;
        session().unfolded_rows.insert({1, 2});
        session().timeline_zoom = 100;
        editor.timeline_bounds = gui::Bounds{{100, 50}, {1200, 400}};
    }

    // 400 is the area's left edge at 100 plus the 300 pixels before the tracks begin. At{2.5, 10}
    // becomes the window point (650, 60).
    static gui::Point window(At at) { return {static_cast<float>(400 + at.time * 100), 50 + at.y}; }

    void press(At at, bool control = false) {
        timeline_press(editor, host, gui::MouseDownEvent{.position = window(at), .modifiers = {.control = control}});
    }
    void move(At at) { timeline_drag_move(editor, host, gui::MouseMoveEvent{window(at), gui::MouseButton::Left, {}}); }
    void release(At at) { timeline_drag_end(editor, host, gui::MouseUpEvent{.position = window(at)}); }
    // Releases at the last point moved to, or at the press itself when there are no moves, which
    // makes a plain click.
    void drag(At from, const std::vector<At>& through, bool control = false) {
        press(from, control);
        for (const At& at : through) move(at);
        release(through.empty() ? from : through.back());
    }

    const model::Composition& comp1() { return comp_in_view(); }
    std::vector<animation::Key<double>> opacity_keys2() { return testing::opacity_keys(layer(2)); }
};

struct DragCase {
    std::string name;
    // May stay empty; open_fixture() checks it before the call.
    std::function<void(model::Composition&)> shape;
    // Called without a check, and calling an empty std::function throws, so a case with nothing to
    // prepare has to pass `nothing`.
    std::function<void(TimelinePointerTest&)> arrange;
    At from;
    std::vector<At> through;
    bool control = false;
    // 0 means that the whole drag must leave the undo history as it was.
    std::size_t steps = 0;
    std::string label;  // of the last step, when there is one
    std::vector<std::string> toasts;
    std::function<void(TimelinePointerTest&)> check;
};

void nothing(TimelinePointerTest&) {}

// GoogleTest finds this by its name and uses it to print a failing case by name instead of as raw
// bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

struct TimelineDragTest : TimelinePointerTest, ::testing::WithParamInterface<DragCase> {};

// The order matters: `shape` changes the project before it opens, `arrange` sets up the session
// after, and `check` sees the state after the release.
TEST_P(TimelineDragTest, EndsAsExpected) {
    const DragCase& c = GetParam();
    open_fixture(c.shape);
    c.arrange(*this);
    drag(c.from, c.through, c.control);
    EXPECT_FALSE(editor.drag.has_value());
    // However many moves a drag makes, it may add one step at most in these cases.
    EXPECT_EQ(steps(), c.steps);
    if (c.steps > 0) {
        EXPECT_EQ(last_label(), c.label);
    }
    EXPECT_EQ(toasts(), c.toasts);
    // The release has to close the gesture, not just drop the drag.
    EXPECT_FALSE(session().history.last_gesture.has_value());
    c.check(*this);
}

// A selected key is known by property, layer and time. Moving a key therefore changes its entry in
// the selection, as the cases about moved keys expect.
const Key kKey1{kOpacity, 2, 1.0};
const Key kKey3{kOpacity, 2, 3.0};

void select_key3(TimelinePointerTest& t) {
    t.session().selection.layers = {2};
    t.session().selection.keys = {kKey3};
}

// The opacity graph's scale: values 0..100 % widened by 10 % over 354 pixels from y = 38.
float graph_y(double opacity) { return static_cast<float>(38 + (110 - opacity * 100) / 120 * 354); }

// The graph is drawn for one property of one layer; graph_y() holds for this one only.
void show_graph(TimelinePointerTest& t) {
    t.editor.show_graph = true;
    t.editor.graph_property = GraphProperty{2, kOpacity};
}

const DragCase kDrags[] = {
    {.name = "ScrubOnTheRuler",
     .arrange = [](TimelinePointerTest& t) { t.editor.documents.playback_started = t.host.now(); },
     .from = {1.0, kRuler},
     .through = {{2.5, kRuler}},
     .check =
         [](TimelinePointerTest& t) {
             // The playhead follows the pointer exactly, and a scrub stops the playback that was
             // running.
             EXPECT_DOUBLE_EQ(t.session().playhead, 2.5);
             EXPECT_FALSE(t.editor.documents.playback_started.has_value());
         }},
    {.name = "LayerBarMovedUnderHalfAFrame",
     .arrange = nothing,
     .from = {4.0, kRow2},
     .through = {{4.0 + 0.4 * kFrame, kRow2}},
     .check =
         [](TimelinePointerTest& t) {
             // 0.4 of a frame rounds to no movement, so there is no step, but the press alone has
             // already selected the layer.
             EXPECT_EQ(t.layer(2).in_point, 2.0);
             EXPECT_EQ(t.session().selection.layers, Ids{2});
         }},
    {.name = "LayerBarMovedByWholeFrames",
     .arrange =
         [](TimelinePointerTest& t) {
             // Pressing a layer that is already selected keeps the others selected, so both bars
             // move together.
             t.select({3, 2});
         },
     .from = {4.0, kRow2},
     .through = {{5.0, kRow2}, {5.51, kRow2}},
     .steps = 1,
     .label = "Move layer",
     .check =
         [](TimelinePointerTest& t) {
             // The distance counts from the press: 5.51 - 4.0 is 1.51 s or 45.3 frames, rounded to
             // 45, which is 1.5 s. The in point goes from 2 to 3.5, and the start moves with it
             // from 0 to 1.5.
             EXPECT_NEAR(t.layer(2).in_point, 3.5, 1e-9);
             EXPECT_NEAR(t.layer(2).start, 1.5, 1e-9);
             EXPECT_NEAR(t.layer(3).in_point, 1.5, 1e-9);  // selected too
             EXPECT_EQ(t.layer(1).in_point, 0.0);
         }},
    {.name = "ControlPressAddsTheLayer",
     .arrange = [](TimelinePointerTest& t) { t.select({1}); },
     .from = {4.0, kRow2},
     .through = {},
     .control = true,
     .check =
         [](TimelinePointerTest& t) {
             // The new layer is added after the one already selected.
             EXPECT_EQ(t.session().selection.layers, (Ids{1, 2}));
         }},
    {.name = "TrimInPointPastTheOutPoint",
     .arrange = nothing,
     .from = {2.03, kRow2},
     .through = {{4.0, kRow2}, {9.0, kRow2}},
     .steps = 1,
     .label = "Trim",
     .check =
         [](TimelinePointerTest& t) {
             // The press at 2.03 is 3 pixels from the layer's edge and still takes hold of it. The
             // pointer goes past the out point, but the in point stops one frame before it, at 6 -
             // 1/30.
             EXPECT_NEAR(t.layer(2).in_point, 6.0 - kFrame, 1e-9);
             EXPECT_EQ(t.layer(2).out_point, 6.0);
         }},
    {.name = "TrimOutPointPastTheInPoint",
     .arrange = nothing,
     .from = {5.97, kRow2},
     .through = {{0.0, kRow2}},
     .steps = 1,
     .label = "Trim",
     .check = [](TimelinePointerTest& t) { EXPECT_NEAR(t.layer(2).out_point, 2.0 + kFrame, 1e-9); }},
    {.name = "TrimOfALockedLayerIsRefusedWithOneToast",
     .shape = [](model::Composition& c) { model::mut(c.layers, 1).locked = true; },
     .arrange = nothing,
     .from = {2.0, kRow2},
     .through = {{3.0, kRow2}, {4.0, kRow2}},
     .toasts = {"This layer is locked. Unlock it to change it."},
     .check = [](TimelinePointerTest& t) { EXPECT_EQ(t.layer(2).in_point, 2.0); }},
    {.name = "WorkAreaStartPastItsEndAndBack",
     .shape =
         [](model::Composition& c) {
             c.work_area = std::pair{1.0, 8.0};
         },
     .arrange = nothing,
     .from = {1.02, kHandleBand},
     .through = {{9.0, kHandleBand}, {3.01, kHandleBand}},
     .steps = 1,
     .label = "Work area",
     .check =
         [](TimelinePointerTest& t) {
             // The start passes the end at 8.0 on its way to 9.0, and the end goes to the
             // duration, 10.0. Coming back does not restore 8.0. The start itself snaps from 3.01
             // to frame 90, which is 3.0.
             EXPECT_EQ(t.comp1().work_area, (std::optional{std::pair{3.0, 10.0}}));
         }},
    {.name = "WorkAreaOfANegativeDurationStaysAway",
     .shape = [](model::Composition& c) { c.duration = -5; },
     .arrange = nothing,
     .from = {0.0, kHandleBand},
     .through = {{4.0, kHandleBand}},
     .check = [](TimelinePointerTest& t) { EXPECT_EQ(t.comp1().work_area, std::nullopt); }},
    {.name = "WorkAreaEndDraggedInToTheDuration",
     .arrange = nothing,
     .from = {9.96, kHandleBand},
     .through = {{4.0, kHandleBand}, {30.0, kHandleBand}},
     .steps = 1,
     .label = "Work area",
     .check =
         [](TimelinePointerTest& t) {
             // Without a work area the end handle stands at the duration. Pulling it out to 30 s
             // stops at 10.0 and stores the full range, which still counts as a step.
             EXPECT_EQ(t.comp1().work_area, (std::optional{std::pair{0.0, 10.0}}));
         }},
    {.name = "KeyPressReplacesTheSelectedKeys",
     .arrange = select_key3,
     .from = {1.0, kOpacityRow},
     .through = {{2.0, kOpacityRow}},
     .steps = 1,
     .label = "Move keyframes",
     .check =
         [](TimelinePointerTest& t) {
             // The press on the key at 1 s replaces the selection, so the key at 3 s stays where
             // it is.
             EXPECT_EQ(key_times(t.opacity_keys2()), (std::vector<double>{2.0, 3.0}));
             EXPECT_EQ(t.session().selection.keys, (Keys{{kOpacity, 2, 2.0}}));
         }},
    {.name = "ControlKeyPressAddsToTheSelectedKeys",
     .arrange = select_key3,
     .from = {1.0, kOpacityRow},
     .through = {{1.5, kOpacityRow}},
     .control = true,
     .steps = 1,
     .label = "Move keyframes",
     .check =
         [](TimelinePointerTest& t) {
             // Both keys move by the same 0.5 s, from 1 to 1.5 and from 3 to 3.5. The selection
             // keeps the order in which they were picked, not the order of their times.
             EXPECT_EQ(key_times(t.opacity_keys2()), (std::vector<double>{1.5, 3.5}));
             EXPECT_EQ(t.session().selection.keys, (Keys{{kOpacity, 2, 3.5}, {kOpacity, 2, 1.5}}));
         }},
    {.name = "PressOnASelectedKeyKeepsTheSelection",
     .arrange =
         [](TimelinePointerTest& t) {
             // The layers are left unselected on purpose: the press has to select the key's layer
             // and still keep both keys.
             t.session().selection.keys = {kKey1, kKey3};
         },
     .from = {3.0, kOpacityRow},
     .through = {},
     .check =
         [](TimelinePointerTest& t) {
             EXPECT_EQ(t.session().selection.keys, (Keys{kKey1, kKey3}));
             EXPECT_EQ(t.session().selection.layers, Ids{2});
         }},
    {.name = "PressBesideTheKeysLetsThemGoAndScrubs",
     .arrange = select_key3,
     .from = {2.0, kOpacityRow},
     .through = {},
     .check =
         [](TimelinePointerTest& t) {
             EXPECT_TRUE(t.session().selection.keys.empty());
             EXPECT_EQ(t.session().selection.layers, Ids{2});
             // A press that misses the keys of a property row acts like one on the ruler and moves
             // the playhead.
             EXPECT_DOUBLE_EQ(t.session().playhead, 2.0);
         }},
    {.name = "PressBelowTheLastRowClearsTheSelection",
     .arrange = select_key3,
     .from = {2.0, kBelow},
     .through = {},
     .check = [](TimelinePointerTest& t) { EXPECT_EQ(t.session().selection, document::Selection{}); }},
    {.name = "GraphPressAwayFromTheHandles",
     .arrange =
         [](TimelinePointerTest& t) {
             show_graph(t);
             select_key3(t);
         },
     .from = {1.2, 200},
     .through = {{2.0, 215}},
     .check =
         [](TimelinePointerTest& t) {
             // Empty space in the graph is inert: unlike a press beside the keys in a row, this
             // one keeps the selected key and the playhead.
             EXPECT_EQ(t.session().selection.keys, Keys{kKey3});
             EXPECT_EQ(t.opacity_keys2()[0].ease_out, animation::Ease{});
             EXPECT_EQ(t.session().playhead, 0.0);
         }},
    {.name = "GraphHandleDragSetsTheOutgoingEase",
     .arrange = show_graph,
     .from = {1.0 + 2.0 / 3.0, graph_y(0)},
     .through = {{1.8, graph_y(0.2)}, {2.0, graph_y(0.5)}},
     .steps = 1,
     .label = "Shape movement",
     .check =
         [](TimelinePointerTest& t) {
             const animation::Key<double> key = t.opacity_keys2()[0];
             // The handle starts a third of the way along the 2 s between the keys. Dropped at 2.0
             // s and 0.5, it lies 1 s after its key, so the influence is 1 / 2 = 0.5 and the speed
             // 0.5 / 1 = 0.5.
             EXPECT_NEAR(key.ease_out.speed, 0.5, 1e-6);
             EXPECT_NEAR(key.ease_out.influence, 0.5, 1e-6);
             EXPECT_EQ(t.opacity_keys2()[1].ease_in, animation::Ease{});
         }},
    {.name = "GraphHandleDragSetsTheIncomingEase",
     .arrange = show_graph,
     .from = {3.0 - 2.0 / 3.0, graph_y(1)},
     .through = {{2.5, graph_y(0.75)}},
     .steps = 1,
     .label = "Shape movement",
     .check =
         [](TimelinePointerTest& t) {
             const animation::Key<double> key = t.opacity_keys2()[1];
             // Measured back from the key at 3 s: the handle ends 0.5 s before it and 0.25 below,
             // so the speed is 0.25 / 0.5 = 0.5 and the influence 0.5 / 2 = 0.25.
             EXPECT_NEAR(key.ease_in.speed, 0.5, 1e-6);
             EXPECT_NEAR(key.ease_in.influence, 0.25, 1e-6);
         }},
    {.name = "GraphHandleStaysUnderThePointerWhenTheCurveOvershoots",
     .arrange = show_graph,
     .from = {1.0 + 2.0 / 3.0, graph_y(0)},
     .through = {{2.0, graph_y(1.5)}, {2.0, graph_y(1.5)}},  // the curve now rises past 1
     .steps = 1,
     .label = "Shape movement",
     .check =
         [](TimelinePointerTest& t) {
             const animation::Key<double> key = t.opacity_keys2()[0];
             // 1.5 above the key after 1 s. The second move to the same point has to give the same
             // speed, so the curve's new peak must not change the scale under the running drag.
             EXPECT_NEAR(key.ease_out.speed, 1.5, 1e-6);
             EXPECT_NEAR(key.ease_out.influence, 0.5, 1e-6);
         }},
    {.name = "GraphHandleOfALockedLayerIsRefusedWithOneToast",
     .shape = [](model::Composition& c) { model::mut(c.layers, 1).locked = true; },
     .arrange = show_graph,
     .from = {1.0 + 2.0 / 3.0, graph_y(0)},
     .through = {{1.8, graph_y(0.2)}, {2.0, graph_y(0.5)}},
     .toasts = {"This layer is locked. Unlock it to change it."},
     .check = [](TimelinePointerTest& t) { EXPECT_EQ(t.opacity_keys2()[0].ease_out, animation::Ease{}); }},
    {.name = "GraphOfAFoldedLayerHasNoHandles",
     .arrange =
         [](TimelinePointerTest& t) {
             show_graph(t);
             // The graph is still switched on, but with its layer folded the press at the handle's
             // place must not take hold of it.
             t.session().unfolded_rows.clear();
         },
     .from = {1.0 + 2.0 / 3.0, graph_y(0)},
     .through = {{2.0, graph_y(0.5)}},
     .check = [](TimelinePointerTest& t) { EXPECT_EQ(t.opacity_keys2()[0].ease_out, animation::Ease{}); }},
};

// GoogleTest accepts only unique names made of letters, digits and underscores here, which is why
// the cases are named without spaces.
INSTANTIATE_TEST_SUITE_P(Drags, TimelineDragTest, ::testing::ValuesIn(kDrags), testing::case_name<DragCase>);

// The link of layer `dragged` pressed at (1, kRow...) and dropped at `drop_y`.
struct LinkCase {
    std::string name;
    std::uint64_t dragged = 0;
    float drop_y = 0;
    bool lock_dragged = false;
    std::size_t steps = 0;
    std::vector<std::string> toasts;
    // Empty means no parent, as layer 2 has at the start. A drop that changes nothing must leave
    // layer 3 with its parent 2.
    std::optional<std::uint64_t> parent;  // of the dragged layer afterwards
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

struct ParentLinkTest : TimelinePointerTest, ::testing::WithParamInterface<LinkCase> {
    // The drag keeps its pointer relative to the timeline area, so the window position less (100,
    // 50) is expected. A failed ASSERT in here leaves this helper only; the test goes on.
    void expect_link(std::uint64_t dragged, float x, float y) {
        const auto* link = editor.drag ? std::get_if<drag::ParentLink>(&*editor.drag) : nullptr;
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->layer, dragged);
        EXPECT_EQ(link->x, x);
        EXPECT_EQ(link->y, y);
    }
};

TEST_P(ParentLinkTest, DropLinksOrRefuses) {
    const LinkCase& c = GetParam();
    open_fixture([&](model::Composition& comp) {
        // Locked before the project opens, so that the lock is not an undo step of its own.
        if (c.lock_dragged) model::mut(comp.layers, model::position_of(comp.layers, c.dragged)).locked = true;
    });
    const double position_x = layer(c.dragged).transform.position.value.constant()->x;
    // The press lies in layer 2's row for every case, even when layer 3 is dragged: the layer
    // comes from the argument and not from the point.
    parent_link_press(editor, host, c.dragged, gui::MouseDownEvent{.position = window({-1.0, kRow2})});
    // One second left of the tracks' start is window x 300, or 200 within the area.
    expect_link(c.dragged, 200, kRow2);
    move({0.5, c.drop_y});
    expect_link(c.dragged, 350, c.drop_y);
    release({0.5, c.drop_y});
    EXPECT_FALSE(editor.drag.has_value());
    EXPECT_EQ(steps(), c.steps);
    if (c.steps > 0) {
        EXPECT_EQ(last_label(), "Follow");
    }
    EXPECT_EQ(toasts(), c.toasts);
    EXPECT_EQ(layer(c.dragged).parent, c.parent);
    // Taking on a parent must not rewrite the layer's own position value.
    EXPECT_EQ(layer(c.dragged).transform.position.value.constant()->x, position_x);
}

// Layer 3 follows layer 2, so dropping 2 on it would make a loop. The last case breaks two rules
// at once and shows that the lock is reported first.
const LinkCase kLinks[] = {
    {.name = "OnAnotherLayer", .dragged = 3, .drop_y = kRow1, .steps = 1, .parent = 1},
    {.name = "OnItsOwnRow", .dragged = 2, .drop_y = kRow2},
    {.name = "OnItsOwnPropertyRow", .dragged = 2, .drop_y = kOpacityRow},
    {.name = "OnEmptySpace", .dragged = 3, .drop_y = kBelow, .parent = 2},
    {.name = "OnItsChild", .dragged = 2, .drop_y = kRow3, .toasts = {"That would put a composition inside itself."}},
    {.name = "LockedOntoItsChild",
     .dragged = 2,
     .drop_y = kRow3,
     .lock_dragged = true,
     .toasts = {"This layer is locked. Unlock it to change it."}},
};

INSTANTIATE_TEST_SUITE_P(Drops, ParentLinkTest, ::testing::ValuesIn(kLinks), testing::case_name<LinkCase>);

TEST_F(TimelinePointerTest, TheViewerLeavesATimelineDragAlone) {
    open_fixture();
    host.canvas_origin = ViewerPoint{0, 0};
    host.view = canvas::surface::ViewTransform{};
    // Large enough to cover the timeline's points as well, so the viewer cannot ignore the moves
    // merely because they fall outside it.
    host.viewport = ViewerPoint{4000, 4000};
    parent_link_press(editor, host, 3, gui::MouseDownEvent{.position = window({-1.0, kRow3})});
    const gui::Point over = window({0.5, kRow1});
    // Sent first, without a button, so that any notification for the new pointer position is over
    // before the count is taken.
    viewer_drag_move(editor, host, gui::MouseMoveEvent{over, std::nullopt, {}});  // the pointer readout
    const std::size_t notified = host.documents.notified;
    viewer_drag_move(editor, host, gui::MouseMoveEvent{over, gui::MouseButton::Left, {}});
    viewer_drag_end(editor, host, gui::MouseUpEvent{.position = over});
    EXPECT_EQ(host.documents.notified, notified);
    // The viewer's release must not end the link either; the drag is still there for the timeline
    // to finish.
    ASSERT_TRUE(editor.drag && std::holds_alternative<drag::ParentLink>(*editor.drag));
    release({0.5, kRow1});
    EXPECT_EQ(layer(3).parent, 1u);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Follow");
}

// Layer 2 lies in compositions 1 and 2; the drag starts in 1, and 2 comes into view before
// the next move.
TEST_F(TimelinePointerTest, ADragOfACompositionNoLongerInViewIsDropped) {
    // Gives the second composition a layer with the same number and span, so a drag that looked up
    // the layer by number alone would go on with the wrong one.
    model::Composition other = testing::comp(2);
    other.layers.push_back(spanning(solid_layer(2), 2, 6));
    std::vector<model::Composition> more;
    more.push_back(std::move(other));
    open_fixture(nullptr, std::move(more));
    press({4.0, kRow2});
    move({4.5, kRow2});
    // The first move has already changed the project: a layer drag edits as it goes and does not
    // wait for the release.
    ASSERT_EQ(steps(), 1u);
    session().comp_in_view = 2;
    move({5.0, kRow2});
    EXPECT_FALSE(editor.drag);
    release({5.0, kRow2});
    // This reads the layer of composition 2, now in view. The layer dragged in composition 1 had
    // moved to 2.5, so 2.0 shows that the other one was not touched.
    EXPECT_EQ(layer(2).in_point, 2.0);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(toasts(), std::vector<std::string>{});
}

TEST_F(TimelinePointerTest, SecondaryPressOpensTheLayerMenu) {
    struct Case {
        std::string name;
        At at;
        bool graph = false;
        Keys keys_before;
        std::optional<std::uint64_t> menu;  // the menu's layer
        bool for_keys = false;
        Ids layers;
        Keys keys;
    };
    // Layer 1 is selected before every case. A key already selected keeps the selection as it is,
    // unlike a left press, which selects the key's layer. With the graph showing, the same point
    // does not count as a key.
    const Case cases[] = {
        {"UnselectedKey", {1.0, kOpacityRow}, false, {kKey3}, 2, true, {2}, {kKey1}},
        {"SelectedKey", {3.0, kOpacityRow}, false, {kKey1, kKey3}, 2, true, {1}, {kKey1, kKey3}},
        {"KeyWhileTheGraphShows", {1.0, kOpacityRow}, true, {kKey3}, 2, false, {2}, {}},
        {"BesideTheKeys", {2.0, kOpacityRow}, false, {kKey3}, 2, false, {2}, {}},
        {"LabelColumnOfASelectedLayer", {-1.5, kRow1}, false, {kKey3}, 1, false, {1}, {kKey3}},
        {"LabelColumnOfAnotherLayer", {-1.5, kRow3}, false, {kKey3}, 3, false, {3}, {}},
        {"BelowTheRows", {2.0, kBelow}, false, {kKey3}, std::nullopt, false, {1}, {kKey3}},
    };
    // Opened once for all cases, so the loop has to set back by hand everything a press can
    // change.
    open_fixture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the case that opens no menu would find the one from the case before.
        editor.layer_menu.reset();
        editor.show_graph = c.graph;
        session().selection.layers = {1};
        session().selection.keys = c.keys_before;
        const gui::Point pointer = window(c.at);
        timeline_context_press(editor, host,
                               gui::MouseDownEvent{.button = gui::MouseButton::Right, .position = pointer});
        EXPECT_EQ(editor.layer_menu.has_value(), c.menu.has_value());
        if (c.menu) {
            // The menu keeps the pointer's window position, not one within the area, together with
            // the session and composition it was opened for.
            EXPECT_EQ(*editor.layer_menu,
                      (LayerMenu{pointer.x, pointer.y, *c.menu, CompView{session().session_number, 1}}));
            EXPECT_EQ(editor.layer_menu_keys, c.for_keys);
        }
        EXPECT_EQ(session().selection.layers, c.layers);
        EXPECT_EQ(session().selection.keys, c.keys);
    }
    EXPECT_EQ(steps(), 0u);
}

TEST_F(TimelinePointerTest, RowAtAWindowY) {
    struct Case {
        bool laid_out;
        float scroll;
        float window_y;
        std::optional<std::uint64_t> layer;
        bool property = false;
    };
    // Rows begin at window y 80, the area's top at 50 plus a ruler of 30. Layer rows are 36 high,
    // so with a scroll of 40 the point at 80 falls into layer 2. Before the layout, the ruler's
    // top gives 40 - 30 = 10 pixels into the first row, while a scroll of 20 still ends above it.
    const Case cases[] = {
        {true, 0, 80, 3},  // the first row's top
        {true, 0, 79.9f, std::nullopt},  // the ruler
        {true, 0, 116, 2},  // the next row's top
        {true, 0, 152, 2, true},
        {true, 0, 215.9f, 1},
        {true, 0, 216, std::nullopt},
        {true, 40, 80, 2},
        {true, std::numeric_limits<float>::quiet_NaN(), 80, 3},  // a scroll that is not a number counts as none
        {false, 40, 500, 3},  // before the layout every y counts as the ruler's top
        {false, 20, 0, std::nullopt},
    };
    open_fixture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window_y);
        // The bounds are not put back, so the cases without a layout have to stay last in the
        // table.
        if (!c.laid_out) editor.timeline_bounds.reset();
        session().timeline_scroll = c.scroll;
        const std::optional<TimelineRow> row = timeline_row_at(editor, c.window_y);
        EXPECT_EQ(row ? std::optional{row->layer} : std::nullopt, c.layer);
        if (row) {
            EXPECT_EQ(row->property.has_value(), c.property);
        }
    }
    // With no document open there are no rows to find.
    editor.documents = {};
    EXPECT_EQ(timeline_row_at(editor, 80), std::nullopt);
}

// Every row the timeline lists is found at its top and just above its bottom, through
// unfolded layers with many rows and a folded one.
TEST_F(TimelinePointerTest, RowAtAgreesWithTheListedRows) {
    open_fixture();
    // Takes away the limit to animated properties, so the unfolded layers list many more rows.
    // Layer 1 stays folded.
    session().reveal.kind = document::PropertyReveal::Kind::None;
    session().unfolded_rows.insert({1, 3});
    const std::vector<TimelineRow> rows = timeline_rows(editor);
    // Guards the loop below, which would pass without checking much if the list were short.
    ASSERT_GT(rows.size(), 10u);
    for (const TimelineRow& listed : rows) {
        // A row includes its top but not its bottom, so the second point lies just inside. Tops
        // count from the first row, hence the 80 added for the window.
        for (const float y : {listed.top, listed.top + listed.height - 0.01f}) {
            SCOPED_TRACE(y);
            const std::optional<TimelineRow> row = timeline_row_at(editor, 80 + y);
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(row->layer, listed.layer);
            EXPECT_EQ(row->property ? row->property->path : "", listed.property ? listed.property->path : "");
            EXPECT_EQ(row->top, listed.top);
        }
    }
    // The bottom edge of the last row belongs to no row.
    EXPECT_EQ(timeline_row_at(editor, 80 + rows.back().top + rows.back().height), std::nullopt);
}

// A trim stops this far from the other end; a project at rate 0 never commits, so the
// millisecond shows only here.
TEST(TrimFrameTest, IsOneFrameAndAtLeastAMillisecond) {
    struct Case {
        model::Rate rate;
        double frame;
    };
    // 1/30 s is used as it is. A rate of 0 has no frame length, and 1/4000 s is 0.00025, below the
    // limit, so both give 0.001.
    for (const Case& c : {Case{{30, 1}, kFrame}, Case{{0, 1}, 0.001}, Case{{4000, 1}, 0.001}}) {
        model::Composition comp = testing::comp();
        comp.rate = c.rate;
        EXPECT_DOUBLE_EQ(one_frame(comp), c.frame) << c.rate.num << "/" << c.rate.den;
    }
}

}  // namespace
}  // namespace editor::commands
