// The timeline panel in a test window: the tick steps and labels, the fit on first use,
// the ruler's cached-frame bars, the row tracks for known view states, the playhead and tick
// labels as painted, presses and the wheel through real events, view states that are not
// numbers, and the panel drawn on the offscreen platform compared with a stored picture
// within two 8-bit levels per channel. KINEMA_UPDATE_GOLDENS=1 writes it anew.

#include "editor/views/timeline_panel.hpp"
#include "editor/commands/timeline_geometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/editor_tick.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/commands/testing/keyed_properties.hpp"
#include "editor/paint/selection_accent.hpp"
#include "editor/views/timeline_ruler.hpp"
#include "editor/views/timeline_tracks.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "model/edit_access.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;
namespace shape = paint::timeline_shape;
using animation::Interp;
using editor::testing::comp;
using editor::testing::keyed;
using editor::testing::keyed_vec3;
using editor::testing::project_of;
using editor::testing::solid_layer;
using editor::testing::spanning;

TEST(TimelineTicks, StepIsTheFirstAtLeastSeventyPixelsApart) {
    struct Case {
        double zoom;
        double step;
    };
    const Case cases[] = {
        {100, 1},     {3000, 0.04}, {2, 60},
        {70, 1},      {69.9, 2},    {140, 0.5},
        {1750, 0.04}, {1, 60},      {std::numeric_limits<double>::quiet_NaN(), 60},
    };
    for (const Case& c : cases) EXPECT_EQ(tick_step(c.zoom), c.step) << c.zoom;
}

TEST(TimelineTicks, LabelsShowFramesOnlyForStepsBelowASecond) {
    struct Case {
        double time, step, fps;
        const char* text;
    };
    const Case cases[] = {
        {61.5, 0.5, 30, "1:01.15"},  {125, 2, 30, "2:05"},    {0, 0.04, 25, "0:00.00"},
        {0.96, 0.04, 25, "0:00.24"}, {3725, 60, 30, "62:05"}, {59.9, 0.1, 10, "0:59.09"},
    };
    for (const Case& c : cases) EXPECT_EQ(tick_label(c.time, c.step, c.fps), c.text) << c.time;
}

TEST(TimelineTicks, WholeSecondsReachedByAddingStepsReadWhole) {
    struct Case {
        double start, step;
        int additions;
        double fps;
        const char* text;
    };
    const Case cases[] = {
        {0, 0.1, 10, 30, "0:01.00"},   {4, 0.1, 10, 30, "0:05.00"},    {0, 0.2, 10, 30, "0:02.00"},
        {0, 0.04, 250, 25, "0:10.00"}, {59, 0.1, 10, 30, "1:00.00"},   {0, 0.1, 15, 30, "0:01.15"},
        {0.99, 0.1, 0, 30, "0:01.00"}, {59.99, 0.1, 0, 30, "1:00.00"},
    };
    for (const Case& c : cases) {
        // As the ruler walks its ticks: from a whole number of steps, a step at a time.
        double t = c.additions > 0 ? std::floor(c.start / c.step) * c.step : c.start;
        for (int i = 0; i < c.additions; ++i) t += c.step;
        EXPECT_EQ(tick_label(t, c.step, c.fps), c.text) << c.start << " + " << c.additions << " * " << c.step;
    }
}

TEST(TimelineCachedFrames, ConsecutiveFramesMakeOneRun) {
    struct Case {
        std::vector<std::uint64_t> frames;
        std::vector<FrameRun> runs;
    };
    const Case cases[] = {
        {{9, 3, 5, 4}, {{3, 5}, {9, 9}}},
        {{}, {}},
        {{0}, {{0, 0}}},
        {{std::numeric_limits<std::uint64_t>::max(), 0},
         {{0, 0}, {std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max()}}},
    };
    for (const Case& c : cases) EXPECT_EQ(frame_runs(c.frames), c.runs) << c.frames.size();
}

