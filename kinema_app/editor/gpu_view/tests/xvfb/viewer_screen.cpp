// The viewer on a real window of an X display: the demo's main composition, drawn by the
// compositor, shown through the canvas at 100% and fitted, on whichever path the process
// has (the CPU, or the GPU reading frames back). At 100% the screen shows the compositor's
// own pixels; fitted, it shows the CPU viewer's picture of the same view. The screenshots
// are saved for people to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "canvas/canvas_element.hpp"
#include "canvas/canvas_start.hpp"
#include "document/demo/demo_project.hpp"
#include "gpu_view/frame_view.hpp"
#include "gui/element/div.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "event_driver.hpp"
#include "screen_compare.hpp"
#include "render/preview_renderer.hpp"

namespace kinema_app::editor::gpu_view {
namespace {

using namespace std::chrono_literals;
namespace surface = canvas::surface;

constexpr std::uint32_t kWidth = 1280, kHeight = 720;
constexpr int kTolerance = 2;  // per channel, of 255

// The compositor's frame of the demo's main composition at 2 seconds, on the CPU.
render::RenderResult compositor_frame() {
    auto project = std::make_shared<const model::Project>(document::demo_project());
    render::RenderRequest request;
    request.project = project;
    request.composition = project->comps.front().id;
    request.frame = 60;
    request.force_cpu = true;
    render::PreviewRenderer renderer({});
    renderer.replace_pending({request});
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < deadline) {
        for (render::RenderResult& r : renderer.receive()) {
            if (!r.preliminary) return std::move(r);
        }
        std::this_thread::sleep_for(10ms);
    }
    return {};
}

// The pixels of `screen` whose colour differs from `expected`'s by more than the
// tolerance in some channel, over the top-left `width` × `height` of both.
std::size_t differing(const gui::BgraImage& screen, const gui::BgraImage& expected, std::uint32_t width,
                      std::uint32_t height) {
    std::size_t count = 0;
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t a = (std::size_t{y} * screen.width + x) * 4;
            const std::size_t b = (std::size_t{y} * expected.width + x) * 4;
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(screen.bytes[a + c]) - int(expected.bytes[b + c])) > kTolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

struct Viewer {
    surface::CanvasHandle canvas;
    gui::AnyElement render(gui::Window& window, gui::Context<Viewer>& cx) {
        return gui::div().size_full().child(
            surface::canvas_element(surface::prepare_canvas_frame(cx.app(), canvas, window)).size_full());
    }
};

TEST(ViewerScreen, ShowsTheCompositorsFrameAtActualSizeAndFitted) {
    const render::RenderResult frame = compositor_frame();
    ASSERT_TRUE(frame.pixels) << frame.error.value_or("no frame");
    ASSERT_EQ(frame.width, 1920u);
    auto slot = std::make_shared<ViewerFrameSlot>();
    slot->publish(ViewerFrame{frame.pixels, frame.covered.x, frame.covered.y, frame.covered.width,
                              frame.covered.height, frame.width, frame.height});
    auto source = std::make_shared<FrameView>(slot);

    gui::App app(gui::make_platform());
    const surface::CanvasHandle canvas = surface::start_canvas(app, source);
    const std::string path = app.read(canvas).device ? "gpu" : "cpu";
    gui::WindowOptions options;
    options.size = {kWidth, kHeight};
    options.title = "viewer";
    const gui::Entity<Viewer> view = app.new_entity<Viewer>([&](gui::Context<Viewer>&) { return Viewer{canvas}; });
    const auto handle = app.open_window(options, [view](gui::Window&, gui::App&) { return gui::AnyView(view); });
    ASSERT_TRUE(handle);
    gui::Window& w = *app.window(*handle);
    ASSERT_EQ(w.scale_factor(), 1.0f) << "the comparisons take one device pixel per logical pixel";
    const char* dir = std::getenv("KINEMA_SCREENSHOT_DIR");
    const std::string folder = dir ? dir : ".";

    // Sets the view once the canvas has taken its laid-out size (a later size change would
    // move the pan), and waits until the screen shows it.
    const auto show = [&](const std::string& name, auto set_view) {
        ASSERT_TRUE(app.run_until(
            [&] {
                const surface::GpuCanvas& c = app.read(canvas);
                return c.bounds->has_bounds && c.viewport_width == kWidth && c.viewport_height == kHeight;
            },
            10s))
            << "the canvas never took the window's size";
        app.update(canvas, [&](surface::GpuCanvas& c, gui::Context<surface::GpuCanvas>& cx) {
            set_view(c);
            c.presentation.redraw = true;
            cx.notify();
        });
        std::optional<gui::BgraImage> screen;
        ASSERT_TRUE(app.run_until(
            [&] {
                if (w.dirty() || app.read(canvas).presentation.redraw) return false;
                screen = w.grab_screen();
                return screen && gui::testing::differing_pixels(*screen, w.render_image()) == 0;
            },
            30s))
            << "the " << name << " view never reached the screen";
        EXPECT_TRUE(gui::testing::save_png(*screen, folder + "/viewer-" + name + "-" + path + ".png"));
    };

    show("100", [](surface::GpuCanvas& c) { c.view = surface::ViewTransform{}; });
    {
        const std::optional<gui::BgraImage> screen = w.grab_screen();
        ASSERT_TRUE(screen);
        const gui::BgraImage expected{frame.width, frame.height, *frame.pixels};
        EXPECT_EQ(differing(*screen, expected, kWidth, kHeight), 0u)
            << "at 100% the screen shows the compositor's pixels (" << path << " path)";
    }

    show("fit", [](surface::GpuCanvas& c) {
        c.view = surface::fit_view_rect(c.view, c.zoom_limits, c.viewport_width, c.viewport_height, 0, 0, 1920, 1080);
    });
    {
        const std::optional<gui::BgraImage> screen = w.grab_screen();
        ASSERT_TRUE(screen);
        const gui::BgraImage expected =
            source->draw_cpu(surface::canvas_view_state(app.read(canvas), kWidth, kHeight, 1));
        EXPECT_EQ(differing(*screen, expected, kWidth, kHeight), 0u)
            << "fitted, the screen shows the CPU viewer's picture (" << path << " path)";
    }
}

}  // namespace
}  // namespace kinema_app::editor::gpu_view
