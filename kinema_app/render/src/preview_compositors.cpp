#include "preview_compositors.hpp"

#include <pthread.h>

#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "compositor/cpu_walk.hpp"
#include "gpu/log.hpp"

namespace render {

// The one message of the set-up thread, until the render thread takes it.
struct GpuHandOver {
    std::mutex guard;
    std::optional<compositor::GpuSetupMessage> message;
    bool listening = true;
};

namespace {

void log_cpu_fallback(const std::string& why) {
    gpu::log(gpu::LogLevel::Info, "kinema_app::render", "previews render on the CPU: " + why);
}

void start_setup(const std::shared_ptr<GpuHandOver>& hand_over, const compositor::GpuDeviceSource& devices) {
    const auto send = [hand_over](compositor::GpuSetupMessage message) {
        const std::lock_guard lock(hand_over->guard);
        if (!hand_over->listening) return false;
        hand_over->message = std::move(message);
        return true;
    };
    try {
        std::thread([send, devices] {
            // The system keeps 15 bytes of a thread's name.
            pthread_setname_np(pthread_self(), "kinema-gpu-setu");
            compositor::init_gpu_compositor(send, devices);
        }).detach();
    } catch (const std::system_error&) {
        // No thread: previews stay on the CPU.
    }
}

}  // namespace

PreviewCompositors::PreviewCompositors(compositor::GpuDeviceSource devices, const std::atomic<bool>* stop)
    : devices_(std::move(devices)), stop_(stop), hand_over_(std::make_shared<GpuHandOver>()) {
    cpu();
    if (devices_) start_setup(hand_over_, devices_);
}

// A later message is dropped by the set-up thread; one already sent goes here, unlocked.
PreviewCompositors::~PreviewCompositors() {
    std::optional<compositor::GpuSetupMessage> unread;
    {
        const std::lock_guard lock(hand_over_->guard);
        hand_over_->listening = false;
        unread = std::move(hand_over_->message);
    }
}

void PreviewCompositors::refresh() {
    if (!gpu_) take_hand_over();
}

void PreviewCompositors::take_hand_over() {
    std::optional<compositor::GpuSetupMessage> message;
    {
        const std::lock_guard lock(hand_over_->guard);
        message = std::exchange(hand_over_->message, std::nullopt);
    }
    // The main CPU compositor goes with its cache once the GPU draws.
    if (message && adopt(std::move(*message))) cpu_.reset();
}

// The lost device's textures go first; the fonts carry over.
void PreviewCompositors::set_up_again() {
    fonts_ = std::move(gpu_->fonts);
    gpu_.reset();
    start_setup(hand_over_, devices_);
}

bool PreviewCompositors::adopt(compositor::GpuSetupMessage message) {
    auto* made = std::get_if<std::unique_ptr<compositor::GpuCompositor>>(&message);
    if (made == nullptr) {
        log_cpu_fallback(std::get<std::string>(message));
        fonts_.reset();
        return false;
    }
    gpu_.emplace();
    gpu_->gpu = std::move(*made);
    gpu_->stop = stop_;
    gpu_->fonts = std::exchange(fonts_, std::nullopt);
    return true;
}

compositor::CpuRenderContext& PreviewCompositors::cpu() {
    if (!cpu_) {
        cpu_ = compositor::new_cpu_render_context();
        cpu_->stop = stop_;
    }
    return *cpu_;
}

DrawnFrame PreviewCompositors::draw(const compositor::EvaluatedFrame& frame, const compositor::EffectBuilder& effects,
                                    double t, bool force_cpu) {
    if (!gpu_ || force_cpu) return {compositor::render_frame_cpu(cpu(), frame, effects, t), false};
    compositor::GraphBuild build{effects};
    tl::expected<compositor::RenderGraph, compositor::RenderError> graph =
        compositor::build_render_graph(frame, 0, build, t);
    if (!graph) return {tl::unexpected(std::move(graph.error())), true};
    const std::uint32_t side = gpu_->gpu->max_texture_side();
    // A loss since the last frame, or since the set-up, is only noticed with the library's
    // events; checked here, so frames drawn on the CPU never wait for the device.
    const gpu::GpuDevice& device = gpu_->gpu->device();
    device.process_events();
    if (device.lost_reason()) set_up_again();
    if (!gpu_ || graph->width > side || graph->height > side) {
        return {compositor::FloatImage(*compositor::walk_graph(cpu(), *graph, 0)), false};
    }
    return {compositor::render_graph_gpu(*gpu_, *graph), true};
}

}  // namespace render
