/*
 * Creates the canvas entity and picks the presenter it starts with from the state of the graphics
 * device. With no device or a lost one the presenter is unavailable, and later frames are drawn on
 * the CPU.
 */
#include "canvas/canvas_start.hpp"

#include <string>

#include "platform/log.hpp"

namespace canvas::surface {

Presenter first_presenter(const gpu::DeviceResult& device) {
    if (!device) {
        const std::string text = device.error().display();
        platform::log::write(platform::log::Level::Warn, "canvas::surface", "canvas: no GPU, nothing to draw: " + text);
        return Presenter::unavailable(text);
    }
    if ((*device)->lost_reason()) return Presenter::unavailable("graphics device lost");
    if (const std::optional<std::string>& reason = (*device)->read_back_only()) return Presenter::read_back(*reason);
    // The ring is made by the first frame presented, when the size is known.
    return Presenter::unprepared();
}

CanvasHandle start_canvas(gui::App& app, const gpu::DeviceResult& device, std::shared_ptr<ViewerSource> source) {
    return app.new_entity<GpuCanvas>([&](gui::Context<GpuCanvas>&) {
        GpuCanvas canvas;
        canvas.presentation.presenter = first_presenter(device);
        // A lost device is not kept, so the canvas starts with a device only beside a presenter
        // that can use it.
        if (device && canvas.presentation.presenter.state() != Presenter::State::Unavailable) canvas.device = *device;
        canvas.source = std::move(source);
        return canvas;
    });
}

CanvasHandle start_canvas(gui::App& app, std::shared_ptr<ViewerSource> source) {
    return start_canvas(app, gpu::gpu_device(), std::move(source));
}

}  // namespace canvas::surface
