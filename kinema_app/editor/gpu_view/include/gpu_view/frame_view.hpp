#pragma once
// The canvas's frame source: the newest viewer frame of its slot, placed through the
// canvas view (its rectangle moves and stretches, it does not turn), over the canvas colour
// and, under the frame, a checkerboard or check colour A. The GPU and the CPU draw the same
// picture. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/viewer_source.hpp"
#include "gpu/device.hpp"
#include "gpu/owned.hpp"
#include "gpu_view/viewer_frame_slot.hpp"

namespace kinema_app::editor::gpu_view {

// The frame rectangle in target pixels: x, y, width, height; all 0 without a frame.
using FrameRect = std::array<float, 4>;

// The frame pixels a draw shows: the newest frame's when they are whole, else those shown last.
struct HeldPixels {
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;
    std::uint32_t width = 0, height = 0;
};

class FrameView final : public canvas::surface::ViewerSource {
public:
    explicit FrameView(std::shared_ptr<const ViewerFrameSlot> slot);
    // Releases its GPU objects within a use of the device it drew with, which must still live.
    ~FrameView() override;
    FrameView(const FrameView&) = delete;
    FrameView& operator=(const FrameView&) = delete;

    // Writes its uniforms through the queue: submit each draw's encoder before the next draw.
    void draw(const gpu::GpuDevice& device, WGPUCommandEncoder encoder, WGPUTextureView target,
              const canvas::surface::ViewState& view) override;
    gui::BgraImage draw_cpu(const canvas::surface::ViewState& view) override;
    bool live() const override { return live_; }

    void set_colours(const canvas::surface::ViewerColours& colours) override { colours_ = colours; }
    void set_live(bool live) override { live_ = live; }

private:
    struct Pipeline {
        WGPUTextureFormat format = WGPUTextureFormat_Undefined;
        gpu::Owned<WGPUShaderModule> module;
        gpu::Owned<WGPUBindGroupLayout> group_layout;
        gpu::Owned<WGPUPipelineLayout> layout;
        gpu::Owned<WGPURenderPipeline> pipeline;
    };
    struct Uploaded {
        HeldPixels held;
        gpu::Owned<WGPUTexture> texture;
        gpu::Owned<WGPUTextureView> view;
    };
    // Kept from draw to draw: the uniform buffer, the 1 × 1 blank drawn without a frame, and
    // the bind group of the picture last drawn (dropped when that view or the layout goes).
    struct Bindings {
        gpu::Owned<WGPUBuffer> uniforms;
        gpu::Owned<WGPUTexture> blank;
        gpu::Owned<WGPUTextureView> blank_view;
        gpu::Owned<WGPUBindGroup> group;
        WGPUTextureView group_picture = nullptr;
    };

    void upload(const gpu::GpuDevice& device, const ViewerFrame& frame);
    WGPURenderPipeline pipeline(const gpu::GpuDevice& device, WGPUTextureFormat format);
    WGPUTextureView blank_view(const gpu::GpuDevice& device);
    WGPUBindGroup bind_group(const gpu::GpuDevice& device, WGPUTextureView picture);

    std::optional<Pipeline> pipeline_;
    Bindings bindings_;
    std::shared_ptr<const ViewerFrameSlot> slot_;
    canvas::surface::ViewerColours colours_;
    std::optional<Uploaded> uploaded_;
    HeldPixels cpu_held_;  // the CPU's counterpart of the uploaded frame
    bool live_ = false;
    const gpu::GpuDevice* device_ = nullptr;  // the one its GPU objects belong to
};

// The frame rectangle for `frame` (none: all 0) through `view`.
FrameRect frame_rect(const std::optional<ViewerFrame>& frame, const canvas::surface::ViewState& view);

// The pixels to show for `frame` given those held: the frame's when its list is whole.
HeldPixels next_held_pixels(const HeldPixels& held, const ViewerFrame& frame);

}  // namespace kinema_app::editor::gpu_view
