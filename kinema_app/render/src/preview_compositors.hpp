#pragma once
// What the preview render thread draws with.
//
// CPU mode at first. With a device source, a "kinema-gpu-setup" thread builds the GPU
// compositor meanwhile and hands it over (or the reason there is none, which is logged);
// the thread takes it before a request and is in GPU mode from then on. A compositor whose
// device was lost is dropped at the next frame for the GPU and a new set-up thread builds one
// from the device source while previews draw on the CPU; when no GPU can be had any more,
// previews stay on the CPU. In GPU mode a second CPU compositor, made on first need, draws
// what must be drawn on the CPU. Used by the render thread alone; releasing it never waits
// for a set-up, and drops the compositor that set-up then sends.

#include <atomic>
#include <memory>
#include <optional>

#include "compositor/cpu_render_context.hpp"
#include "compositor/evaluated_frame.hpp"
#include "compositor/gpu/gpu_setup.hpp"
#include "compositor/gpu/gpu_walk.hpp"
#include "compositor/graph_builder.hpp"
#include "platform/expected.hpp"

namespace render {

struct GpuHandOver;

struct DrawnFrame {
    tl::expected<compositor::FloatImage, compositor::RenderError> picture;
    bool drawn_on_gpu = false;
};

class PreviewCompositors {
public:
    // No device source: previews stay on the CPU. Every walk ends early once `stop` reads true.
    explicit PreviewCompositors(compositor::GpuDeviceSource devices, const std::atomic<bool>* stop = nullptr);
    ~PreviewCompositors();
    PreviewCompositors(const PreviewCompositors&) = delete;
    PreviewCompositors& operator=(const PreviewCompositors&) = delete;

    // Takes what the set-up thread sent.
    void refresh();
    bool gpu_mode() const { return gpu_.has_value(); }

    // The frame at composition time t: on the GPU in GPU mode unless `force_cpu`, or when
    // its graph is larger than the device's largest texture. A compositor whose device was
    // lost is dropped first, a new one set up, and the frame drawn on the CPU.
    DrawnFrame draw(const compositor::EvaluatedFrame& frame, const compositor::EffectBuilder& effects, double t,
                    bool force_cpu);

private:
    compositor::CpuRenderContext& cpu();
    void take_hand_over();
    void set_up_again();
    // GPU mode with the message's compositor, or false with why there is none logged.
    bool adopt(compositor::GpuSetupMessage message);

    compositor::GpuDeviceSource devices_;
    const std::atomic<bool>* stop_;
    std::shared_ptr<GpuHandOver> hand_over_;
    std::optional<compositor::CpuRenderContext> cpu_;
    std::optional<compositor::GpuRenderContext> gpu_;
    // A lost compositor's fonts, for the next one.
    std::optional<text_engine::FontContext> fonts_;
};

}  // namespace render
