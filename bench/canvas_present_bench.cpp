// Presenting 1080p frames fitted on a 1440 × 900 canvas, against the compositor drawing
// the same frames: the demo's main composition at successive times, drawn on the CPU and
// made 8-bit BGRA as the render thread does ("x_compositor" is presentation's time over
// the compositor's; the goal is below 0.15). On the CPU the canvas draws the viewer at
// the device size. On the GPU a presentation counts from handing the frame over until the
// window has its picture; on llvmpipe (a software renderer, which must read back, so at
// most 1280 pixels wide) every upload and copy the GPU would do is a CPU copy, which keeps
// it above the goal there.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "canvas/canvas_start.hpp"
#include "canvas/gpu_canvas.hpp"
#include "compositor/cpu_walk.hpp"
#include "compositor/effect_op_at.hpp"
#include "document/demo/demo_project.hpp"
#include "gpu/device.hpp"
#include "gpu_view/frame_view.hpp"
#include "model/scene/frame_conversion.hpp"
#include "render/context.hpp"
#include "support/paired.hpp"

namespace {

namespace surface = canvas::surface;
using kinema_app::editor::gpu_view::FrameView;
using kinema_app::editor::gpu_view::ViewerFrame;
using kinema_app::editor::gpu_view::ViewerFrameSlot;

constexpr double kCanvasWidth = 1440, kCanvasHeight = 900;

// The compositor's side: the demo's main composition drawn at frame n, as BGRA bytes.
struct Compositor {
    model::Project project = document::demo_project();
    render::RenderContext context =
        render::new_render_context(std::make_shared<text_engine::FontContext>(text_engine::load_system_fonts()));
    compositor::CpuRenderContext cpu = compositor::new_cpu_render_context();
    std::uint64_t frame = 0;

    std::shared_ptr<const std::vector<std::uint8_t>> draw() {
        const double t = double(frame++ % 240) / 30.0;
        const auto evaluated = render::evaluate_frame(context, project, project.comps.front().id, t);
        const auto picture = compositor::render_frame_cpu(cpu, *evaluated, compositor::effect_op_at, t);
        std::vector<std::uint8_t> bytes = model::scene::frame_to_rgba8(*picture);
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) std::swap(bytes[i], bytes[i + 2]);
        return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    }
};

// The canvas's side, without a window: a fitted view of a 1920 × 1080 frame.
struct Canvas {
    std::shared_ptr<ViewerFrameSlot> slot = std::make_shared<ViewerFrameSlot>();
    surface::GpuCanvas canvas;

    explicit Canvas(const gpu::DeviceResult& device) {
        canvas.source = std::make_shared<FrameView>(slot);
        canvas.presentation.presenter = surface::first_presenter(device);
        if (device) canvas.device = *device;
        canvas.bounds->has_bounds = true;
        canvas.bounds->bounds = gui::Bounds{{0, 0}, {float(kCanvasWidth), float(kCanvasHeight)}};
        canvas.viewport_width = kCanvasWidth;
        canvas.viewport_height = kCanvasHeight;
        canvas.view = surface::fit_view_rect(canvas.view, canvas.zoom_limits, kCanvasWidth, kCanvasHeight, 0, 0, 1920,
                                             1080);
    }

    // Hands `pixels` over and presents until the canvas shows a picture of them.
    void present(std::shared_ptr<const std::vector<std::uint8_t>> pixels) {
        slot->publish(ViewerFrame{std::move(pixels), 0, 0, 1920, 1080, 1920, 1080});
        canvas.presentation.redraw = true;
        const surface::WindowFrame window{1, [] {}};
        std::shared_ptr<const gui::BgraImage> before = shown;
        for (;;) {
            const surface::CanvasFrame frame = surface::prepare_canvas_frame(canvas, window);
            if (frame.image && frame.image != before && !canvas.presentation.redraw) {
                shown = frame.image;
                return;
            }
            std::this_thread::yield();
        }
    }

    std::shared_ptr<const gui::BgraImage> shown;
};

void run(benchmark::State& state, const gpu::DeviceResult& device) {
    static Compositor* compositor = new Compositor();
    Canvas canvas(device);
    canvas.present(compositor->draw());  // fonts and caches warm, outside the timing
    auto pixels = compositor->draw();  // a new frame for the first timed presentation
    bench::run_paired(
        state, "compositor", [&] { canvas.present(pixels); }, [&] { pixels = compositor->draw(); });
}

void BM_PresentOnTheCpu(benchmark::State& state) {
    run(state, tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}));
}
BENCHMARK(BM_PresentOnTheCpu)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PresentOnTheGpu(benchmark::State& state) {
    static const gpu::DeviceResult device = gpu::gpu_device();
    if (!device) {
        state.SkipWithError(("no GPU device: " + device.error().display()).c_str());
        return;
    }
    run(state, device);
}
BENCHMARK(BM_PresentOnTheGpu)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
