#pragma once
// The newest rendered viewer frame, shared between whoever publishes frames and the
// canvas's frame source. Any thread; the lock is held only to copy.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace kinema_app::editor::gpu_view {

struct ViewerFrame {
    // BGRA samples, rows of pixel_width × 4 bytes, straight alpha, sRGB-encoded.
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
    // The rectangle the frame covers, composition units.
    double x = 0, y = 0, width = 0, height = 0;
    std::uint32_t pixel_width = 0, pixel_height = 0;
};

class ViewerFrameSlot {
public:
    // Makes `frame` the newest one (a frame without pixels empties the slot).
    void publish(ViewerFrame frame);
    // Marks the slot as left half-written by a publisher that failed; it yields nothing
    // from then on.
    void poison();
    // A copy of the newest frame with a new reference to its pixels; none when the slot is
    // empty or poisoned.
    std::optional<ViewerFrame> snapshot() const;

private:
    mutable std::mutex guard_;
    bool poisoned_ = false;
    ViewerFrame frame_;
};

inline std::optional<ViewerFrame> viewer_frame_snapshot(const ViewerFrameSlot& slot) { return slot.snapshot(); }

}  // namespace kinema_app::editor::gpu_view
