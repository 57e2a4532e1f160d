#pragma once
// The newest rendered viewer frame, shared between whoever publishes frames and the
// canvas's frame source. Any thread; the lock is held only to copy or swap the frame, and
// a thread that fails while holding it leaves the slot as it was.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace kinema_app::editor::gpu_view {

struct ViewerFrame {
    // BGRA samples, rows of pixel_width × 4 bytes, straight alpha, sRGB-encoded. Never
    // written once shared.
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
    // The rectangle the frame covers, composition units.
    double x = 0, y = 0, width = 0, height = 0;
    std::uint32_t pixel_width = 0, pixel_height = 0;
};

class ViewerFrameSlot {
public:
    // Makes `frame` the newest one (a frame without pixels empties the slot). False, and
    // nothing changes, when the slot already holds these very pixels.
    bool publish(ViewerFrame frame);
    // Empties the slot; snapshots taken before keep their pixels.
    void clear();
    // A copy of the newest frame with a new reference to its pixels; none when empty.
    std::optional<ViewerFrame> snapshot() const;

private:
    mutable std::mutex guard_;
    std::optional<ViewerFrame> frame_;
};

inline std::optional<ViewerFrame> viewer_frame_snapshot(const ViewerFrameSlot& slot) { return slot.snapshot(); }
inline void clear_viewer_frame(ViewerFrameSlot& slot) { slot.clear(); }

}  // namespace kinema_app::editor::gpu_view
