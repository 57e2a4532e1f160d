// The value graph of the timeline: the shapes it adds for properties of each kind and for
// tracks and areas of different sizes, its range labels drawn over the canvas, where its
// markers and handles lie, and the graph drawn on the offscreen platform, compared with a
// stored picture within two 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1 writes it anew.

#include "editor/views/value_graph.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "editor/paint/timeline_canvas.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui_fixture.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace shape = paint::timeline_shape;
using animation::Interp;
using document::ValueUnit;
using editor::testing::keyed;

// Opacity 0 at 1 s and 1 at 3 s, eased.
animation::Param opacity_fade() { return keyed({{1, 0, Interp::Bezier}, {3, 1, Interp::Bezier}}); }

animation::Param moving_2d() { return editor::testing::keyed_vec2({{1, {0, 200}}, {3, {100, 300}}}); }

animation::Param moving_3d() { return editor::testing::keyed_vec3({{1, {0, 200, 5}}, {3, {100, 300, 9}}}); }

// The shapes of a graph by role.
struct Parts {
    std::vector<const shape::Polyline*> curves, handle_lines;
    std::vector<const shape::Polygon*> markers;
    std::vector<const shape::Rect*> rects;
};

Parts parts_of(const TimelinePaint& paint) {
    Parts parts;
    for (const paint::TimelineShape& s : paint.shapes) {
        if (const auto* line = std::get_if<shape::Polyline>(&s))
            (line->width == 2 ? parts.curves : parts.handle_lines).push_back(line);
        else if (const auto* polygon = std::get_if<shape::Polygon>(&s)) parts.markers.push_back(polygon);
        else parts.rects.push_back(&std::get<shape::Rect>(s));
    }
    return parts;
}
Parts parts_of(const TimelinePaint&&) = delete;  // the parts point into the paint

bool all_finite(const TimelinePaint& paint) {
    const auto finite = [](const std::vector<gui::Point>& points) {
        for (const gui::Point& p : points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        return true;
    };
    for (const paint::TimelineShape& s : paint.shapes) {
        if (const auto* line = std::get_if<shape::Polyline>(&s); line && !finite(line->points)) return false;
        if (const auto* polygon = std::get_if<shape::Polygon>(&s); polygon && !finite(polygon->points)) return false;
        if (const auto* rect = std::get_if<shape::Rect>(&s);
            rect && !finite({rect->origin, {rect->size.width, rect->size.height}}))
            return false;
    }
    return true;
}

// Layer 1 starts at 0 s; the timeline shows 100 pixels a second from 0 s.
class ValueGraphTest : public gui::testing::GuiTest {
protected:
    ValueGraphTest() {
        host.editor = &editor;
        const model::Project project = editor::testing::project_with({editor::testing::solid_layer(1)});
        document::add_document(editor.documents, host,
                               document::new_document_session(std::make_shared<const model::Project>(project)), 255);
        document::current_session(editor.documents)->timeline_zoom = 100;
        area(400, 300);
    }

    // The canvas as laid out for a track `width` wide in an area `height` high.
    void area(float width, float height) { editor.timeline_bounds = gui::Bounds{{0, 0}, {300 + width, height}}; }

    TimelinePaint graph(animation::Param param, unsigned dims = 1, ValueUnit unit = ValueUnit::Px) {
        const model::Layer& layer =
            document::current_project(*document::current_session(editor.documents)).comps.front().layers.front();
        TimelinePaint out;
        render_value_graph(editor,
                           commands::GraphedProperty{editor::testing::row_of(animation::param_kind(param), unit, dims),
                                                     &layer, std::move(param)},
                           out, app);
        return out;
    }

    // The graph's canvas and its labels in a window of `size`.
    gui::Window& show(animation::Param param, unsigned dims, ValueUnit unit, gui::Size size) {
        return open(
            [this, param, dims, unit](gui::Window&, gui::Context<gui::testing::Sketch>&) {
                TimelinePaint paint = graph(param, dims, unit);
                return gui::div()
                    .relative()
                    .size_full()
                    .bg(ui::current_palette(app).sunken_strong)
                    .child(gui::canvas({},
                                       [shapes = std::move(paint.shapes)](gui::Bounds b, gui::Window& w, gui::App& a) {
                                           paint::paint_timeline_canvas({shapes, {}}, b, w, a);
                                       })
                               .absolute()
                               .left(0)
                               .top(0)
                               .size_full())
                    .children(std::move(paint.texts));
            },
            size);
    }

    // The painted texts of the window, in paint order.
    static std::vector<gui::TextPrimitive> labels(const gui::Window& w, gui::Size size) {
        return ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, size});
    }

    Editor editor;
    editor::testing::FakeEditorHost host;
};