// Layers back to front: 1 the whole 10 s; 2 from 1 s to 6 s, its own time starting at 1 s,
// labelled, with position keys at 0 and 2 s and scale keys at 2 and 3 s of its own time; 3
// from 0 to 4 s with opacity keys at 0.5 s (hold) and 1.5 s (even). Markers at 1 and 4 s, the
// work area from 2 to 8 s.
model::Project fixture_project() {
    model::Layer back = solid_layer(1);
    model::Layer moving = spanning(solid_layer(2), 1, 6, 1);
    moving.label = model::LabelColor::Red;
    moving.transform.position.value = keyed_vec3({{0, {0, 0, 0}}, {2, {100, 0, 0}}});
    moving.transform.scale.value = keyed_vec3({{2, {1, 1, 1}, Interp::Bezier}, {3, {2, 2, 1}, Interp::Bezier}});
    model::Layer fading = spanning(solid_layer(3), 0, 4);
    fading.label = model::LabelColor::Aqua;
    fading.transform.opacity.value = keyed({{0.5, 0, Interp::Hold}, {1.5, 1}});
    model::Composition c = comp(1);
    c.layers.push_back(std::move(back));
    c.layers.push_back(std::move(moving));
    c.layers.push_back(std::move(fading));
    c.markers = {model::Marker{1.0, 0, "a"}, model::Marker{4.0, 0, "b"}};
    c.work_area = std::pair{2.0, 8.0};
    return project_of({std::move(c)});
}

