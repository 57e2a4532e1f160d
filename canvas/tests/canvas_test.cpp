// The canvas entity: its operations, the prepare step on the CPU path, the caret and the
// element that shows its frames.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "canvas/canvas_element.hpp"
#include "canvas/canvas_start.hpp"
#include "fake_viewer_source.hpp"
#include "gui/element/div.hpp"
#include "gui/scene/scene.hpp"
#include "gui_fixture.hpp"

namespace canvas::surface {
namespace {

using testing::FakeViewerSource;

// Holds an error instead of a device, so every canvas built by the fixture has an Unavailable
// presenter and is drawn by the CPU.
const gpu::DeviceResult kNoDevice = tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}});
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();

class CanvasTest : public gui::testing::GuiTest {
protected:
    // The canvas is built from `source`, and members are initialised in the order they are
    // declared, not in the order of this list. `source` must therefore stay declared above
    // `canvas`, or the canvas would be given an unconstructed pointer.
    CanvasTest() : canvas(start_canvas(app, kNoDevice, source)) {}

    GpuCanvas& state() { return canvas.value(); }
    // Redraw cleared, as after a drawn frame.
    void drawn() { state().presentation.redraw = false; }

    std::shared_ptr<FakeViewerSource> source = std::make_shared<FakeViewerSource>();
    CanvasHandle canvas;
};

TEST_F(CanvasTest, StartsWithTheInitialView) {
    const GpuCanvas& c = state();
    EXPECT_EQ(c.view.pan_x, 0);
    EXPECT_EQ(c.view.zoom, 1);
    EXPECT_EQ(c.viewport_width, 1);
    EXPECT_EQ(c.scale_factor, 1);
    EXPECT_TRUE(c.presentation.redraw);
    EXPECT_FALSE(c.bounds->has_bounds);
    EXPECT_EQ(c.presentation.presenter.state(), Presenter::State::Unavailable);
    EXPECT_EQ(c.presentation.presenter.reason(), "the GPU is turned off (CANVAS_GPU=off)");
}

TEST_F(CanvasTest, ZoomStepsStopAtTheLimits) {
    state().view.zoom = 100;
    // One step multiplies by 1.25: 100 becomes 125, then 156.25 is cut to the upper limit of 128,
    // where a further step stays. Each step still sets redraw, even the last, which changes
    // nothing.
    const double expected[] = {125, 128, 128};
    for (const double z : expected) {
        drawn();
        canvas_zoom_in(app, canvas, {});
        EXPECT_EQ(state().view.zoom, z);
        EXPECT_TRUE(state().presentation.redraw);
    }
    // Just above the lower limit, so one step out would pass it and lands on exactly 0.01.
    state().view.zoom = 0.011;
    canvas_zoom_out(app, canvas, {});
    EXPECT_EQ(state().view.zoom, 0.01);
    canvas_zoom_out(app, canvas, {});
    EXPECT_EQ(state().view.zoom, 0.01);
    // The factor applies to the current zoom: 0.01 times 300 is 3. canvas_set_zoom below takes an
    // absolute zoom instead, held to the same upper limit.
    canvas_zoom_by(app, canvas, 300, {});
    EXPECT_EQ(state().view.zoom, 3);
    canvas_zoom_actual(app, canvas, {50, 50});
    EXPECT_EQ(state().view.zoom, 1);
    canvas_set_zoom(app, canvas, 500, {});
    EXPECT_EQ(state().view.zoom, 128);
    canvas_set_zoom(app, canvas, 0.5, {});
    EXPECT_EQ(state().view.zoom, 0.5);
}

TEST_F(CanvasTest, ZoomInKeepsTheAnchoredPoint) {
    state().view = {10, 20, 2, 0.7};
    // Finds the content point that lies under (300, 200) before the zoom. Mapping it forward
    // through the new view must give (300, 200) again, within rounding.
    const ViewPoint under = invert_view_point(state().view, 300, 200);
    canvas_zoom_in(app, canvas, {300, 200});
    const ViewPoint v = forward_view_point(state().view, under.x, under.y);
    EXPECT_NEAR(v.x, 300, 1e-9);
    EXPECT_NEAR(v.y, 200, 1e-9);
}

