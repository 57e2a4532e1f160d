// The ring path: each picture is drawn into a free ring texture and copied into its buffer
// in the same submission; the newest one whose copy has been mapped is shown.

#include <algorithm>

#include "presenter_states.hpp"

namespace canvas::surface {

namespace {

// The picture of a slot being shown, made from its mapped rows the first time; null when its
// drawing could not be read back, which `failed` tells the first time.
Picture picture_of(RingTexture& texture, bool& failed) {
    if (texture.picture || texture.unreadable) return texture.picture;
    const gpu::SharedTexture& shared = texture.shared;
    const std::uint8_t* rows = shared.mapped_rows();
    if (rows == nullptr) {
        texture.unreadable = true;
        failed = true;
        return nullptr;
    }
    texture.picture = picture_from_rows(rows, shared.width(), shared.height(), shared.row_pitch());
    texture.shared.unmap();
    return texture.picture;
}

// The newest picture of the ring after a poll of the device (its event processing reports no
// failure, so there is no poll error to log): the front's, or the last one shown while the
// front has none.
const Picture& newest_picture(SharedRing& shared, const gpu::GpuDevice& device, bool& failed) {
    gpu::FramePayload<RingTexture>* front = gpu::take_newest_frame(shared.ring, device);
    if (front == nullptr) return shared.last_shown;
    if (Picture picture = picture_of(front->texture, failed)) shared.last_shown = std::move(picture);
    return shared.last_shown;
}

void draw_into(gpu::FrameSlot<RingTexture>& slot, SharedRing& shared, FrameSource& source, const gpu::GpuDevice& device,
               const ViewState& view) {
    RingTexture& texture = slot.payload.texture;
    texture.picture.reset();
    texture.unreadable = false;
    submit_drawing(device, source, "surface frame", texture.shared.texture(), view,
                   [&](WGPUCommandEncoder encoder) { texture.shared.record_readback(encoder); });
    texture.shared.map_readback(gpu::mark_submitted(slot, ++shared.submissions));
}

}  // namespace

PresentedFrame present_shared(Presentation& presentation, FrameSource& source, const DeviceRef& device,
                              const ViewState& view, const std::function<void()>& request_frame, bool want) {
    auto& shared = std::get<SharedRing>(presentation.presenter.impl().state);
    auto& slots = shared.ring.slots;
    bool failed = false;
    const Picture shown = newest_picture(shared, *device, failed);
    if (failed) {
        log_read_back_failure("the buffer could not be mapped");
        presentation.redraw = true;
    }

    const auto free =
        std::find_if(slots.begin(), slots.end(), [](const auto& slot) { return slot.state == gpu::SlotState::Free; });
    if (want && ring_has_size(shared, view) && free != slots.end()) {
        draw_into(*free, shared, source, *device, view);
        presentation.redraw = false;
    }
    const bool in_flight = std::any_of(slots.begin(), slots.end(),
                                       [](const auto& slot) { return slot.state == gpu::SlotState::Submitted; });
    if (presentation.resize || in_flight || presentation.redraw || source.live()) request_frame();

    if (shown) {
        presentation.previous_ring.reset();
        return {PresentedFrame::Kind::PixelBuffer, shown};
    }
    if (presentation.previous_ring && presentation.previous_ring->state() == Presenter::State::Shared) {
        auto& previous = std::get<SharedRing>(presentation.previous_ring->impl().state);
        // Never drawn into again: a frame of it that cannot be read back leaves its last one.
        bool old_failed = false;
        if (const Picture& old = newest_picture(previous, *device, old_failed))
            return {PresentedFrame::Kind::PixelBuffer, old};
    }
    return {};
}

}  // namespace canvas::surface
