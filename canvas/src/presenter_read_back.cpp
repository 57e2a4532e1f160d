// The read-back path: one capped drawing at a time is copied into a mappable buffer and
// becomes the picture shown once its mapping has completed.

#include <algorithm>
#include <cmath>

#include "gpu/bgra_texture.hpp"
#include "gpu/readback.hpp"
#include "platform/log.hpp"
#include "platform/saturate.hpp"
#include "presenter_states.hpp"

namespace canvas::surface {

namespace {

constexpr double kWidest = 1280;

std::uint32_t scaled_side(std::uint32_t side, double q) {
    // At least 1, because a texture cannot have a side of 0: a 10000 x 2 view at q = 0.128 would
    // round to a height of 0.
    return std::max<std::uint32_t>(platform::saturate_u32(std::round(side * q)), 1);
}

// Takes the pending copy's picture once its mapping has completed; drops a failed copy.
void take_finished_copy(ReadBackState& state, const gpu::WebGpu& api) {
    PendingCopy& copy = *state.pending;
    // Acquire pairs with the release store in the callback of start_copy.
    switch (copy.state->load(std::memory_order_acquire)) {
        case CopyState::Waiting: return;
        case CopyState::Failed: log_read_back_failure("the buffer could not be mapped"); break;
        case CopyState::Mapped: {
            const auto* rows = static_cast<const std::uint8_t*>(api.buffer_get_const_mapped_range(
                state.readback.get(), 0, std::uint64_t(copy.row_pitch) * copy.height));
            Picture picture =
                rows != nullptr ? picture_from_rows(rows, copy.width, copy.height, copy.row_pitch) : nullptr;
            // Unmapped on both outcomes, since the GPU cannot copy into a mapped buffer. The rows
            // end here, so the picture was copied out first.
            api.buffer_unmap(state.readback.get());
            if (!picture) {
                log_read_back_failure("Buffer view error: the mapped range is not available");
                break;
            }
            if (state.current) state.retired_images.push_back(std::move(state.current));
            state.current = std::move(picture);
            break;
        }
    }
    // Success and failure both free the way for the next copy; a failed one leaves the current
    // picture shown.
    state.pending.reset();
}

// Draws the view into the fallback texture and starts its copy into the read-back buffer,
// both made again only for another size.
void start_copy(ReadBackState& state, FrameSource& source, const gpu::GpuDevice& device, const ViewState& view) {
    const gpu::WebGpu& api = device.api();
    const std::uint32_t row_pitch = gpu::readback_row_pitch(view.width);
    const std::uint64_t size = std::uint64_t(row_pitch) * view.height;
    if (!state.fallback || state.fallback_width != view.width || state.fallback_height != view.height) {
        state.fallback = gpu::make_bgra_texture(
            device, "canvas fallback", view.width, view.height,
            WGPUTextureUsage_CopySrc | WGPUTextureUsage_TextureBinding | WGPUTextureUsage_RenderAttachment);
        state.readback = gpu::make_readback_buffer(device, size);
        state.fallback_width = view.width;
        state.fallback_height = view.height;
    }
    submit_drawing(device, source, "canvas fallback", state.fallback.get(), view, [&](WGPUCommandEncoder encoder) {
        gpu::record_texture_readback(api, encoder, state.fallback.get(), view.width, view.height, state.readback.get(),
                                     row_pitch);
    });
    // The callback owns a share of the flag, so it can still run after the pending copy is gone.
    auto completion = std::make_shared<std::atomic<CopyState>>(CopyState::Waiting);
    gpu::map_for_reading(api, state.readback.get(), size, [completion](bool mapped) {
        completion->store(mapped ? CopyState::Mapped : CopyState::Failed, std::memory_order_release);
    });
    // The sizes are kept with the copy because the view may have changed by the time it is taken.
    state.pending = PendingCopy{std::move(completion), view.width, view.height, row_pitch};
}

}  // namespace

void log_read_back_failure(std::string detail) {
    const gpu::ReadbackError error{gpu::ReadbackError::Kind::Failed, WGPUTextureFormat_Undefined, std::move(detail)};
    platform::log::write(platform::log::Level::Error, kLogTarget, "canvas: " + error.display());
}

ViewState read_back_view(ViewState view, std::uint32_t largest) {
    // 2560 x 1440 with a limit of 8192 gives q = 0.5, so 1280 x 720 at half the scale. The 1.0
    // keeps small views from being enlarged.
    const double q = std::min({kWidest / view.width, double(largest) / view.height, 1.0});
    view.width = scaled_side(view.width, q);
    view.height = scaled_side(view.height, q);
    view.scale *= q;
    return view;
}

// Runs the same steps each frame: let go of old pictures, process events so that finished mappings
// can report, take a finished copy, then start another if wanted. Taking comes before starting, so
// one call can do both.
PresentedFrame present_read_back(Presentation& presentation, FrameSource& source, const DeviceRef& device,
                                 const ViewState& view, const std::function<void()>& request_frame, bool want) {
    Presenter::Impl& impl = presentation.presenter.impl();
    auto& state = std::get<ReadBackState>(impl.state);
    const ViewState capped = read_back_view(view, device->limits().maxTextureDimension2D);
    state.retired_images.clear();
    // The library's event processing reports no failure, so there is no poll error to log.
    device->process_events();
    if (state.pending) take_finished_copy(state, device->api());
    // While a copy is pending redraw stays set, so the change is drawn once the copy is done.
    if (want && !state.pending) {
        // ~Impl needs the device to release the texture and buffer made next.
        if (!impl.device) impl.device = device;
        start_copy(state, source, *device, capped);
        presentation.redraw = false;
    }
    if (state.pending || presentation.redraw || source.live()) request_frame();
    // The last finished picture, which may be older and of another size than the view.
    if (state.current) return {PresentedFrame::Kind::Image, state.current};
    return {};
}

}  // namespace canvas::surface
