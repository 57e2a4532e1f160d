#pragma once
// What the canvas draws: a frame source paints the whole target, on the GPU into a texture
// view or on the CPU into a picture, for one view of the composition.

#include <cstdint>

#include <webgpu.h>

#include "gui/platform/platform.hpp"

namespace gpu {
class GpuDevice;
}

namespace canvas::surface {

// The view a picture is drawn for: the canvas view (composition point p lands at
// pan + zoom · R(rotation) · p in logical pixels), the target's size in device pixels
// and the device pixels per logical pixel.
struct ViewState {
    double pan_x = 0, pan_y = 0;
    double zoom = 1;
    double rotation = 0;  // radians
    std::uint32_t width = 1, height = 1;
    double scale = 1;
    WGPUTextureFormat format = WGPUTextureFormat_BGRA8Unorm;
    bool linear = false;  // the target stores linear values
};

class FrameSource {
public:
    virtual ~FrameSource() = default;

    // Records one render pass into `encoder` that fills all of `target`; the caller holds a
    // use of `device`.
    virtual void draw(const gpu::GpuDevice& device, WGPUCommandEncoder encoder, WGPUTextureView target,
                      const ViewState& view) = 0;

    // The same picture drawn on the CPU: view.width × view.height pixels, opaque.
    virtual gui::BgraImage draw_cpu(const ViewState& view) = 0;

    // Whether the canvas must draw continuously (playback).
    virtual bool live() const = 0;
};

}  // namespace canvas::surface
