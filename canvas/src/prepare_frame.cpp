/*
 * Turns the canvas's current state into the frame the window shows. Each call first notices a lost
 * device, then takes over the element's last bounds, and only then works out the size in device
 * pixels. The picture comes from the presenter while there is a usable device and from the
 * source's CPU drawing otherwise. The redraw flag links the steps: a new size or a lost device
 * sets it, and a drawing clears it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "canvas/gpu_canvas.hpp"
#include "gui/window/window.hpp"
#include "platform/log.hpp"

namespace canvas::surface {

namespace {

constexpr const char* kTarget = "canvas::surface";
// The largest CPU picture, per side and in all (4096 x 4096); a bigger canvas is drawn
// smaller and shown scaled.
constexpr double kLargestCpuSide = 16384;
constexpr double kLargestCpuPixels = 16777216;

std::uint32_t device_pixels(double logical, float scale) {
    // 100.5 logical pixels at scale 1.5 are 150.75, so 151. Values past the 32-bit range, infinity
    // included, become its largest value, as the cast would be undefined for them.
    const double v = std::round(logical * double(scale));
    if (!(v > 0)) return 0;  // negative or NaN
    return v >= 4294967295.0 ? 4294967295u : std::uint32_t(v);
}

bool positive_normal(float v) { return std::isnormal(v) && v > 0; }

void notice_lost_device(GpuCanvas& canvas) {
    // lose_device makes the presenter unavailable, so this test lets the loss be logged once.
    if (canvas.presentation.presenter.state() == Presenter::State::Unavailable || !canvas.device) return;
    const std::optional<std::string> lost = canvas.device->lost_reason();
    if (!lost) return;
    platform::log::write(platform::log::Level::Error, kTarget,
                         "canvas: nothing to draw, the graphics device was lost: " + *lost);
    lose_device(canvas.presentation);
}

void follow_bounds(GpuCanvas& canvas, float window_scale) {
    const BoundsCell& cell = *canvas.bounds;
    if (!cell.has_bounds) return;
    const double w = cell.bounds.size.width, h = cell.bounds.size.height;
    if (!std::isfinite(w) || !std::isfinite(h)) return;  // a broken layout keeps the last viewport
    if (w == canvas.viewport_width && h == canvas.viewport_height && double(window_scale) == canvas.scale_factor)
        return;
    const double new_w = std::max(w, 1.0), new_h = std::max(h, 1.0);
    // Half of the growth goes into the pan, which keeps the content at the middle in place: from
    // 800 to 1000 wide, pan_x grows by 100.
    canvas.view.pan_x += (new_w - canvas.viewport_width) / 2;
    canvas.view.pan_y += (new_h - canvas.viewport_height) / 2;
    canvas.viewport_width = new_w;
    canvas.viewport_height = new_h;
    canvas.scale_factor = positive_normal(window_scale) ? window_scale : 1.0;
    canvas.presentation.redraw = true;
}

}  // namespace

ViewState canvas_view_state(const GpuCanvas& canvas, std::uint32_t width, std::uint32_t height, double scale) {
    ViewState v;
    v.pan_x = canvas.view.pan_x;
    v.pan_y = canvas.view.pan_y;
    v.zoom = canvas.view.zoom;
    v.rotation = canvas.view.rotation;
    v.width = width;
    v.height = height;
    v.scale = scale;
    return v;
}

namespace {

// The canvas drawn by its source on the CPU, within the largest CPU picture.
CanvasFrame draw_on_cpu(GpuCanvas& canvas, ViewState view, const WindowFrame& window) {
    const bool live = canvas.source->live();
    // The last picture is shown again while nothing has changed. follow_bounds sets redraw on a
    // new size, so a kept picture still fits.
    if (canvas.presentation.redraw || live || !canvas.cpu_picture) {
        // 8192 x 4096 holds twice the allowed pixels: q is 0.7071 and the picture 5793 x 2896. The
        // scale shrinks with it, so the same content is covered.
        const double q = std::min({1.0, kLargestCpuSide / view.width, kLargestCpuSide / view.height,
                                   std::sqrt(kLargestCpuPixels / (double(view.width) * view.height))});
        if (q < 1) {
            // A very thin canvas could round to 0 on its short side.
            view.width = std::max<std::uint32_t>(std::uint32_t(std::round(view.width * q)), 1);
            view.height = std::max<std::uint32_t>(std::uint32_t(std::round(view.height * q)), 1);
            view.scale *= q;
        }
        canvas.cpu_picture = std::make_shared<const gui::BgraImage>(canvas.source->draw_cpu(view));
        canvas.presentation.redraw = false;
    }
    if (live && window.request_frame) window.request_frame();
    return {CanvasFrame::Kind::Image, canvas.cpu_picture, canvas.bounds};
}

CanvasFrame::Kind kind_of(PresentedFrame::Kind kind) {
    switch (kind) {
        case PresentedFrame::Kind::PixelBuffer: return CanvasFrame::Kind::PixelBuffer;
        case PresentedFrame::Kind::Image: return CanvasFrame::Kind::Image;
        case PresentedFrame::Kind::Nothing: break;
    }
    return CanvasFrame::Kind::Nothing;
}

}  // namespace

CanvasFrame prepare_canvas_frame(GpuCanvas& canvas, const WindowFrame& window) {
    notice_lost_device(canvas);
    follow_bounds(canvas, window.scale_factor);
    const std::uint32_t width = device_pixels(canvas.viewport_width, window.scale_factor);
    const std::uint32_t height = device_pixels(canvas.viewport_height, window.scale_factor);
    // The cell goes along even with nothing to show, so that the element can record its first
    // bounds and refresh.
    if (!canvas.bounds->has_bounds || width == 0 || height == 0) return {CanvasFrame::Kind::Nothing, {}, canvas.bounds};
    const ViewState view = canvas_view_state(canvas, width, height, window.scale_factor);
    if (!canvas.device || canvas.presentation.presenter.state() == Presenter::State::Unavailable)
        return draw_on_cpu(canvas, view, window);
    // Calling an empty std::function throws, and the presenter calls this one without a test.
    const std::function<void()> request = window.request_frame ? window.request_frame : [] {};
    const PresentedFrame presented = [&] {
        // The use covers the whole presentation and ends before the frame is returned.
        const gpu::DeviceUse use(*canvas.device);
        return present_frame(canvas.presentation, *canvas.source, canvas.device, view, request,
                             std::chrono::steady_clock::now());
    }();
    return {kind_of(presented.kind), presented.image, canvas.bounds};
}

CanvasFrame prepare_canvas_frame(gui::App& app, const CanvasHandle& canvas, gui::Window& window) {
    WindowFrame frame{window.scale_factor(), [&window] { window.refresh(); }};
    return app.update(canvas, [&](GpuCanvas& c, gui::Context<GpuCanvas>&) { return prepare_canvas_frame(c, frame); });
}

}  // namespace canvas::surface