class TimelinePanelTest : public gui::testing::GuiTest {
protected:
    TimelinePanelTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(ui::testing::test_icon);
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const Editor& read() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(read().documents); }
    const model::Composition& comp_in_view() { return *document::comp_in_view(read().documents); }

    // Opens `project` at 100 px a second from 0 s, fitted already.
    void open_document(model::Project project) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
            document::DocumentSession& s = *current_session(e);
            s.timeline_zoom = 100;
            s.timeline_fitted = true;
        });
    }
    void view(const std::function<void(document::DocumentSession&)>& set) {
        change([&](Editor& e, EditorHost&) { set(*current_session(e)); });
    }
    // Opens the fixture project with layer 3 unfolded to its animated properties.
    void open_unfolded() {
        open_document(fixture_project());
        view([](document::DocumentSession& s) {
            s.reveal.kind = document::PropertyReveal::Kind::Animated;
            s.unfolded_rows.insert({1, 3});
        });
    }

    // The panel, `panel_width` wide, in a window: 800 px of track in the default size. The
    // second frame is drawn with the bounds the first recorded.
    gui::Window& show_panel(gui::Size size = {1100, 300}) {
        panel_width = size.width;
        gui::Window& w = open(
            [this](gui::Window& win, gui::Context<gui::testing::Sketch>& cx) {
                return gui::div()
                    .w(panel_width)
                    .h_full()
                    .child(render_timeline_panel(cx.app().read(editor), weak, win, cx.app()));
            },
            size);
        frame(w);
        return w;
    }
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }

    std::vector<std::string> painted_texts(gui::Window& w) {
        std::vector<std::string> texts;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {5000, 5000}}))
            texts.push_back(gui::testing::painted_text(t));
        return texts;
    }
    bool painted(gui::Window& w, const std::string& text) {
        const std::vector<std::string> texts = painted_texts(w);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    const ui::Palette& palette() { return ui::current_palette(app); }

    TimelinePaint ruler(gui::Window& w) {
        TimelinePaint out;
        const Editor& e = read();
        paint_ruler(e, session(), comp_in_view(), commands::timeline_track_area(e), playhead_mark(e, session(), w),
                    palette(), w, out);
        return out;
    }
    TimelinePaint tracks() {
        TimelinePaint out;
        const Editor& e = read();
        paint_tracks(e, session(), comp_in_view(), commands::timeline_rows(e), commands::timeline_track_area(e),
                     palette(), out);
        return out;
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
    float panel_width = 1100;
};

template <class S>
std::vector<S> shapes_of(const TimelinePaint& paint) {
    std::vector<S> found;
    for (const paint::TimelineShape& s : paint.shapes)
        if (const S* one = std::get_if<S>(&s)) found.push_back(*one);
    return found;
}

// The rectangles of a height, left to right edges.
std::vector<std::pair<float, float>> spans_of_height(const TimelinePaint& paint, float height) {
    std::vector<std::pair<float, float>> spans;
    for (const shape::Rect& r : shapes_of<shape::Rect>(paint))
        if (r.size.height == height) spans.push_back({r.origin.x, r.origin.x + r.size.width});
    return spans;
}

TEST_F(TimelinePanelTest, FitsTheZoomOnFirstUseAndDrawsTheFitAtOnce) {
    struct Case {
        double duration;
        float panel_width;
        double zoom;  // kept after the canvas was laid out
    };
    const Case cases[] = {
        {10, 1300, 1000 / (10 * 1.02)},
        {0.1, 1300, 1000 / (0.5 * 1.02)},
        {100000, 1300, 2},
        {std::numeric_limits<double>::quiet_NaN(), 1300, 1000 / (0.5 * 1.02)},
        {10, 350, 100 / (10 * 1.02)},  // a track narrower than 100 px fits 100 px
    };
    gui::Window& w = show_panel({1300, 300});
    for (const Case& c : cases) {
        model::Composition shown = comp(1);
        shown.duration = c.duration;
        open_document(project_of({std::move(shown)}));
        view([](document::DocumentSession& s) {
            s.timeline_fitted = false;
            s.timeline_start = 3;
        });
        // As before the canvas's first layout.
        change([](Editor& e, EditorHost&) { e.timeline_bounds.reset(); });
        panel_width = c.panel_width;
        redraw(w);
        // The first frame draws the fit for the default track size, not yet kept.
        EXPECT_DOUBLE_EQ(session().timeline_zoom, fitted_zoom(800, c.duration)) << c.duration;
        EXPECT_EQ(session().timeline_start, 0);
        EXPECT_FALSE(session().timeline_fitted);
        frame(w);
        EXPECT_NEAR(session().timeline_zoom, c.zoom, 1e-9) << c.duration;
        EXPECT_TRUE(session().timeline_fitted);
        EXPECT_EQ(session().timeline_width, std::max(c.panel_width - 300, 100.0f));
        // Kept from now on.
        view([](document::DocumentSession& s) { s.timeline_zoom = 321; });
        redraw(w);
        EXPECT_EQ(session().timeline_zoom, 321);
    }
}

TEST_F(TimelinePanelTest, RulerDrawsTheWorkAreaTicksAndMarkers) {
    open_document(fixture_project());
    gui::Window& w = show_panel();
    const TimelinePaint paint = ruler(w);
    // Work area 2 to 8 s at 100 px a second from 0 s.
    EXPECT_EQ(spans_of_height(paint, 6), (std::vector<std::pair<float, float>>{{500, 1100}}));
    // Ticks every second over the 800 px of track, 0 to 8 s.
    std::vector<float> ticks;
    for (const shape::Rect& r : shapes_of<shape::Rect>(paint))
        if (r.size.height == 10 && r.size.width == 1) ticks.push_back(r.origin.x);
    EXPECT_EQ(ticks, (std::vector<float>{300, 400, 500, 600, 700, 800, 900, 1000, 1100}));
    const std::vector<shape::Polygon> markers = shapes_of<shape::Polygon>(paint);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[1].points, (std::vector<gui::Point>{{695, 2}, {705, 2}, {700, 10}}));
    EXPECT_EQ(markers[1].color, palette().text_secondary);
}

