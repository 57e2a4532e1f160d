#pragma once
// Making the canvas entity: the first presenter follows what the process's GPU device is.

#include <memory>

#include "canvas/gpu_canvas.hpp"

namespace canvas::surface {

// Unavailable without a device (logged as a warning) or with a lost one; reading back on
// a device that must; otherwise unprepared, so that the first present makes the ring.
Presenter first_presenter(const gpu::DeviceResult& device);

// The canvas with its initial view and `source`, presenting through `device`.
CanvasHandle start_canvas(gui::App& app, const gpu::DeviceResult& device, std::shared_ptr<ViewerSource> source);
// The same through the process's device, opened here when nobody has asked for it yet.
CanvasHandle start_canvas(gui::App& app, std::shared_ptr<ViewerSource> source);

}  // namespace canvas::surface
