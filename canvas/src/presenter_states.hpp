#pragma once
// What the presenter holds in each of its states, and the steps its two drawing paths share.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "canvas/presenter.hpp"
#include "gpu/device.hpp"
#include "gpu/frame_ring.hpp"
#include "gpu/owned.hpp"
#include "gpu/shared_texture.hpp"

namespace canvas::surface {

using Picture = std::shared_ptr<const gui::BgraImage>;
using DeviceRef = std::shared_ptr<const gpu::GpuDevice>;

inline constexpr const char* kLogTarget = "canvas::surface";

// A ring texture and the picture made from its read-back the first time it is shown.
struct RingTexture {
    gpu::SharedTexture shared;
    Picture picture;
    // Its drawing could not be read back (found when first shown, logged then).
    bool unreadable = false;
};

using Ring = gpu::FrameRing<RingTexture>;

struct SharedRing {
    Ring ring;  // three slots of one size
    std::uint64_t submissions = 0;
    // The newest picture the ring has shown, kept on screen while its front has none.
    Picture last_shown;
};

// Whether the ring's textures are exactly the view's size.
inline bool ring_has_size(const SharedRing& shared, const ViewState& view) {
    const gpu::SharedTexture& t = shared.ring.slots.front().payload.texture.shared;
    return t.width() == view.width && t.height() == view.height;
}

enum class CopyState : std::uint8_t { Waiting, Mapped, Failed };

// A copy into the read-back buffer, from the fallback texture at the size it had then.
struct PendingCopy {
    // Set by the mapping's callback.
    std::shared_ptr<std::atomic<CopyState>> state;
    std::uint32_t width = 0, height = 0, row_pitch = 0;
};

struct ReadBackState {
    std::string reason;
    // Replaced pictures the window may still show this frame; let go of at the next call.
    std::vector<Picture> retired_images;
    std::optional<PendingCopy> pending;
    // The drawing's target and the buffer its copy goes into, both of the fallback size.
    gpu::Owned<WGPUTexture> fallback;
    gpu::Owned<WGPUBuffer> readback;
    std::uint32_t fallback_width = 0, fallback_height = 0;
    Picture current;
};

struct Unprepared {};

struct Unavailable {
    std::string reason;
};

// In the order of `Presenter::State`.
using PresenterState = std::variant<Unprepared, SharedRing, ReadBackState, Unavailable>;

struct Presenter::Impl {
    PresenterState state;
    // The device whose objects the state holds, kept for their release within a use.
    DeviceRef device;

    ~Impl();
};

// The drawing on the ring (the presenter is Shared), within a use of `device`.
PresentedFrame present_shared(Presentation& presentation, FrameSource& source, const DeviceRef& device,
                              const ViewState& view, const std::function<void()>& request_frame, bool want);

// The drawing at the read-back size (the presenter is ReadBack), within a use of `device`.
PresentedFrame present_read_back(Presentation& presentation, FrameSource& source, const DeviceRef& device,
                                 const ViewState& view, const std::function<void()>& request_frame, bool want);

// The view at the read-back size: at most 1280 pixels wide and `largest` high, the scale
// following.
ViewState read_back_view(ViewState view, std::uint32_t largest);

// Opens an encoder labelled `label`, records the source's drawing into `target`, then
// `record_copy`, and submits. Within a use of `device`.
void submit_drawing(const gpu::GpuDevice& device, FrameSource& source, const char* label, WGPUTexture target,
                    const ViewState& view, const std::function<void(WGPUCommandEncoder)>& record_copy);

// Logs that a drawing could not be read back, `detail` saying why.
void log_read_back_failure(std::string detail);

// A `width` × `height` picture from read-back rows `row_pitch` bytes apart.
Picture picture_from_rows(const std::uint8_t* rows, std::uint32_t width, std::uint32_t height, std::uint32_t row_pitch);

}  // namespace canvas::surface