TEST_F(TimelinePanelTest, MarkersWhollyOffTheTrackAreLeftOut) {
    struct Case {
        double start, zoom;
        std::vector<float> tips;  // of the markers drawn, at 1 and 4 s
    };
    const Case cases[] = {
        {0, 100, {400, 700}},  // both on the track
        {1.0390625, 100, {296.09375, 596.09375}},  // the triangle still reaches the track
        {1.0625, 100, {593.75}},  // the 1 s marker ends a pixel left of it
        {0, 200, {500, 1100}},  // the 4 s marker at the track's right edge
        {0, 201.5, {501.5}},  // the 4 s marker starts a pixel right of the track
    };
    open_document(fixture_project());
    gui::Window& w = show_panel();
    for (const Case& c : cases) {
        view([&](document::DocumentSession& s) {
            s.timeline_start = c.start;
            s.timeline_zoom = c.zoom;
        });
        std::vector<float> tips;
        for (const shape::Polygon& marker : shapes_of<shape::Polygon>(ruler(w))) tips.push_back(marker.points[2].x);
        EXPECT_EQ(tips, c.tips) << c.start << " " << c.zoom;
    }
}

TEST_F(TimelinePanelTest, CachedFramesOfWhatTheViewerShowsDrawOneBarPerRun) {
    model::Project project = fixture_project();
    model::mut(project.comps, 0).rate = {10, 1};
    open_document(std::move(project));
    gui::Window& w = show_panel();
    change([](Editor& e, EditorHost& host) {
        document::PreviewFrameKey key = *commands::viewer_key(e, host);
        for (const std::uint64_t frame : {9, 3, 5, 4}) {
            key.frame = frame;
            e.preview_cache.map[key] = {};
        }
        // Other revisions, sizes and regions are not what the viewer shows.
        document::PreviewFrameKey other = key;
        other.frame = 20;
        other.content_revision += 1;
        e.preview_cache.map[other] = {};
        other = key;
        other.frame = 21;
        other.quality = key.quality == 1 ? 2 : 1;
        e.preview_cache.map[other] = {};
        other = key;
        other.frame = 22;
        other.region = std::array<std::int64_t, 4>{0, 0, 10, 10};
        e.preview_cache.map[other] = {};
    });
    const TimelinePaint paint = ruler(w);
    EXPECT_EQ(spans_of_height(paint, 2), (std::vector<std::pair<float, float>>{{330, 360}, {390, 400}}));

    // While a region is set only the frames drawn for it count.
    change([](Editor& e, EditorHost&) { e.region = render::FrameRect{0, 0, 10, 10}; });
    EXPECT_EQ(spans_of_height(ruler(w), 2), (std::vector<std::pair<float, float>>{{520, 530}}));
}

