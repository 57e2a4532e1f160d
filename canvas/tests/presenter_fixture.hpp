#pragma once
// What the presenter tests share: a frame source that fills its target with one colour (the
// colour of "frame k"), devices on the software adapter, and a presentation driven like the
// canvas drives it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "canvas/frame_source.hpp"
#include "canvas/presenter.hpp"
#include "gpu/device.hpp"
#include "gpu/owned.hpp"
#include "software_device.hpp"

namespace canvas::surface::testing {

// Frame k's colour as bytes B, G, R, A: its number in red and green, blue fixed.
inline std::uint32_t frame_colour(std::uint32_t k) { return 0xff000040u | (k & 0xffffu) << 8; }

// The frame a picture shows when every pixel has one frame's colour; nothing when it is torn
// or is no frame's.
inline std::optional<std::uint32_t> frame_shown(const gui::BgraImage& picture) {
    if (picture.width == 0 || picture.height == 0) return std::nullopt;
    const std::uint32_t first = picture.pixel(0, 0);
    if ((first & 0xff0000ffu) != 0xff000040u) return std::nullopt;
    for (std::uint32_t y = 0; y < picture.height; ++y)
        for (std::uint32_t x = 0; x < picture.width; ++x)
            if (picture.pixel(x, y) != first) return std::nullopt;
    return (first >> 8) & 0xffffu;
}

// Clears the whole target to frame k's colour in one render pass.
class FrameColourSource final : public FrameSource {
public:
    std::uint32_t frame = 1;
    bool is_live = false;
    int draws = 0;
    ViewState last_view;

    void draw(const gpu::GpuDevice& device, WGPUCommandEncoder encoder, WGPUTextureView target,
              const ViewState& view) override {
        ++draws;
        last_view = view;
        const std::uint32_t c = frame_colour(frame);
        auto channel = [c](int shift) { return double((c >> shift) & 0xffu) / 255.0; };
        WGPURenderPassColorAttachment colour = WGPU_RENDER_PASS_COLOR_ATTACHMENT_INIT;
        colour.view = target;
        colour.loadOp = WGPULoadOp_Clear;
        colour.storeOp = WGPUStoreOp_Store;
        colour.clearValue = {channel(16), channel(8), channel(0), 1.0};
        WGPURenderPassDescriptor pass_desc = WGPU_RENDER_PASS_DESCRIPTOR_INIT;
        pass_desc.colorAttachmentCount = 1;
        pass_desc.colorAttachments = &colour;
        const gpu::WebGpu& api = device.api();
        gpu::Owned<WGPURenderPassEncoder> pass(api, api.command_encoder_begin_render_pass(encoder, &pass_desc));
        api.render_pass_end(pass.get());
    }

    gui::BgraImage draw_cpu(const ViewState& view) override {
        gui::BgraImage picture{view.width, view.height, {}};
        const std::uint32_t c = frame_colour(frame);
        for (std::size_t i = 0; i < std::size_t(view.width) * view.height; ++i)
            for (int shift = 0; shift < 32; shift += 8) picture.bytes.push_back(std::uint8_t(c >> shift));
        return picture;
    }

    bool live() const override { return is_live; }
};

// Devices made once per test program and never destroyed, like the process's own device.
// One may share textures (the software adapter accepted as a hardware one is); the other
// must read back (`CANVAS_GPU=readback`).
inline const gpu::DeviceResult& sharing_device() {
    static const auto* device = new gpu::DeviceResult(gpu::testing::open_software_device(
        gpu::testing::accept_every_adapter));
    return *device;
}

inline const gpu::DeviceResult& read_back_device() {
    static const auto* device = new gpu::DeviceResult(gpu::testing::open_software_device({}, "readback"));
    return *device;
}

// A presentation driven as the canvas drives it: a view of a given size, a clock that moves
// only when told, and a count of the frames asked for.
class Presenting : public ::testing::Test {
protected:
    void use_device(const gpu::DeviceResult& device) {
        if (!gpu::load_webgpu(gpu::webgpu_library_path()))
            GTEST_SKIP() << "no WebGPU library at " << gpu::webgpu_library_path();
        if (!device) GTEST_SKIP() << "no software adapter here: " << device.error().display();
        device_ = *device;
    }

    void TearDown() override {
        if (device_) {
            EXPECT_EQ(device_->take_uncaught_error(), std::nullopt) << "a GPU error nobody caught";
        }
    }

    PresentedFrame present(std::uint32_t width, std::uint32_t height) {
        ViewState view;
        view.width = width;
        view.height = height;
        view.scale = scale_;
        return present_frame(presentation_, source_, device_, view, [this] { ++requests_; }, now_);
    }

    // Presents until a picture is shown or `tries` calls went by, letting the GPU finish
    // between calls.
    PresentedFrame present_until_shown(std::uint32_t width, std::uint32_t height, int tries = 20) {
        PresentedFrame shown;
        for (int i = 0; i < tries && !shown.image; ++i) {
            gpu::testing::finish_gpu_work(*device_);
            shown = present(width, height);
        }
        return shown;
    }

    Presentation presentation_;
    FrameColourSource source_;
    gpu::DeviceResult::value_type device_;
    double scale_ = 1;
    std::chrono::steady_clock::time_point now_{};
    int requests_ = 0;
};

}  // namespace canvas::surface::testing
