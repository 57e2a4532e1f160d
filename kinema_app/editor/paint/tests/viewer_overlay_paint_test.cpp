/*
 * Paints viewer overlays under chosen view transforms and compares the resulting paths, quads and
 * input handler with expected values in window pixels. A test fills a ViewerOverlay and in most
 * cases gives it to OverlayPaintTest::paint, which opens a canvas and calls paint_viewer_overlay;
 * the test then picks primitives out of the scene by type. Small helpers reduce a path to its
 * points, tell whether it is closed, or select paths by stroke width. The tests of drags and text
 * input also need an editor entity, and those of text input draw a second frame after moving the
 * focus.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/paint/selection_accent.hpp"
#include "editor/paint/viewer_overlay.hpp"
#include "no_text_input.hpp"
#include "paint_fixture.hpp"

namespace editor::paint {
namespace {

using canvas::surface::ViewTransform;

// The paint helper uses this accent when a test names none, so expected colours can be derived
// from it.
const gui::Hsla kAccent = selection_accent(gui_kit::ThemeMode::Dark);

// The points a path primitive passes through, in window pixels.
std::vector<gui::Point> points_of(const gui::PathPrimitive& p) {
    // Leaving out Close makes a rectangle come back as exactly four points; whether it was closed
    // is asked separately.
    std::vector<gui::Point> points;
    for (const gui::PathCommand& c : p.commands)
        if (c.kind != gui::PathCommand::Kind::Close) points.push_back(c.to);
    return points;
}

// Looks at the last command only; a path without commands counts as open.
bool closed(const gui::PathPrimitive& p) {
    return !p.commands.empty() && p.commands.back().kind == gui::PathCommand::Kind::Close;
}

// Keeps the paint order, which the test of joined follow squares relies on when it compares joins
// by index.
std::vector<gui::PathPrimitive> with_width(const std::vector<gui::PathPrimitive>& paths, float width) {
    std::vector<gui::PathPrimitive> found;
    for (const gui::PathPrimitive& p : paths)
        if (p.stroke_width == width) found.push_back(p);
    return found;
}

class OverlayPaintTest : public testing::PaintTest {
protected:
    // Paints `overlay` over the whole window with `view`; answers the window.
    gui::Window& paint(ViewerOverlay overlay, ViewTransform transform = {}, OverlayPainter state = {}) {
        // An accent left at its default is replaced here, and one set by the test is kept.
        if (state.accent == gui::Hsla{}) state.accent = kAccent;
        // Captures by copy, since the callback runs again on later frames, when the parameters of
        // this function no longer exist.
        return open_canvas([=](gui::Bounds b, gui::Window& w, gui::App& a) {
            paint_viewer_overlay(state, overlay, b, transform, w, a);
        });
    }
};

// The first `count` multiples of `spacing`, as the scene holds them.
std::vector<float> multiples(double spacing, int count) {
    std::vector<float> found;
    // Multiplies in double and rounds to float once, so that the grid test can compare positions
    // with exact equality.
    for (int k = 1; k <= count; ++k) found.push_back(static_cast<float>(k * spacing));
    return found;
}

// A frame size and the grid lines expected in it, as x positions for vertical and y positions for
// horizontal, in the order they are painted.
struct GridCase {
    std::string name;
    double width, height;
    std::vector<float> vertical, horizontal;
};

class GridTest : public OverlayPaintTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, LinesStartAtTheSpacingAndStopBeforeTheEdges) {
    const GridCase& c = GetParam();
    ViewerOverlay overlay;
    // The frame sits at the origin under the default view, so frame units and window pixels are
    // the same numbers here.
    overlay.frame = OverlayRect{0, 0, c.width, c.height};
    overlay.grid = true;
    const std::vector<gui::PathPrimitive> lines = painted<gui::PathPrimitive>(paint(overlay));
    std::vector<float> vertical, horizontal;
    for (const gui::PathPrimitive& line : lines) {
        const std::vector<gui::Point> p = points_of(line);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_FALSE(closed(line));
        EXPECT_EQ(line.stroke_width, 1.0f);
        EXPECT_EQ(line.color, kAccent.opacity(0.35f));
        // Equal x at both ends means a vertical line; anything else is taken as horizontal.
        if (p[0].x == p[1].x) {
            vertical.push_back(p[0].x);
            EXPECT_EQ(p[0].y, 0);
            EXPECT_EQ(p[1].y, c.height);
        } else {
            horizontal.push_back(p[0].y);
            EXPECT_EQ(p[1].x, c.width);
        }
    }
    // Comparing whole lists checks count, order and position together, so a line on the frame's
    // edge would fail as an extra entry.
    EXPECT_EQ(vertical, c.vertical);
    EXPECT_EQ(horizontal, c.horizontal);
}

// In these frames the spacing on both axes is a twelfth of the width, but at least 8. 1920 / 12 =
// 160 gives 11 vertical lines, as the twelfth would be the right edge. 50 / 12 is about 4.2 and is
// raised to 8, and the line at y 40 is left out as the edge. 800 / 12 is about 66.7, so the ninth
// horizontal line would fall on 600, the bottom edge, and 8 remain; 640 by 480 works out the same
// way.
INSTANTIATE_TEST_SUITE_P(
    Frames, GridTest,
    ::testing::Values(GridCase{"Hd",
                               1920,
                               1080,
                               {160, 320, 480, 640, 800, 960, 1120, 1280, 1440, 1600, 1760},
                               {160, 320, 480, 640, 800, 960}},
                      GridCase{"SmallKeepsTheMinimumSpacing", 50, 40, {8, 16, 24, 32, 40, 48}, {8, 16, 24, 32}},
                      // The spacing is not exact: a running sum would land a line on the edge.
                      GridCase{"Svga", 800, 600, multiples(800.0 / 12, 11), multiples(800.0 / 12, 8)},
                      GridCase{"Vga", 640, 480, multiples(640.0 / 12, 11), multiples(640.0 / 12, 8)}),
    editor::testing::case_name<GridCase>);

TEST(SelectionAccent, IsTheSelectionBlueOfEachMode) {
    struct Case {
        gui_kit::ThemeMode mode;
        gui::Hsla want;
    };
    // Hue is a fraction of a full turn: 0.6056 times 360 is about 218 degrees, a blue.
    for (const Case c : {Case{gui_kit::ThemeMode::Dark, {0.60555553f, 1.0f, 0.64705884f, 1}},
                         Case{gui_kit::ThemeMode::Light, {0.60301507f, 0.9170507f, 0.5745098f, 1}}}) {
        const gui::Hsla got = selection_accent(c.mode);
        EXPECT_NEAR(got.h, c.want.h, 1e-4);
        EXPECT_NEAR(got.s, c.want.s, 1e-4);
        EXPECT_NEAR(got.l, c.want.l, 1e-4);
        EXPECT_EQ(got.a, 1);
    }
}

TEST_F(OverlayPaintTest, SafeMarginsInsetBothAxesByTheShorterSide) {
    ViewerOverlay overlay;
    overlay.frame = OverlayRect{0, 0, 1920, 1080};
    overlay.safe = true;
    const std::vector<gui::PathPrimitive> rects = painted<gui::PathPrimitive>(paint(overlay));
    ASSERT_EQ(rects.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The insets are 5 and 10 percent of the shorter side, 1080, on both axes: 54 and 108.
        // Taken from the width, the first would be 96. The outer margin is painted first.
        const float inset = i == 0 ? 54 : 108;
        EXPECT_TRUE(closed(rects[i]));
        EXPECT_EQ(rects[i].color, (gui::Hsla{0, 0, 1, 0.6f}));
        const std::vector<gui::Point> want{
            {inset, inset}, {1920 - inset, inset}, {1920 - inset, 1080 - inset}, {inset, 1080 - inset}};
        EXPECT_EQ(points_of(rects[i]), want);
    }
}

// The rule the canvas's presses use: a flat line across counts; no width, a negative one or
// no number does not.
TEST_F(OverlayPaintTest, BoxesThePressesRefuseDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In turn: a width of 0, a negative width, an x that is NaN, and a NaN in the placement's
    // translation.
    for (const LayerBox& box :
         {LayerBox{0, 0, 0, 50, 1, 0, 0, 1, 0, 0, 1}, LayerBox{10, 10, -5, 20, 1, 0, 0, 1, 0, 0, 1},
          LayerBox{nan, 0, 50, 20, 1, 0, 0, 1, 0, 0, 1}, LayerBox{0, 0, 50, 20, 1, 0, 0, 1, nan, 0, 1}}) {
        ViewerOverlay overlay;
        overlay.frame = OverlayRect{0, 0, 100, 100};
        overlay.layer_boxes = {box};
        // The whole scene must be empty, so a frame with neither grid nor margins turned on adds
        // nothing either.
        EXPECT_TRUE(paint(overlay).rendered_scene().primitives().empty()) << box.x << " " << box.width;
    }
    ViewerOverlay flat;
    flat.layer_boxes = {LayerBox{0, 0, 50, 0, 1, 0, 0, 1, 0, 0, 1}};
    // With a height of 0 the top, middle and bottom handles share one line, yet all eight are
    // painted.
    EXPECT_EQ(painted<gui::QuadPrimitive>(paint(flat)).size(), 8u);
}

TEST_F(OverlayPaintTest, BoxHandlesGoClockwiseFromTheTopLeftThroughTheBoxsPlacement) {
    ViewerOverlay overlay;
    overlay.layer_boxes = {LayerBox{0, 0, 40, 20, 1, 0, 0, 1, 100, 50, 7}};
    // The placement applies before the view. Corner (0, 0) moves to (100, 50), doubles to (200,
    // 100) and shifts by (10, 5) to (210, 105); the far corner (40, 20) goes through (140, 70) to
    // (290, 145).
    const gui::Window& w = paint(overlay, {10, 5, 2, 0});
    const std::vector<gui::QuadPrimitive> handles = painted<gui::QuadPrimitive>(w);
    ASSERT_EQ(handles.size(), 8u);
    const std::vector<gui::Point> centres{{210, 105}, {250, 105}, {290, 105}, {290, 125},
                                          {290, 145}, {250, 145}, {210, 145}, {210, 125}};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(handles[i].bounds.center(), centres[i]) << i;
    const std::vector<gui::PathPrimitive> outline = painted<gui::PathPrimitive>(w);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_TRUE(closed(outline[0]));
    EXPECT_EQ(points_of(outline[0]), (std::vector<gui::Point>{{210, 105}, {290, 105}, {290, 145}, {210, 145}}));
}

// At zoom 4 the handles and anchor arms keep their screen size; follow squares scale.
TEST_F(OverlayPaintTest, HandlesKeepTheirSizeWhileFollowSquaresZoom) {
    ViewerOverlay overlay;
    overlay.vertices = {{10, 10}};
    overlay.anchors = {{20, 20}};
    overlay.follow_squares = {OverlayRect{30, 30, 42, 42}};
    const gui::Window& w = paint(overlay, {0, 0, 4, 0});

    const std::vector<gui::QuadPrimitive> handles = painted<gui::QuadPrimitive>(w);
    ASSERT_EQ(handles.size(), 1u);
    // The vertex (10, 10) lands at (40, 40), and a handle of 8 pixels centred there starts at 36.
    EXPECT_EQ(handles[0].bounds, (gui::Bounds{{36, 36}, {8, 8}}));
    EXPECT_EQ(handles[0].background, gui::Fill::solid({0, 0, 1, 1}));
    EXPECT_EQ(handles[0].border, gui::Edges<float>::all(1));
    EXPECT_EQ(handles[0].border_color, kAccent);

    const std::vector<gui::PathPrimitive> lines = painted<gui::PathPrimitive>(w);
    ASSERT_EQ(lines.size(), 5u);  // two anchor arms, the square, its plus
    // The anchor lands at (80, 80), and its arms reach 7 pixels either way at this zoom too.
    EXPECT_EQ(points_of(lines[0]), (std::vector<gui::Point>{{73, 80}, {87, 80}}));
    EXPECT_EQ(points_of(lines[1]), (std::vector<gui::Point>{{80, 73}, {80, 87}}));
    // The square from 30 to 42 becomes 120 to 168. Its plus grows with it: 8 pixels either way
    // from the centre 144, which is 2 units times 4.
    EXPECT_EQ(points_of(lines[2]), (std::vector<gui::Point>{{120, 120}, {168, 120}, {168, 168}, {120, 168}}));
    EXPECT_EQ(points_of(lines[3]), (std::vector<gui::Point>{{136, 144}, {152, 144}}));
    EXPECT_EQ(points_of(lines[4]), (std::vector<gui::Point>{{144, 136}, {144, 152}}));
}

// Handles and the marquee fade with the window as the lines do.
TEST_F(OverlayPaintTest, QuadsFollowTheWindowsOpacity) {
    ViewerOverlay overlay;
    overlay.vertices = {{10, 10}};
    overlay.marquee = std::pair{OverlayPoint{0, 0}, OverlayPoint{40, 20}};
    const OverlayPainter state{std::nullopt, {}, kAccent, false, nullptr};
    // Calls the painter directly instead of through the paint helper, because the opacity has to
    // be pushed inside the callback, around the call.
    const gui::Window& w = open_canvas([&](gui::Bounds b, gui::Window& win, gui::App& a) {
        win.push_opacity(0.5f);
        paint_viewer_overlay(state, overlay, b, {}, win, a);
        win.pop_opacity();
    });
    const std::vector<gui::QuadPrimitive> quads = painted<gui::QuadPrimitive>(w);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].background, gui::Fill::solid({0, 0, 1, 0.5f}));
    EXPECT_EQ(quads[0].border_color, kAccent.opacity(0.5f));
    // The marquee's own 0.12 multiplies with the window's 0.5. It is the second quad, as vertex
    // handles are painted before it.
    EXPECT_EQ(quads[1].background, gui::Fill::solid(kAccent.opacity(0.12f * 0.5f)));
    EXPECT_EQ(quads[1].border_color, kAccent.opacity(0.5f));
}

TEST_F(OverlayPaintTest, OnlyFourFollowSquaresAreJoinedIntoAQuadrilateral) {
    // Listed around the loop, clockwise from the top left, so that neighbours in the list are
    // neighbours in the quadrilateral.
    const std::vector<OverlayRect> squares{{0, 0, 10, 10}, {100, 0, 110, 10}, {100, 100, 110, 110}, {0, 100, 10, 110}};
    for (const std::size_t count : {1u, 2u, 4u}) {
        ViewerOverlay overlay;
        overlay.follow_squares.assign(squares.begin(), squares.begin() + count);
        // Width 1 picks out the joins: the squares' own lines have other widths, or the counts 1
        // and 2 would not come back empty.
        const std::vector<gui::PathPrimitive> joins = with_width(painted<gui::PathPrimitive>(paint(overlay)), 1);
        if (count != 4) {
            EXPECT_TRUE(joins.empty()) << count;
            continue;
        }
        ASSERT_EQ(joins.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const gui::Point from{float(squares[i].x0 + 5), float(squares[i].y0 + 5)};
            // The remainder closes the loop: the fourth join runs from (5, 105) back to (5, 5).
            // Adding 5 gives the centre of a square 10 wide.
            const gui::Point to{float(squares[(i + 1) % 4].x0 + 5), float(squares[(i + 1) % 4].y0 + 5)};
            EXPECT_EQ(points_of(joins[i]), (std::vector<gui::Point>{from, to})) << i;
        }
    }
}

// Under a quarter turn the region turns with the frame; the marquee stays upright.
TEST_F(OverlayPaintTest, UnderARotatedViewTheMarqueeStaysUpright) {
    ViewerOverlay overlay;
    overlay.region = OverlayRect{0, 0, 40, 20};
    overlay.marquee = std::pair{OverlayPoint{0, 0}, OverlayPoint{40, 20}};
    const gui::Window& w = paint(overlay, {100, 100, 1, std::numbers::pi / 2});
    const std::vector<gui::PathPrimitive> region = painted<gui::PathPrimitive>(w);
    ASSERT_EQ(region.size(), 1u);
    const std::vector<gui::Point> corners = points_of(region[0]);
    ASSERT_EQ(corners.size(), 4u);
    // A quarter turn sends (x, y) to (100 - y, 100 + x), so the region's second corner, (40, 0),
    // lands at (100, 140). The tolerance is there because the cosine of a rounded pi / 2 is not
    // exactly 0.
    EXPECT_NEAR(corners[1].x, 100, 1e-3);
    EXPECT_NEAR(corners[1].y, 140, 1e-3);
    const std::vector<gui::QuadPrimitive> marquee = painted<gui::QuadPrimitive>(w);
    ASSERT_EQ(marquee.size(), 1u);
    // The marquee is the upright box around its two turned corners, (100, 100) and (80, 140). Its
    // origin is therefore (80, 100), and the 40 by 20 drag becomes 20 wide and 40 high.
    EXPECT_NEAR(marquee[0].bounds.origin.x, 80, 1e-3);
    EXPECT_NEAR(marquee[0].bounds.origin.y, 100, 1e-3);
    EXPECT_NEAR(marquee[0].bounds.size.width, 20, 1e-3);
    EXPECT_NEAR(marquee[0].bounds.size.height, 40, 1e-3);
    EXPECT_EQ(marquee[0].background, gui::Fill::solid(kAccent.opacity(0.12f)));
    EXPECT_FALSE(marquee[0].radii.any());
}

TEST_F(OverlayPaintTest, EmptyPathsAndPointsThatAreNotFiniteDrawNothing) {
    ViewerOverlay overlay;
    // One NaN coordinate drops the whole path, its finite first point included.
    overlay.paths = {OverlayPath{{}, true}, OverlayPath{{{0, 0}, {std::nan(""), 1}}, false}};
    overlay.vertices = {{std::numeric_limits<double>::infinity(), 0}};
    EXPECT_TRUE(paint(overlay).rendered_scene().primitives().empty());
}

TEST_F(OverlayPaintTest, AReleaseAnywhereInTheWindowEndsTheCanvasDrag) {
    // Held in an optional so that the test can let go of the editor midway while the window lives
    // on.
    std::optional<controller::EditorEntity> editor = make_editor();
    app.update(*editor, [](Editor& e, gui::Context<Editor>&) { e.drag = drag::Pan{}; });
    OverlayPainter state;
    state.editor = editor->downgrade();
    // The viewer is the top-left quarter; the button comes up far outside it.
    gui::Window& w = open_canvas([&](gui::Bounds, gui::Window& win, gui::App& a) {
        paint_viewer_overlay(state, {}, {{0, 0}, {100, 75}}, {}, win, a);
    });
    gui::testing::mouse_up(w, {390, 290});
    EXPECT_FALSE(app.read(*editor).drag);

    // Once the editor is gone the listeners do nothing.
    editor.reset();
    gui::testing::mouse_move(w, {10, 10}, true);
    gui::testing::mouse_up(w, {10, 10});
}

TEST_F(OverlayPaintTest, TextInputReachesTheEditorOnlyWhileTypingOnTheFocusedCanvas) {
    const gui::FocusHandle elsewhere = app.focus_handle();
    struct Case {
        bool typing;
        bool canvas_focused;
        bool editor_alive;
        bool bound;
    };
    // The first row meets all three conditions and each later row breaks a single one, so every
    // condition is shown to be needed by itself.
    for (const Case c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, true, false},
                         Case{true, true, false, false}}) {
        std::optional<controller::EditorEntity> editor = make_editor();
        const auto handler = std::make_shared<gui::testing::NoTextInput>();
        OverlayPainter state{canvas_focus, editor->downgrade(), kAccent, c.typing, handler};
        // Dropped before painting, so the painter already finds its weak handle dead on the first
        // frame.
        if (!c.editor_alive) editor.reset();
        gui::Window& w = paint({}, {}, state);
        // The first frame was painted before this focus was set. The refresh and the extra frame
        // run the callback again with the focus where the case wants it.
        w.focus(c.canvas_focused ? canvas_focus : elsewhere);
        w.refresh();
        frame(w);
        EXPECT_EQ(w.input_handler() != nullptr, c.bound) << c.typing << c.canvas_focused << c.editor_alive;
    }
}

TEST_F(OverlayPaintTest, TheInputMethodIsToldWhereThePaintedCaretIs) {
    std::optional<controller::EditorEntity> editor = make_editor();
    OverlayPainter state{canvas_focus, editor->downgrade(), kAccent, true,
                         std::make_shared<gui::testing::NoTextInput>()};
    struct Case {
        std::optional<std::pair<OverlayPoint, OverlayPoint>> caret;
        std::optional<gui::Bounds> box;
    };
    // Twice the size, moved by (10, 20): the caret from (5, 5) to (5, 15) spans 20 pixels.
    const ViewTransform zoomed{10, 20, 2, 0};
    // The caret's top (5, 5) maps to (10 + 10, 20 + 10) = (20, 30), and its length 10 doubles to
    // 20, while the width stays 1 pixel. The second case has no caret and expects no box at all,
    // not an empty one.
    const Case cases[] = {{std::pair{OverlayPoint{5, 5}, OverlayPoint{5, 15}}, gui::Bounds{{20, 30}, {1, 20}}}, {}};
    for (const Case& c : cases) {
        ViewerOverlay overlay;
        overlay.caret = c.caret;
        gui::Window& w = paint(overlay, zoomed, state);
        w.focus(canvas_focus);
        w.refresh();
        frame(w);
        // Checked first because the next line dereferences the handler; it has to be bound even
        // when the overlay has no caret.
        ASSERT_NE(w.input_handler(), nullptr);
        EXPECT_EQ(w.input_handler()->bounds_for_range({}), c.box);
    }
}

}  // namespace
}  // namespace editor::paint