TEST_F(TimelinePanelTest, TracksOfLayerAndPropertyRows) {
    open_unfolded();
    view([](document::DocumentSession& s) {
        s.selection.layers = {2};
        s.selection.keys = {{"/transform/opacity", 3, 1.5}};
    });
    gui::Window& w = show_panel();
    (void)w;
    // Rows: layer 3 at 30, its opacity at 66, layer 2 at 94, layer 1 at 130.
    const TimelinePaint paint = tracks();
    const std::vector<shape::Rect> rects = shapes_of<shape::Rect>(paint);

    // The selected layer's row highlight, then its bar in its label colour.
    const auto highlight = std::find_if(rects.begin(), rects.end(),
                                        [&](const shape::Rect& r) { return r.color == palette().primary_tint; });
    ASSERT_NE(highlight, rects.end());
    EXPECT_EQ(highlight->origin, (gui::Point{300, 94}));
    EXPECT_EQ(highlight->size, (gui::Size{800, 36}));
    gui::Hsla red = gui::rgb(0x4b4be9);
    const auto bar_of = [&](float top, float height) {
        return std::find_if(rects.begin(), rects.end(),
                            [&](const shape::Rect& r) { return r.origin.y == top && r.size.height == height; });
    };
    const auto moving_fill = bar_of(100, 24), moving_top = bar_of(100, 3);
    ASSERT_NE(moving_fill, rects.end());
    ASSERT_NE(moving_top, rects.end());
    EXPECT_EQ(moving_fill->origin.x, 400);
    EXPECT_EQ(moving_fill->size.width, 500);
    red.a = 0.24f;
    EXPECT_EQ(moving_fill->color, red);
    red.a = 1;
    EXPECT_EQ(moving_top->color, red);
    // Layer 1 has no label: the muted text colour.
    ASSERT_NE(bar_of(136, 3), rects.end());
    EXPECT_EQ(bar_of(136, 3)->color, palette().text_muted);

    // The folded layer 2 marks its transform keys once per time, at composition time:
    // position 0 and 2 s and scale 2 and 3 s of its own time, which starts at 1 s.
    std::vector<float> summary;
    std::vector<float> keys;
    std::vector<gui::Hsla> key_colours;
    for (const shape::Polygon& p : shapes_of<shape::Polygon>(paint)) {
        const float cx = (p.points[0].x + p.points[2].x) / 2;
        if (p.points.size() == 4 && p.points[0].y == 94 + 18 - 3.5f) summary.push_back(cx);
        if (p.points.size() == 4 && p.points[0].y < 66 + 14 && p.points[2].y > 66 + 14) {
            keys.push_back(cx);
            key_colours.push_back(p.color);
        }
    }
    EXPECT_EQ(summary, (std::vector<float>{400, 600, 700}));
    // The opacity keys: a hold square at 0.5 s and a diamond at 1.5 s, the selected one in
    // the accent, joined by the span line.
    EXPECT_EQ(keys, (std::vector<float>{350, 450}));
    EXPECT_EQ(key_colours,
              (std::vector<gui::Hsla>{palette().text, paint::selection_accent(gui_kit::ThemeMode::Light)}));
    ASSERT_NE(bar_of(66 + 13, 2), rects.end());
    EXPECT_EQ(bar_of(66 + 13, 2)->origin.x, 350);
    EXPECT_EQ(bar_of(66 + 13, 2)->size.width, 100);
}

TEST_F(TimelinePanelTest, KeysOffTheTrackAndRowsOffThePanelAreLeftOut) {
    struct Case {
        double start;  // seconds at the track's left edge
        float vscroll;
        std::size_t opacity_keys;
        bool layer_three_bar;
        std::size_t summary_keys;  // of the folded layer 2, at 1, 3 and 4 s
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0, 0, 2, true, 3},
        {0.58, 0, 1, true, 3},  // the key at 0.5 s lies 8 px left of the track
        {0.55, 0, 2, true, 3},  // 5 px: still drawn
        {0, 36 + 28 + 1, 0, false, 3},  // layer 3 and its opacity row scrolled under the ruler
        {0, 36 + 27, 2, false, 3},  // a pixel of the opacity row still shows
        {0, nan, 2, true, 3},  // a scroll that is not a number counts as none
        {3.5, 0, 0, true, 1},  // only 4 s on the track
        {-5.5, 0, 2, true, 1},  // only 1 s on the track, 3 s lies 50 px right of it
    };
    open_unfolded();
    show_panel();
    for (const Case& c : cases) {
        view([&](document::DocumentSession& s) {
            s.timeline_start = c.start;
            s.timeline_scroll = c.vscroll;
        });
        const TimelinePaint paint = tracks();
        const float shift = std::isnan(c.vscroll) ? 0 : c.vscroll;
        const float opacity_top = 66 - shift, layer_two_top = 94 - shift;
        std::size_t keys = 0, summary = 0;
        for (const shape::Polygon& p : shapes_of<shape::Polygon>(paint)) {
            keys += p.points.size() == 4 && p.points[0].y < opacity_top + 14 && p.points[2].y > opacity_top + 14;
            summary += p.points.size() == 4 && p.points[0].y == layer_two_top + 18 - 3.5f;
        }
        EXPECT_EQ(keys, c.opacity_keys) << c.start << " " << c.vscroll;
        EXPECT_EQ(summary, c.summary_keys) << c.start << " " << c.vscroll;
        const float layer_three_top = 30 - shift;
        const std::vector<shape::Rect> rects = shapes_of<shape::Rect>(paint);
        EXPECT_EQ(std::any_of(rects.begin(), rects.end(),
                              [&](const shape::Rect& r) { return r.origin.y == layer_three_top + 6; }),
                  c.layer_three_bar)
            << c.start << " " << c.vscroll;
    }
}

