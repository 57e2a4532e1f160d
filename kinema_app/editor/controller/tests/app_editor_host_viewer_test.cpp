/*
 * Checks what a viewer step sent through EditorHost does to the canvas entity that the editor
 * points at. A parameter row holds one step and the view it must leave. The test body runs that
 * step twice, first with no canvas set and then with one, so a row covers both the case where
 * nothing may change and the effect itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app_host_fixture.hpp"
#include "canvas/gpu_canvas.hpp"

namespace editor::controller {
namespace {

using testing::AppHostTest;

struct ViewerChange {
    std::string name;
    std::function<void(EditorHost&)> change;
    // The row values fill pan_x, pan_y and zoom in that order, and the test does not compare the
    // fourth: {5, -3, 1, 0} is a pan of 5 and -3 at zoom 1.
    canvas::surface::ViewTransform expected;
};

class HostViewerTest : public AppHostTest, public ::testing::WithParamInterface<ViewerChange> {};

TEST_P(HostViewerTest, ChangesTheCanvasAndEndsAWaitingFit) {
    const canvas::surface::CanvasHandle canvas =
        app.new_entity<canvas::surface::GpuCanvas>([](auto&) { return canvas::surface::GpuCanvas{}; });
    // Without a canvas nothing changes and nothing fails.
    run([&](Editor&, EditorHost& h) { GetParam().change(h); });
    EXPECT_TRUE(app.read(*editor).fit_pending);

    editor->value().views.canvas = canvas;
    // Cleared here so that a true redraw below can come only from the step.
    app.update(canvas, [](canvas::surface::GpuCanvas& c, auto&) { c.presentation.redraw = false; });
    run([&](Editor&, EditorHost& h) { GetParam().change(h); });
    const canvas::surface::GpuCanvas& c = app.read(canvas);
    EXPECT_EQ(c.view.zoom, GetParam().expected.zoom);
    EXPECT_EQ(c.view.pan_x, GetParam().expected.pan_x);
    EXPECT_EQ(c.view.pan_y, GetParam().expected.pan_y);
    EXPECT_TRUE(c.presentation.redraw);
    EXPECT_FALSE(app.read(*editor).fit_pending);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HostViewerTest,
    ::testing::Values(ViewerChange{"ZoomBy", [](EditorHost& h) { h.zoom_viewer_by(2, {}); }, {0, 0, 2, 0}},
                      ViewerChange{"ZoomTo", [](EditorHost& h) { h.set_viewer_zoom(0.25, {}); }, {0, 0, 0.25, 0}},
                      ViewerChange{
                          "ZoomToPastTheLimit", [](EditorHost& h) { h.set_viewer_zoom(1000, {}); }, {0, 0, 128, 0}},
                      ViewerChange{"Pan", [](EditorHost& h) { h.pan_viewer_by(5, -3); }, {5, -3, 1, 0}}),
    [](const ::testing::TestParamInfo<ViewerChange>& row) { return row.param.name; });

}  // namespace
}  // namespace editor::controller