struct GraphCase {
    std::string name;
    animation::Param param;
    unsigned dims = 1;
    ValueUnit unit = ValueUnit::Px;
    gui::Size area{400, 300};
    std::vector<std::uint8_t> curve_accents;  // of each curve, in order
    std::size_t points = 133;  // of every curve
    std::size_t markers = 0;
    std::size_t handles = 0;
    std::optional<std::pair<std::string, std::string>> labels;  // top and bottom
    float plot = 254;  // from the top label to the bottom one
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const GraphCase kGraphs[] = {
    {.name = "TrackOf1000PixelsTakes333Samples",
     .param = animation::Animated<double>(4.0),
     .area = {1000, 300},
     .curve_accents = {0},
     .points = 333,
     .labels = {{"5", "3"}}},
    {.name = "TrackOf5PixelsTakes2",
     .param = animation::Animated<double>(4.0),
     .area = {5, 300},
     .curve_accents = {0},
     .points = 2},
    {.name = "TrackOf9000PixelsTakes2000",
     .param = animation::Animated<double>(4.0),
     .area = {9000, 300},
     .curve_accents = {0},
     .points = 2000},
    {.name = "ConstantHalfInPercent",
     .param = animation::Animated<double>(0.5),
     .unit = ValueUnit::Percent,
     .curve_accents = {0},
     .labels = {{"51", "49"}}},
    {.name = "OpacityFromNoneToFull",
     .param = opacity_fade(),
     .unit = ValueUnit::Percent,
     .curve_accents = {0},
     .markers = 2,
     .handles = 2,
     .labels = {{"110", "-10"}}},
    {.name = "SmallNegativeBottomReadsZero",
     .param = keyed({{1, 0}, {3, 4}}),
     .curve_accents = {0},
     .markers = 2,
     .handles = 0,
     .labels = {{"4", "0"}}},
    {.name = "PositionTwoChannels", .param = moving_2d(), .dims = 2, .curve_accents = {0, 5}, .markers = 4},
    {.name = "PositionThreeChannels", .param = moving_3d(), .dims = 3, .curve_accents = {0, 5, 2}, .markers = 6},
    {.name = "ThreeNumbersOnATwoChannelRow", .param = moving_3d(), .dims = 2, .curve_accents = {0, 5}, .markers = 4},
    {.name = "Colour", .param = animation::Animated<animation::Color>(animation::Color{1, 0, 0, 1}), .dims = 4},
    {.name = "Path", .param = animation::Animated<animation::Path>(animation::Path{})},
    {.name = "ShortAreaKeepsA40PixelPlot",
     .param = animation::Animated<double>(4.0),
     .area = {400, 60},
     .curve_accents = {0},
     .labels = {{"5", "3"}},
     .plot = 40},
    {.name = "ChannelWithoutNumbersHasNoCurve",
     .param = animation::Animated<animation::Vec2>(animation::Vec2{1, kNaN}),
     .dims = 2,
     .curve_accents = {0},
     .labels = {{"2", "0"}}},
    {.name = "LargestKeyValue",
     .param = keyed({{1, 0, Interp::Bezier}, {3, 1e9, Interp::Bezier}}),
     .unit = ValueUnit::Percent,
     .curve_accents = {0},
     .markers = 2,
     .handles = 2},
    {.name = "LatestKeyFarOffTheTrack",
     .param = keyed({{1, 0, Interp::Bezier}, {1e7, 1, Interp::Bezier}}),
     .curve_accents = {0},
     .markers = 1,
     .handles = 1},
    {.name = "ConstantsAtTheEndsOfTheNumbers",
     .param = animation::Animated<animation::Vec2>(animation::Vec2{-1.7e308, 1.7e308}),
     .dims = 2,
     .curve_accents = {0, 5}},
};

struct ValueGraphCaseTest : ValueGraphTest, ::testing::WithParamInterface<GraphCase> {};

TEST_P(ValueGraphCaseTest, AddsItsShapes) {
    const GraphCase& c = GetParam();
    area(c.area.width, c.area.height);
    const TimelinePaint paint = graph(c.param, c.dims, c.unit);
    EXPECT_TRUE(all_finite(paint));
    if (c.curve_accents.empty()) {
        EXPECT_TRUE(paint.shapes.empty());
        EXPECT_TRUE(paint.texts.empty());
        return;
    }
    const ui::Palette& palette = ui::current_palette(app);
    ASSERT_FALSE(paint.shapes.empty());
    const auto* background = std::get_if<shape::Rect>(&paint.shapes.front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->origin, (gui::Point{300, 30}));
    EXPECT_EQ(background->size, (gui::Size{c.area.width, c.area.height - 30}));
    EXPECT_EQ(background->color, palette.background);

    const Parts parts = parts_of(paint);
    ASSERT_EQ(parts.curves.size(), c.curve_accents.size());
    for (std::size_t j = 0; j < parts.curves.size(); ++j) {
        EXPECT_EQ(parts.curves[j]->color, ui::accent_color(c.curve_accents[j])) << j;
        EXPECT_EQ(parts.curves[j]->points.size(), c.points) << j;
        EXPECT_FLOAT_EQ(parts.curves[j]->points.front().x, 300) << j;
    }
    EXPECT_EQ(parts.markers.size(), c.markers);
    for (const shape::Polygon* marker : parts.markers) EXPECT_EQ(marker->color, palette.text);
    EXPECT_EQ(parts.handle_lines.size(), c.handles);
    for (const shape::Polyline* line : parts.handle_lines) EXPECT_EQ(line->color, palette.text_secondary);
    ASSERT_EQ(parts.rects.size(), 1 + c.handles);  // the background, then a dot per handle
    for (std::size_t i = 1; i < parts.rects.size(); ++i) {
        EXPECT_EQ(parts.rects[i]->size, (gui::Size{8, 8}));
        EXPECT_EQ(parts.rects[i]->radius, 4);
        EXPECT_EQ(parts.rects[i]->color, palette.text);
    }
    ASSERT_EQ(paint.texts.size(), 2u);

    if (!c.labels) return;
    const gui::Size window{700, 420};
    gui::Window& w = show(c.param, c.dims, c.unit, window);
    const std::vector<gui::TextPrimitive> texts = labels(w, window);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(gui::testing::painted_text(texts[0]), c.labels->first);
    EXPECT_EQ(gui::testing::painted_text(texts[1]), c.labels->second);
    EXPECT_NEAR(texts[0].origin.x, 306, 1);
    EXPECT_NEAR(texts[1].origin.y - texts[0].origin.y, c.plot, 0.01);
    for (const gui::TextPrimitive& t : texts) EXPECT_EQ(t.color, palette.text_muted);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueGraphCaseTest, ::testing::ValuesIn(kGraphs),
                         editor::testing::case_name<GraphCase>);

TEST_F(ValueGraphTest, MarkersAndHandlesSitOnTheCurvesScale) {
    // The fade plots -10 % to 110 % over 254 pixels from y = 38.
    const auto y = [](double opacity) { return static_cast<float>(38 + (110 - opacity * 100) / 120 * 254); };
    const TimelinePaint drawn = graph(opacity_fade(), 1, ValueUnit::Percent);
    const Parts parts = parts_of(drawn);
    ASSERT_EQ(parts.markers.size(), 2u);
    EXPECT_EQ(parts.markers[0]->points, paint::key_marker_points(Interp::Bezier, 400, y(0), 5));
    EXPECT_EQ(parts.markers[1]->points, paint::key_marker_points(Interp::Bezier, 600, y(1), 5));
    // The first key's outgoing handle a third of the way along, then the second key's incoming one.
    ASSERT_EQ(parts.handle_lines.size(), 2u);
    const gui::Point out{static_cast<float>(300 + 100 * (1 + 2.0 / 3.0)), y(0)};
    const gui::Point in{static_cast<float>(300 + 100 * (3 - 2.0 / 3.0)), y(1)};
    EXPECT_EQ(parts.handle_lines[0]->points, (std::vector<gui::Point>{{400, y(0)}, out}));
    EXPECT_EQ(parts.handle_lines[1]->points, (std::vector<gui::Point>{{600, y(1)}, in}));
    ASSERT_EQ(parts.rects.size(), 3u);
    EXPECT_EQ(parts.rects[1]->origin, (gui::Point{out.x - 4, out.y - 4}));
    EXPECT_EQ(parts.rects[2]->origin, (gui::Point{in.x - 4, in.y - 4}));
}

TEST_F(ValueGraphTest, MarkersAndHandlesOffTheTrackAreLeftOut) {
    // The fade's keys at 1 and 3 s, the first one's outgoing handle at 1.67 s and the second
    // one's incoming handle at 2.33 s; the track starts at x = 300.
    struct Case {
        double start;  // seconds at the track's left edge
        float width;
        std::size_t markers, handles;
    };
    const Case cases[] = {
        {0, 400, 2, 2},  // all on the track
        {1.04, 400, 2, 2},  // the first key 4 px left of the track: its marker still shows
        {1.06, 400, 1, 2},  // 6 px: no marker, but its handle reaches into the track
        {1.8, 400, 1, 1},  // the first key and its handle both left of the track
        {3.1, 400, 0, 0},  // both keys and their handles left of it
        {0, 120, 1, 1},  // the first key in, its handle out; the second key and its handle out
        {0, 50, 0, 0},  // everything right of the track
    };
    for (const Case& c : cases) {
        document::current_session(editor.documents)->timeline_start = c.start;
        area(c.width, 300);
        const TimelinePaint drawn = graph(opacity_fade(), 1, ValueUnit::Percent);
        const Parts parts = parts_of(drawn);
        EXPECT_EQ(parts.markers.size(), c.markers) << c.start << " " << c.width;
        EXPECT_EQ(parts.handle_lines.size(), c.handles) << c.start << " " << c.width;
        EXPECT_EQ(parts.rects.size(), 1 + c.handles) << c.start << " " << c.width;
    }
}

TEST_F(ValueGraphTest, FollowsTheLayersStartAndTheScroll) {
    // Layer time 1 s of a layer starting at 2 s, with the timeline scrolled to 1.5 s.
    model::Project project =
        editor::testing::project_with({editor::testing::spanning(editor::testing::solid_layer(1), 0, 10, 2)});
    document::add_document(editor.documents, host,
                           document::new_document_session(std::make_shared<const model::Project>(project)), 255);
    document::current_session(editor.documents)->timeline_zoom = 100;
    document::current_session(editor.documents)->timeline_start = 1.5;
    const TimelinePaint drawn = graph(opacity_fade(), 1, ValueUnit::Percent);
    const Parts parts = parts_of(drawn);
    ASSERT_EQ(parts.markers.size(), 2u);
    EXPECT_FLOAT_EQ(parts.markers[0]->points.front().x, 300 + 150 + 4.5f);  // the round marker starts right of the key
    ASSERT_EQ(parts.curves.size(), 1u);
    EXPECT_FLOAT_EQ(parts.curves[0]->points.front().x, 300);
    EXPECT_FLOAT_EQ(parts.curves[0]->points.back().x, 700);
}

TEST_F(ValueGraphTest, DrawnInTheLightAppearance) {
    ui::set_appearance(gui::AppAppearance::Light, app);
    area(400, 220);
    const animation::Param keys = keyed({{0.5, 0.2}, {1.5, 0.9, Interp::Bezier}, {3, 0.4, Interp::Hold}});
    gui::Window& w = show(keys, 1, ValueUnit::Percent, {700, 220});
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/value_graph.png", 2);
}

}  // namespace
}  // namespace editor::views