TEST_F(TimelinePanelTest, EverySelectedLayerRowIsHighlighted) {
    open_document(fixture_project());
    view([](document::DocumentSession& s) { s.selection.layers = {3, 1}; });
    show_panel();
    // Rows: layer 3 at 30, layer 2 at 66, layer 1 at 102.
    std::vector<float> tops;
    for (const shape::Rect& r : shapes_of<shape::Rect>(tracks()))
        if (r.color == palette().primary_tint) tops.push_back(r.origin.y);
    EXPECT_EQ(tops, (std::vector<float>{30, 102}));
}

TEST_F(TimelinePanelTest, ARowScrolledHalfUnderTheRulerLeavesTheRulerAndHeaderWhole) {
    open_document(fixture_project());
    view([](document::DocumentSession& s) { s.selection.layers = {3}; });
    gui::Window& w = show_panel();
    redraw(w);
    // Blank places of the ruler and of the column's header.
    const std::uint32_t ruler = w.render_image().pixel(370, 15), header = w.render_image().pixel(200, 15);
    // The selected top row now spans 12 to 48 px, half under them.
    view([](document::DocumentSession& s) { s.timeline_scroll = 18; });
    redraw(w);
    EXPECT_EQ(w.render_image().pixel(370, 15), ruler);
    EXPECT_EQ(w.render_image().pixel(200, 15), header);
    EXPECT_NE(w.render_image().pixel(370, 40), ruler);
}

TEST_F(TimelinePanelTest, GraphModeWithAFocusedPropertyKeepsOnlyTheLayerBars) {
    open_unfolded();
    show_panel();
    const std::size_t drawn = tracks().shapes.size();
    change([](Editor& e, EditorHost&) { e.show_graph = true; });
    EXPECT_EQ(tracks().shapes.size(), drawn) << "without a focused property the rows draw as usual";
    change([](Editor& e, EditorHost&) { e.graph_property = GraphProperty{3, "/transform/opacity"}; });
    const TimelinePaint paint = tracks();
    EXPECT_TRUE(shapes_of<shape::Polygon>(paint).empty());
    EXPECT_EQ(shapes_of<shape::Rect>(paint).size(), 6u) << "three layers' bars, two rectangles each";
}

