/*
 * Swaps and copies the shared frame under one lock. Frames are told apart by the address of their
 * pixel list, not by content.
 */
#include "gpu_view/viewer_frame_slot.hpp"

#include <utility>

namespace kinema_app::editor::gpu_view {

bool ViewerFrameSlot::publish(ViewerFrame frame) {
    std::optional<ViewerFrame> next;
    if (frame.pixels) next = std::move(frame);
    {
        const std::lock_guard lock(guard_);
        const auto* held = frame_ ? frame_->pixels.get() : nullptr;
        const auto* given = next ? next->pixels.get() : nullptr;
        // Two nulls also match, so publishing an empty frame to an empty slot reports no change.
        if (held == given) return false;
        frame_.swap(next);
    }
    return true;  // the previous frame's reference goes with `next`, outside the lock
}

// The old frame is destroyed after the inner block, once the lock is released.
void ViewerFrameSlot::clear() {
    std::optional<ViewerFrame> previous;
    {
        const std::lock_guard lock(guard_);
        frame_.swap(previous);
    }
}

std::optional<ViewerFrame> ViewerFrameSlot::snapshot() const {
    const std::lock_guard lock(guard_);
    return frame_;
}

}  // namespace kinema_app::editor::gpu_view
