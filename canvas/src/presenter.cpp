/*
 * Presents frames through one of two GPU paths and falls back from the first to the second. An
 * unprepared presenter makes a ring of shared textures for the view's size; if that fails, the
 * presenter becomes a read-back one with the reason kept. A ring whose size no longer fits goes on
 * being shown until the resize settles, then a new one takes its place and the old one can wait in
 * previous_ring until the new one has a picture. Both paths record and submit through
 * submit_drawing and build pictures with picture_from_rows.
 */
#include "canvas/presenter.hpp"

#include <utility>

#include "platform/log.hpp"
#include "presenter_states.hpp"

namespace canvas::surface {

namespace {

constexpr std::chrono::milliseconds kResizeSettles{250};
constexpr std::uint32_t kRingSlots = 3;

// reason() returns a reference, so the empty text has to outlive the call.
const std::string& no_reason() {
    static const std::string empty;
    return empty;
}

// Counts a frame that asks for another size than the ring's; whether the ring should be
// made again: the third time in a row, or once the first ask is 250 ms old.
bool resize_settled(std::optional<ResizeCandidate>& candidate, const ViewState& view,
                    std::chrono::steady_clock::time_point now) {
    if (!candidate) {
        candidate = ResizeCandidate{now, view.width, view.height, 1};
    } else if (candidate->width == view.width && candidate->height == view.height) {
        // The first ask counts 1, so the third equal one reaches 3 and settles.
        if (++candidate->count > 2) return true;
    } else {
        candidate->width = view.width;
        candidate->height = view.height;
        // Another size starts the count over but keeps the start time, so a steady drag still gets
        // a new ring once 250 ms have passed.
        candidate->count = 0;
    }
    return now - candidate->start >= kResizeSettles;
}

tl::expected<Ring, gpu::SharedTextureError> new_ring(const gpu::GpuDevice& device, const ViewState& view) {
    Ring ring;
    ring.slots.reserve(kRingSlots);
    for (std::uint32_t i = 0; i < kRingSlots; ++i) {
        auto made = gpu::create_shared_texture(device, view.width, view.height);
        // The textures made so far go with the local ring, so a caller gets three slots or none.
        if (!made) return tl::unexpected(std::move(made.error()));
        ring.slots.push_back({gpu::SlotState::Free, 0, {RingTexture{std::move(*made), nullptr, false}}});
    }
    return ring;
}

}  // namespace

Presenter::Impl::~Impl() {
    if (!device) return;
    // The state's GPU objects are let go of here, within a use. Left to the members, the device
    // reference would go first, as it is declared after the state.
    const gpu::DeviceUse use(*device);
    state = Unprepared{};
}

Presenter::Presenter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, because unique_ptr needs that to delete it.
Presenter::Presenter(Presenter&&) noexcept = default;
Presenter& Presenter::operator=(Presenter&&) noexcept = default;
Presenter::~Presenter() = default;

Presenter Presenter::unprepared() { return Presenter(std::make_unique<Impl>()); }

Presenter Presenter::read_back(std::string reason) {
    auto impl = std::make_unique<Impl>();
    impl->state = ReadBackState{.reason = std::move(reason)};
    return Presenter(std::move(impl));
}

Presenter Presenter::unavailable(std::string reason) {
    auto impl = std::make_unique<Impl>();
    impl->state = Unavailable{std::move(reason)};
    return Presenter(std::move(impl));
}

Presenter::State Presenter::state() const { return State(impl_->state.index()); }

const std::string& Presenter::reason() const {
    if (const auto* read_back = std::get_if<ReadBackState>(&impl_->state)) return read_back->reason;
    if (const auto* unavailable = std::get_if<Unavailable>(&impl_->state)) return unavailable->reason;
    return no_reason();
}

PresentedFrame present_frame(Presentation& presentation, FrameSource& source, const DeviceRef& device,
                             const ViewState& view, const std::function<void()>& request_frame,
                             std::chrono::steady_clock::time_point now) {
    const bool want = source.live() || presentation.redraw;
    // prepare_canvas_frame already holds a use, and the fallback below calls this function again,
    // so uses must nest.
    const gpu::DeviceUse use(*device);
    switch (presentation.presenter.state()) {
        case Presenter::State::Unavailable: return {};
        case Presenter::State::ReadBack:
            return present_read_back(presentation, source, device, view, request_frame, want);
        case Presenter::State::Shared: {
            const auto& shared = std::get<SharedRing>(presentation.presenter.impl().state);
            if (ring_has_size(shared, view)) {
                presentation.resize.reset();
                return present_shared(presentation, source, device, view, request_frame, want);
            }
            // Until then present_shared shows the old ring without drawing into it, and asks for
            // more frames because resize is set, which keeps the clock checked.
            if (!resize_settled(presentation.resize, view, now))
                return present_shared(presentation, source, device, view, request_frame, want);
            break;
        }
        case Presenter::State::Unprepared: break;
    }

    presentation.resize.reset();
    auto ring = new_ring(*device, view);
    if (!ring) {
        const std::string why = ring.error().display();
        platform::log::write(platform::log::Level::Warn, kLogTarget,
                             "canvas: Tier B unavailable, reading back instead: " + why);
        presentation.presenter = Presenter::read_back(why);
        // The read-back path never shows an older ring.
        presentation.previous_ring.reset();
        presentation.redraw = true;
        // The state is now ReadBack, so this goes one level deep; redraw makes `want` true there.
        return present_frame(presentation, source, device, view, request_frame, now);
    }
    Presenter made = Presenter::unprepared();
    made.impl().state = SharedRing{std::move(*ring), 0, nullptr};
    made.impl().device = device;
    Presenter replaced = std::exchange(presentation.presenter, std::move(made));
    // A previous ring still here means the replaced one has not shown a picture yet, so the older
    // one stays as the one to fall back on.
    if (replaced.state() == Presenter::State::Shared && !presentation.previous_ring)
        presentation.previous_ring = std::move(replaced);
    return present_shared(presentation, source, device, view, request_frame, want);
}

void lose_device(Presentation& presentation) {
    presentation.presenter = Presenter::unavailable("graphics device lost");
    presentation.previous_ring.reset();
    presentation.resize.reset();
    // The next frame must be drawn by the CPU path, whatever picture it holds.
    presentation.redraw = true;
}

void submit_drawing(const gpu::GpuDevice& device, FrameSource& source, const char* label, WGPUTexture target,
                    const ViewState& view, const std::function<void(WGPUCommandEncoder)>& record_copy) {
    const gpu::WebGpu& api = device.api();
    WGPUCommandEncoderDescriptor encoder_desc = WGPU_COMMAND_ENCODER_DESCRIPTOR_INIT;
    encoder_desc.label = gpu::view_of(label);
    gpu::Owned<WGPUCommandEncoder> encoder(api, api.device_create_command_encoder(device.device(), &encoder_desc));
    {
        gpu::Owned<WGPUTextureView> target_view(api, api.texture_create_view(target, nullptr));
        source.draw(device, encoder.get(), target_view.get(), view);
    }
    // The copy goes into the same encoder after the drawing, so one submission runs them in that
    // order.
    record_copy(encoder.get());
    WGPUCommandBufferDescriptor commands_desc = WGPU_COMMAND_BUFFER_DESCRIPTOR_INIT;
    commands_desc.label = gpu::view_of(label);
    gpu::Owned<WGPUCommandBuffer> commands(api, api.command_encoder_finish(encoder.get(), &commands_desc));
    const WGPUCommandBuffer submitted = commands.get();
    api.queue_submit(device.queue(), 1, &submitted);
}

Picture picture_from_rows(const std::uint8_t* rows, std::uint32_t width, std::uint32_t height,
                          std::uint32_t row_pitch) {
    auto picture = std::make_shared<gui::BgraImage>();
    picture->width = width;
    picture->height = height;
    // Widened before the products so that large pictures do not overflow 32 bits.
    const std::size_t row_bytes = std::size_t(width) * 4;
    if (row_pitch == row_bytes) {
        picture->bytes.assign(rows, rows + row_bytes * height);
        return picture;
    }
    picture->bytes.reserve(row_bytes * height);
    // Padding at the end of rows is left out: at 100 pixels wide and a pitch of 512, 400 bytes are
    // kept and 112 skipped.
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = rows + std::size_t(y) * row_pitch;
        picture->bytes.insert(picture->bytes.end(), row, row + row_bytes);
    }
    return picture;
}

}  // namespace canvas::surface