TEST_F(TimelinePanelTest, PlayheadShowsItsTimecodeAndTickLabelsKeepClearOfIt) {
    model::Project project = fixture_project();
    model::mut(project.comps, 0).rate = {25, 1};
    model::mut(project.comps, 0).duration = 4000;
    open_document(std::move(project));
    view([](document::DocumentSession& s) {
        s.playhead = 3725.5;
        s.timeline_start = 3723;
    });
    gui::Window& w = show_panel();
    EXPECT_TRUE(painted(w, "01:02:05:12"));
    const PlayheadMark mark = playhead_mark(read(), session(), w);
    EXPECT_EQ(mark.x, 550);
    const std::vector<std::string> texts = painted_texts(w);
    // Ticks each second from 3723 s; the label of 3725 s at 504 px runs into the pill around
    // 550 px, and that of 3731 s at 1104 px would end past the track.
    for (const char* shown : {"62:03", "62:04", "62:06", "62:07", "62:08", "62:09", "62:10"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    for (const char* hidden : {"62:05", "62:11"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), hidden), texts.end()) << hidden;

    // A playhead left of the track shows no pill and hides no label.
    view([](document::DocumentSession& s) { s.timeline_start = 3725.6; });
    redraw(w);
    EXPECT_FALSE(painted(w, "01:02:05:12"));
    EXPECT_TRUE(painted(w, "62:05"));
}

TEST_F(TimelinePanelTest, EmptyRowsShowTheHint) {
    model::Layer shy = solid_layer(1);
    shy.shy = true;
    open_document(editor::testing::project_with({shy}));
    gui::Window& w = show_panel();
    const std::string hint = "No layers yet. Add text, a shape or a file to start.";
    EXPECT_FALSE(painted(w, hint));
    view([](document::DocumentSession& s) { s.hide_shy = true; });
    redraw(w);
    EXPECT_TRUE(painted(w, hint));
}

TEST_F(TimelinePanelTest, WithoutADocumentOrCompositionThePanelIsEmpty) {
    open_document(fixture_project());
    gui::Window& w = show_panel();
    EXPECT_NE(w.find("timeline"), nullptr);
    view([](document::DocumentSession& s) { s.comp_in_view = 99; });
    redraw(w);
    EXPECT_EQ(w.find("timeline"), nullptr);
    change([](Editor& e, EditorHost&) { e.documents.current.reset(); });
    redraw(w);
    EXPECT_EQ(w.find("timeline"), nullptr);
}

TEST_F(TimelinePanelTest, PressOnTheRulerMovesThePlayheadAndScrubs) {
    open_document(fixture_project());
    gui::Window& w = show_panel();
    drive::mouse_down(w, {300 + 250, 10});
    EXPECT_DOUBLE_EQ(session().playhead, 2.5);
    drive::mouse_move(w, {300 + 400, 12}, true);
    drive::mouse_up(w, {300 + 400, 12});
    EXPECT_DOUBLE_EQ(session().playhead, 4.0);
    EXPECT_FALSE(read().drag.has_value());
}

TEST_F(TimelinePanelTest, WheelScrollsTheRowsAndTheTime) {
    open_document(fixture_project());
    view([](document::DocumentSession& s) { s.timeline_start = 2; });
    gui::Window& w = show_panel();
    // Three layer rows, 108 px: the rows scroll at most to 68 px.
    drive::scroll(w, {600, 100}, {0, -48});
    EXPECT_EQ(session().timeline_scroll, 48);
    drive::scroll(w, {600, 100}, {0, -48});
    EXPECT_EQ(session().timeline_scroll, 68);
    drive::scroll(w, {600, 100}, {50, 0});
    EXPECT_DOUBLE_EQ(session().timeline_start, 1.5);
}

TEST_F(TimelinePanelTest, ViewStatesThatAreNotNumbersStillBuild) {
    struct Case {
        double start, zoom;
        float vscroll;
    };
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1e300, 120, 0}, {kNaN, 120, 0}, {0, kNaN, 0}, {0, kInf, 0}, {0, 1e-300, 0}, {-kInf, 120, 1e30f},
    };
    open_document(fixture_project());
    gui::Window& w = show_panel();
    for (const Case& c : cases) {
        view([&](document::DocumentSession& s) {
            s.timeline_start = c.start;
            s.timeline_zoom = c.zoom;
            s.timeline_scroll = c.vscroll;
            s.playhead = c.start;
        });
        redraw(w);
        EXPECT_NE(w.find("timeline"), nullptr) << c.start << " " << c.zoom;
    }
}

TEST_F(TimelinePanelTest, DrawsThePanelInLight) {
    open_unfolded();
    view([](document::DocumentSession& s) {
        s.selection.layers = {2};
        s.selection.keys = {{"/transform/opacity", 3, 1.5}};
        s.playhead = 3;
    });
    gui::Window& w = show_panel({1100, 240});
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/timeline_panel_light.png", 2);
}

}  // namespace
}  // namespace editor::views