TEST_F(CanvasTest, PanByIgnoresNonFiniteDeltasButStillRedraws) {
    canvas_pan_by(app, canvas, 5, -3);
    EXPECT_EQ(state().view.pan_x, 5);
    EXPECT_EQ(state().view.pan_y, -3);
    drawn();
    // Only the x delta is NaN, yet the finite y delta is dropped with it: pan_y stays at -3 and
    // does not become -2.
    canvas_pan_by(app, canvas, kNan, 1);
    EXPECT_EQ(state().view.pan_x, 5);
    EXPECT_EQ(state().view.pan_y, -3);
    EXPECT_TRUE(state().presentation.redraw);
}

TEST_F(CanvasTest, FitUsesTheViewport) {
    state().viewport_width = 1000;
    state().viewport_height = 600;
    canvas_fit_rect(app, canvas, 0, 0, 1920, 1080);
    // The width decides: 0.4958333 is 952 / 1920, so the rectangle is fitted into 48 less than the
    // viewport's 1000. The pan then puts the rectangle's middle, x = 960, at the viewport's
    // middle, 500.
    EXPECT_NEAR(state().view.zoom, 0.4958333, 1e-7);
    EXPECT_NEAR(state().view.pan_x, 500 - state().view.zoom * 960, 1e-9);
}

TEST_F(CanvasTest, ColoursFollowTheAppearanceAndLiveTheSource) {
    // The first flag goes to `checker` and the second picks the dark or the light pair of check
    // colours. The pair is set even when the checker is off.
    canvas_set_colours(app, canvas, {0.1f, 0.2f, 0.3f}, false, true);
    EXPECT_EQ(source->colours.canvas, (Rgb{0.1f, 0.2f, 0.3f}));
    EXPECT_FALSE(source->colours.checker);
    EXPECT_EQ(source->colours.check_a, (Rgb{0.23f, 0.23f, 0.25f}));
    EXPECT_EQ(source->colours.check_b, (Rgb{0.17f, 0.17f, 0.19f}));
    canvas_set_colours(app, canvas, {0.1f, 0.2f, 0.3f}, true, false);
    EXPECT_EQ(source->colours.check_a, (Rgb{1, 1, 1}));
    EXPECT_EQ(source->colours.check_b, (Rgb{0.9f, 0.9f, 0.92f}));

    canvas_start_live(app, canvas);
    EXPECT_TRUE(source->live());
    canvas_stop_live(app, canvas);
    EXPECT_FALSE(source->live());
    drawn();
    // Notifying leaves the redraw flag alone; only canvas_redraw makes the next prepare draw a new
    // picture.
    canvas_notify(app, canvas);
    EXPECT_FALSE(state().presentation.redraw);
    canvas_redraw(app, canvas);
    EXPECT_TRUE(state().presentation.redraw);
}

struct Prepared {
    CanvasFrame frame;
    int requests = 0;
};

Prepared prepare(GpuCanvas& c, float scale = 1) {
    Prepared p;
    // The callback holds a reference to the local `p`, so it counts the requests made during this
    // call and must not be kept beyond it.
    p.frame = prepare_canvas_frame(c, WindowFrame{scale, [&p] { ++p.requests; }});
    return p;
}

// Does by hand what the element's layout does: fills the cell that the canvas shares with its
// frames. The origin is not zero, so a result that wrongly mixed it in would show.
void lay_out(GpuCanvas& c, float width, float height) {
    c.bounds->has_bounds = true;
    c.bounds->bounds = {{5, 7}, {width, height}};
}

TEST_F(CanvasTest, WithoutBoundsThereIsNothingToShow) {
    const Prepared p = prepare(state());
    EXPECT_EQ(p.frame.kind, CanvasFrame::Kind::Nothing);
    // Even an empty frame carries the canvas's own cell. The element needs it to record its
    // bounds, without which no later frame could show anything.
    EXPECT_EQ(p.frame.bounds, state().bounds);
    EXPECT_EQ(source->cpu_draws, 0);
}

