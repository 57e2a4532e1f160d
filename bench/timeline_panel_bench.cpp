// The timeline panel's list of one frame for a composition of 50 layers, 10 of them unfolded
// with every property revealed: the rows, the ruler and every row's track built into shapes
// and texts as the panel builds them, in a window of 1440 by 400 (the texts are measured in
// it). Rows below the panel draw nothing but are still listed, so the rows' reading of the
// unfolded layers' properties weighs in. It is timed against a bare loop that fills a list
// with as many rectangles (x_bare_fill is our time over its time); the counter "shapes" is
// the list's length.
// Run as `taskset -c 0 ...` for one core.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/views/timeline_panel.hpp"
#include "event_driver.hpp"
#include "gui/element/div.hpp"
#include "support/big_project.hpp"
#include "support/paired.hpp"
#include "ui/palette.hpp"

namespace {

using namespace editor::views;

constexpr std::size_t kLayers = 50;
constexpr std::uint64_t kUnfolded = 10;

struct Sketch {
    gui::AnyElement render(gui::Window&, gui::Context<Sketch>&) { return gui::div(); }
};

TimelinePaint panel_list(const editor::Editor& editor, gui::Window& window, gui::App& app) {
    const document::DocumentSession& session = *document::current_session(editor.documents);
    const model::Composition& comp = *document::comp_in_view(editor.documents);
    return paint_timeline(editor, session, comp, editor::commands::timeline_rows(editor),
                          editor::commands::timeline_track_area(editor), window, app);
}

void BM_TimelinePanelList(benchmark::State& state) {
    gui::testing::use_offscreen_platform();
    gui::App app(gui::make_platform());
    gui::WindowOptions options;
    options.size = {1440, 400};
    const gui::Entity<Sketch> view = app.new_entity<Sketch>([](gui::Context<Sketch>&) { return Sketch{}; });
    gui::Window& window =
        *app.window(*app.open_window(options, [view](gui::Window&, gui::App&) { return gui::AnyView(view); }));

    editor::Editor editor;
    editor::testing::FakeEditorHost host;
    host.editor = &editor;
    document::add_document(
        editor.documents, host,
        document::new_document_session(std::make_shared<const model::Project>(bench::big_project(kLayers).project)),
        255);
    document::DocumentSession& session = *editor::current_session(editor);
    for (std::uint64_t layer = 1; layer <= kUnfolded; ++layer) session.unfolded_rows.insert({1, layer});
    session.timeline_zoom = 100;
    session.timeline_fitted = true;
    session.playhead = 2;
    editor.timeline_bounds = gui::Bounds{{0, 0}, {1440, 400}};
    const ui::Palette& palette = ui::current_palette(app);

    std::size_t shapes = 0;
    bench::run_paired(
        state, "bare_fill",
        [&] {
            TimelinePaint list = panel_list(editor, window, app);
            shapes = list.shapes.size();
            benchmark::DoNotOptimize(list);
        },
        [&] {
            std::vector<editor::paint::TimelineShape> list;
            for (std::size_t i = 0; i < shapes; ++i) {
                const float x = static_cast<float>(i);
                list.push_back(editor::paint::timeline_shape::Rect{{x, 30}, {10, 24}, palette.text, 2});
            }
            benchmark::DoNotOptimize(list);
        });
    state.counters["shapes"] = static_cast<double>(shapes);
}
BENCHMARK(BM_TimelinePanelList)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
