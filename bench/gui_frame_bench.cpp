// A full re-render of a busy window at 1440 by 900: 2000 elements in rows of text, icons
// and buttons, built from the view, laid out, and painted with QPainter into a picture of
// the window's size. The reference paints the same boxes, texts and icons with QPainter
// directly, without a framework (x_qpainter is our time over its time). The goal is under
// 8 ms a frame on one core: run it as `taskset -c 0 build/bench/gui_frame_bench`.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_reference.hpp"
#include "event_driver.hpp"
#include "gui-kit/button.hpp"
#include "gui-kit/icon.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/theme.hpp"
#include "support/paired.hpp"

namespace {

using namespace gui;

// Panel describes the window as a grid of elements, and three benchmarks drive it through a real
// App and Window on the offscreen platform. BM_FullFrame times refresh, draw_now and paint_frame
// together and pairs them with ReferencePainter drawing the list from reference_items.
// BM_PaintOnly draws once and repeats the painting, while BM_BuildAndLayout repeats the drawing
// step and leaves painting out. The positions in reference_items are written out by hand, so a
// change to Panel's sizes, texts or colours needs the same change there.
constexpr int kColumns = 6;
constexpr int kRows = 31;
constexpr float kColumnWidth = 240;
// The grid fills the window: 6 columns of 240 make 1440, and 31 rows of 29 make 899 of the 900
// pixels of height.
constexpr float kRowHeight = 29;
// Used by both sides: served to the framework as icons/clock.svg and passed to ReferencePainter,
// so the two draw the same drawing.
constexpr const char* kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" fill="none" stroke="black" )"
    R"(stroke-width="2">)"
    R"(<circle cx="12" cy="12" r="9"/><path d="M12 7v5l3 3"/></svg>)";

struct Panel {
    AnyElement render(Window&, Context<Panel>& cx) {
        App& app = cx.app();
        Div grid = div()
                       .size_full()
                       .flex_row()
                       .bg(gui_kit::color(app, "background"))
                       .text_color(gui_kit::color(app, "foreground"))
                       .text_size(13)
                       .line_height(18);
        for (int c = 0; c < kColumns; ++c) {
            Div column =
                div().w(kColumnWidth).h_full().flex_col().border_r(1).border_color(gui_kit::color(app, "border"));
            for (int r = 0; r < kRows; ++r) {
                // Numbers the rows through all columns, 0 to 185, so ids built from it do not
                // repeat: column 2, row 5 is 67.
                const int row = c * kRows + r;
                column.child(
                    div()
                        .id(ElementId("row", row))
                        .h(kRowHeight)
                        .flex_shrink_0()
                        .flex_row()
                        .items_center()
                        .gap(4)
                        .px(6)
                        .hover(refine().bg(gui_kit::color(app, "accent.background")))
                        .child(gui_kit::icon("icons/clock.svg"))
                        .child(div().flex_1().min_w(0).truncate().child("Layer " + std::to_string(row)))
                        .child(gui_kit::Button(ElementId("solo", row)).label("S").ghost().style([](Div& d) {
                            d.h(22).px(6);
                        }))
                        .child(gui_kit::Button(ElementId("lock", row)).label("L").ghost().style([](Div& d) {
                            d.h(22).px(6);
                        }))
                        .child(gui_kit::Button(ElementId("fx", row)).label("fx").style([](Div& d) { d.h(22).px(6); }))
                        .child(div()
                                   .w(36)
                                   .text_right()
                                   .text_color(gui_kit::color(app, "muted.foreground"))
                                   .child(std::to_string(row % 100))));
            }
            grid.child(std::move(column));
        }
        return grid;
    }
};

// The same picture, painted directly.
std::vector<testing::ReferenceItem> reference_items() {
    using K = testing::ReferenceItem::Kind;
    // Filled from back to front: the window's background, then for each column its border line and
    // its rows, with a button's box ahead of its text.
    std::vector<testing::ReferenceItem> items;
    items.push_back({K::Box, {{0, 0}, {1440, 900}}, 0xffffffff, {}, 13});
    for (int c = 0; c < kColumns; ++c) {
        const float x = static_cast<float>(c) * kColumnWidth;
        // The border is the column's last pixel; for column 1, which starts at 240, it sits at x =
        // 479. Colours here are fixed numbers, whereas Panel asks the theme.
        items.push_back({K::Box, {{x + kColumnWidth - 1, 0}, {1, 900}}, 0xffe4e4e7, {}, 13});
        for (int r = 0; r < kRows; ++r) {
            const int row = c * kRows + r;
            const float y = static_cast<float>(r) * kRowHeight;
            items.push_back({K::Icon, {{x + 6, y + 6}, {16, 16}}, 0, {}, 13});
            // The label starts after 6 of padding, the 16 wide icon and a gap of 4, which makes
            // 26. Its 90 of width and another gap lead to the first button at 120.
            items.push_back({K::Text, {{x + 26, y}, {90, kRowHeight}}, 0xff09090b, "Layer " + std::to_string(row), 13});
            for (int b = 0; b < 3; ++b) {
                // A step of 26 is a button of 22 and a gap of 4, giving 120, 146 and 172.
                const float bx = x + 120 + static_cast<float>(b) * 26;
                // The 3.5 centres a height of 22 in a row of 29. Only the third button has a
                // visible fill, since S and L are ghost buttons in Panel.
                items.push_back({K::RoundedBox, {{bx, y + 3.5f}, {22, 22}}, b == 2 ? 0xfff4f4f5 : 0x00000000, {}, 13});
                items.push_back({K::Text,
                                 {{bx + 6, y}, {16, kRowHeight}},
                                 0xff09090b,
                                 b == 0   ? "S"
                                 : b == 1 ? "L"
                                          : "fx",
                                 13});
            }
            items.push_back({K::Text, {{x + 200, y}, {36, kRowHeight}}, 0xff71717a, std::to_string(row % 100), 13});
        }
    }
    return items;
}

void BM_FullFrame(benchmark::State& state) {
    // The offscreen platform has to be chosen before make_platform() creates the one the App runs
    // on.
    testing::use_offscreen_platform();
    App app(make_platform());
    gui_kit::init(app);
    // Set before the window opens, so the icon can be found from the first frame on. Other paths
    // give no asset.
    app.set_asset_source([](std::string_view path) -> std::optional<std::string> {
        if (path == "icons/clock.svg") return std::string(kIcon);
        return std::nullopt;
    });
    WindowOptions options;
    options.size = {1440, 900};
    const Entity<Panel> panel = app.new_entity<Panel>([](Context<Panel>&) { return Panel{}; });
    auto handle = app.open_window(options, [&](Window&, App&) { return AnyView(panel); });
    Window& w = *app.window(*handle);
    w.draw_now();
    testing::paint_frame(w);  // the first frame fills the caches
    std::size_t elements = 0;
    const auto records = w.records().size();
    testing::ReferencePainter reference({1440, 900}, kIcon);
    // Built outside the timing, so the reference pays for painting alone, while the framework's
    // side also pays for building and layout.
    const auto items = reference_items();
    bench::run_paired(
        state, "qpainter",
        [&] {
            // A frame has already been drawn, so refresh() has to come first for draw_now() to
            // build the view again.
            w.refresh();
            w.draw_now();
            testing::paint_frame(w);
        },
        [&] { reference.paint(items); });
    // Computed from the grid and not measured: 6 * 31 * 11 + 6 + 1 = 2053, counting 11 a row, the
    // columns and the grid. The 11 has to be adjusted by hand when a row's content changes.
    elements = static_cast<std::size_t>(kColumns * kRows * 11 + kColumns + 1);
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["rows_with_ids"] = static_cast<double>(records);
}
BENCHMARK(BM_FullFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Painting the display list of a frame, again and again.
void BM_PaintOnly(benchmark::State& state) {
    testing::use_offscreen_platform();
    App app(make_platform());
    gui_kit::init(app);
    app.set_asset_source([](std::string_view path) -> std::optional<std::string> {
        if (path == "icons/clock.svg") return std::string(kIcon);
        return std::nullopt;
    });
    WindowOptions options;
    options.size = {1440, 900};
    const Entity<Panel> panel = app.new_entity<Panel>([](Context<Panel>&) { return Panel{}; });
    auto handle = app.open_window(options, [&](Window&, App&) { return AnyView(panel); });
    Window& w = *app.window(*handle);
    w.draw_now();
    // No refresh() or draw_now() in the loop, so each pass paints the same display list, whose
    // length is reported below.
    for (auto _ : state) testing::paint_frame(w);
    state.counters["primitives"] = static_cast<double>(w.rendered_scene().primitives().size());
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The frame without painting: view, elements, layout and the display list.
void BM_BuildAndLayout(benchmark::State& state) {
    testing::use_offscreen_platform();
    App app(make_platform());
    gui_kit::init(app);
    WindowOptions options;
    options.size = {1440, 900};
    const Entity<Panel> panel = app.new_entity<Panel>([](Context<Panel>&) { return Panel{}; });
    auto handle = app.open_window(options, [&](Window&, App&) { return AnyView(panel); });
    Window& w = *app.window(*handle);
    w.draw_now();
    // The same two calls as in BM_FullFrame without paint_frame, so the gap between the two
    // results is roughly the cost of painting.
    for (auto _ : state) {
        w.refresh();
        w.draw_now();
    }
}
BENCHMARK(BM_BuildAndLayout)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