TEST_F(CanvasTest, WithoutADeviceTheCpuDrawsOnlyWhenAsked) {
    lay_out(state(), 800, 600);
    const Prepared first = prepare(state(), 2);
    ASSERT_EQ(first.frame.kind, CanvasFrame::Kind::Image);
    ASSERT_TRUE(first.frame.image);
    // The picture is in device pixels: 800 by 600 at a window scale of 2 gives 1600 by 1200.
    EXPECT_EQ(first.frame.image->width, 1600u);
    EXPECT_EQ(first.frame.image->height, 1200u);
    EXPECT_EQ(source->last_view.scale, 2);
    EXPECT_EQ(source->cpu_draws, 1);
    EXPECT_FALSE(state().presentation.redraw);

    const Prepared again = prepare(state(), 2);
    EXPECT_EQ(source->cpu_draws, 1);
    // Compares the pointers: an unchanged canvas hands out the very picture it drew before.
    EXPECT_EQ(again.frame.image, first.frame.image);
    EXPECT_EQ(again.requests, 0);

    canvas_pan_by(app, canvas, 1, 1);
    prepare(state(), 2);
    EXPECT_EQ(source->cpu_draws, 2);
    EXPECT_EQ(source->last_view.pan_x, state().view.pan_x);

    // Playing: a picture every frame, and another frame asked for.
    source->set_live(true);
    const Prepared live = prepare(state(), 2);
    EXPECT_EQ(source->cpu_draws, 3);
    EXPECT_EQ(live.requests, 1);
}

TEST_F(CanvasTest, TheViewStaysCentredWhileTheElementGrows) {
    lay_out(state(), 800, 600);
    prepare(state());
    const double pan_x = state().view.pan_x, pan_y = state().view.pan_y;
    // The viewport starts at 1, so the first layout counts as growth from 1 to 800 and moves the
    // pan by half of that, 399.5.
    EXPECT_EQ(pan_x, (800 - 1) / 2.0);
    lay_out(state(), 1000, 600);
    prepare(state());
    // Growing by 200 in width moves the pan by 100, which keeps the same content in the middle.
    // The height is unchanged, so pan_y is too.
    EXPECT_EQ(state().view.pan_x, pan_x + 100);
    EXPECT_EQ(state().view.pan_y, pan_y);
    EXPECT_EQ(state().viewport_width, 1000);
}

TEST_F(CanvasTest, ATinyElementFloorsTheViewportAndRedrawsEveryTime) {
    lay_out(state(), 0.3f, 0.3f);
    // Nothing asks for a redraw between the calls and the source is not live, yet cpu_draws rises
    // with each one.
    for (int i = 1; i <= 3; ++i) {
        const Prepared p = prepare(state());
        EXPECT_EQ(state().viewport_width, 1);
        EXPECT_EQ(state().viewport_height, 1);
        ASSERT_TRUE(p.frame.image);
        EXPECT_EQ(p.frame.image->width, 1u);
        EXPECT_EQ(p.frame.image->height, 1u);
        EXPECT_EQ(source->cpu_draws, i);
    }
}

TEST_F(CanvasTest, ABrokenLayoutKeepsTheLastViewport) {
    lay_out(state(), 800, 600);
    prepare(state());
    const double pan_x = state().view.pan_x;
    // A NaN or infinite width must not reach the viewport or the pan, because the next resize is
    // worked out from both.
    for (const float bad : {kNanF, std::numeric_limits<float>::infinity()}) {
        lay_out(state(), bad, 600);
        prepare(state());
        EXPECT_EQ(state().viewport_width, 800) << bad;
        EXPECT_EQ(state().view.pan_x, pan_x) << bad;
    }
}

// A canvas bigger than the largest CPU picture is drawn smaller, in its proportions, and
// shown scaled over its bounds.
TEST_F(CanvasTest, AHugeCanvasIsDrawnWithinTheLargestCpuPicture) {
    lay_out(state(), 8000, 8000);
    const Prepared p = prepare(state());
    ASSERT_TRUE(p.frame.image);
    EXPECT_EQ(p.frame.image->width, 4096u);
    EXPECT_EQ(p.frame.image->height, 4096u);
    // The view's scale shrinks with the picture, 4096 / 8000 = 0.512, so the whole content still
    // fits in it.
    EXPECT_NEAR(source->last_view.scale, 4096.0 / 8000, 1e-12);
}

TEST_F(CanvasTest, ABadWindowScaleIsStoredAsOne) {
    lay_out(state(), 100, 50);
    // 1e-40f is positive but below the smallest normal float, so a plain test for more than zero
    // would let it through. The stored scale is set to 3 before each call to prove that 1 is
    // really written.
    for (const float scale : {0.0f, -2.0f, 1e-40f, std::numeric_limits<float>::infinity()}) {
        state().scale_factor = 3;
        prepare(state(), scale);
        EXPECT_EQ(state().scale_factor, 1) << scale;
    }
    // The device size uses the window's own scale: nothing to draw at NaN or 0.
    EXPECT_EQ(prepare(state(), std::numeric_limits<float>::quiet_NaN()).frame.kind, CanvasFrame::Kind::Nothing);
    EXPECT_EQ(prepare(state(), 0).frame.kind, CanvasFrame::Kind::Nothing);
    EXPECT_EQ(prepare(state(), 1.5f).frame.image->width, 150u);
}

