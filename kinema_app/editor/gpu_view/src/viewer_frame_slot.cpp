#include "gpu_view/viewer_frame_slot.hpp"

#include <utility>

namespace kinema_app::editor::gpu_view {

void ViewerFrameSlot::publish(ViewerFrame frame) {
    const std::lock_guard lock(guard_);
    frame_ = std::move(frame);
}

void ViewerFrameSlot::poison() {
    const std::lock_guard lock(guard_);
    poisoned_ = true;
}

std::optional<ViewerFrame> ViewerFrameSlot::snapshot() const {
    const std::lock_guard lock(guard_);
    if (poisoned_ || !frame_.pixels) return std::nullopt;
    return frame_;
}

}  // namespace kinema_app::editor::gpu_view
