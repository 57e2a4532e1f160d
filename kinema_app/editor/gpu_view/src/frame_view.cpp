/*
 * Maps a viewer frame to its rectangle on the target and decides which pixels a draw may show, for
 * the GPU and CPU paths alike. It also releases the view's GPU objects.
 */
#include "gpu_view/frame_view.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "canvas/view_math.hpp"

namespace kinema_app::editor::gpu_view {

FrameView::FrameView(std::shared_ptr<const ViewerFrameSlot> slot) : slot_(std::move(slot)) {}

FrameView::~FrameView() {
    // No draw has named a device, so there are no GPU objects to release.
    if (device_ == nullptr) return;
    const gpu::DeviceUse use(*device_);
    bindings_ = Bindings{};
    uploaded_.reset();
    pipeline_.reset();
}

FrameRect frame_rect(const std::optional<ViewerFrame>& frame, const canvas::surface::ViewState& view) {
    if (!frame) return {0, 0, 0, 0};
    const canvas::surface::ViewTransform t{view.pan_x, view.pan_y, view.zoom, view.rotation};
    const canvas::surface::ViewPoint p0 = canvas::surface::forward_view_point(t, frame->x, frame->y);
    const canvas::surface::ViewPoint p1 =
        canvas::surface::forward_view_point(t, frame->x + frame->width, frame->y + frame->height);
    const float x = float(p0.x * view.scale), y = float(p0.y * view.scale);
    // At least one pixel each way, so dividing by the extent never divides by zero.
    return {x, y, std::fmax(float(p1.x * view.scale) - x, 1.0f), std::fmax(float(p1.y * view.scale) - y, 1.0f)};
}

HeldPixels next_held_pixels(const HeldPixels& held, const ViewerFrame& frame) {
    // Widened to 64 bits so that w * h * 4 cannot wrap: 32768 × 32768 × 4 is already 2^32. A size
    // of 0 counts as 1.
    const std::uint64_t w = std::max<std::uint32_t>(frame.pixel_width, 1);
    const std::uint64_t h = std::max<std::uint32_t>(frame.pixel_height, 1);
    if (!frame.pixels || frame.pixels->size() < w * h * 4) return held;
    return {frame.pixels, std::uint32_t(w), std::uint32_t(h)};
}

}  // namespace kinema_app::editor::gpu_view