TEST_F(CanvasTest, TheCaretIsPlacedThroughTheView) {
    // With zoom 2 and pan (10, 20), the point (5, 5) maps to (20, 30), and the origin (100, 50)
    // moves it to (120, 80). The origin comes from the argument, not from the bounds' own (5, 7).
    // The height is 0.1 times 2.
    const CaretPoints caret{{5, 5}, {5, 5.1}};
    EXPECT_FALSE(canvas_caret_rect(state(), caret, {100, 50}));  // not laid out yet
    lay_out(state(), 800, 600);
    state().view = {10, 20, 2, 0};
    EXPECT_FALSE(canvas_caret_rect(state(), std::nullopt, {100, 50}));
    const std::optional<gui::Bounds> r = canvas_caret_rect(state(), caret, {100, 50});
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (gui::Bounds{{120, 80}, {1, 1}}));  // 0.2 high, raised to 1
    const std::optional<gui::Bounds> tall = canvas_caret_rect(state(), CaretPoints{{5, 5}, {5, 15}}, {0, 0});
    ASSERT_TRUE(tall);
    // The caret is 10 high in content and the zoom is 2, which is above the minimum of 1.
    EXPECT_FLOAT_EQ(tall->size.height, 20);
}

TEST_F(CanvasTest, TheElementFillsTheBoundsCellAndPaintsTheFrame) {
    auto picture = std::make_shared<const gui::BgraImage>(gui::BgraImage{2, 2, std::vector<std::uint8_t>(16, 255)});
    // A second handle on the canvas's cell, so the bounds that layout writes can be read here
    // after the window has drawn.
    std::shared_ptr<BoundsCell> cell = state().bounds;
    gui::Window& w = open([&](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
        return gui::div().size_full().p(10).child(
            canvas_element(CanvasFrame{CanvasFrame::Kind::Image, picture, cell}).size_full());
    });
    ASSERT_TRUE(cell->has_bounds);
    // The window is 400 by 300, and the padding takes 10 from each side.
    EXPECT_EQ(cell->bounds, (gui::Bounds{{10, 10}, {380, 280}}));
    // Without this flag a scene with no image at all would pass, since the checks in the loop
    // would never run.
    bool painted = false;
    for (const gui::Primitive& p : w.rendered_scene().primitives()) {
        if (const auto* image = std::get_if<gui::ImagePrimitive>(&p)) {
            EXPECT_EQ(image->bounds, cell->bounds);
            EXPECT_EQ(image->image, picture);
            painted = true;
        }
    }
    EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace canvas::surface

namespace canvas::surface {
namespace {

// The painted image of the window's last frame, if any.
const gui::ImagePrimitive* painted_image(gui::Window& w) {
    // Returns the first image found, as a pointer into the scene and not a copy, so it has to be
    // fetched again after each new frame.
    for (const gui::Primitive& p : w.rendered_scene().primitives())
        if (const auto* image = std::get_if<gui::ImagePrimitive>(&p)) return image;
    return nullptr;
}

TEST_F(CanvasTest, AViewShowsTheCanvasOnceItsElementIsLaidOut) {
    // The frame is prepared while the view is being built, before layout. The first pass therefore
    // has no bounds and shows nothing; its layout then fills the cell and leaves the window dirty,
    // and the second pass draws.
    gui::Window& w = open([this](gui::Window& window, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
        return gui::div().size_full().child(canvas_element(prepare_canvas_frame(app, canvas, window)).size_full());
    });
    EXPECT_FALSE(painted_image(w));  // the first frame lays the element out
    ASSERT_TRUE(w.dirty());
    frame(w);
    const gui::ImagePrimitive* image = painted_image(w);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bounds, (gui::Bounds{{0, 0}, {400, 300}}));
    EXPECT_EQ(image->image->width, std::uint32_t(std::round(400 * w.scale_factor())));
    // The first pass had no bounds and cost no drawing. With a source that is not live, the window
    // then comes to rest.
    EXPECT_EQ(source->cpu_draws, 1);
    EXPECT_FALSE(w.dirty());
}

}  // namespace
}  // namespace canvas::surface
