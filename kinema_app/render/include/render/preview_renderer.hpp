#pragma once
// The viewer's frames, drawn on one background thread ("kinema-render").
//
// The editor replaces the whole list of pending requests at once; the thread takes one
// request at a time from its front, evaluates the composition at the requested frame,
// posts a preliminary result (layer outlines and expression failures), draws the frame
// on the CPU or, once a GPU compositor has been set up beside it, on the GPU, and posts
// the final result with 8-bit straight-alpha sRGB BGRA pixels.
// Failures never stop the thread: they travel as the result's error text. The queue's
// mutex is the only lock; everything the thread draws with belongs to it alone, and only
// the read-only projects are shared. Releasing the renderer stops and joins the thread
// after the request in progress.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compositor/gpu/gpu_setup.hpp"
#include "model/project.hpp"
#include "render/frame_outlines.hpp"
#include "render/frame_placement.hpp"
#include "render/render_services.hpp"

namespace render {

struct RenderRequest {
    std::optional<FrameRect> region;  // composition pixels; none: the whole frame
    std::optional<std::filesystem::path> folder;  // the document's folder; none when never saved
    std::shared_ptr<const model::Project> project;
    std::uint64_t session = 0;  // the document session's number
    std::uint64_t revision = 0;  // the document's content revision
    std::uint64_t composition = 0;
    std::uint64_t frame = 0;
    std::uint32_t quality = 1;  // resolution divisor 1..4; 0 counts as 1, above 4 as 4
    bool force_cpu = false;
};

struct RenderResult {
    bool has_region = false;
    std::int64_t region_x = 0, region_y = 0, region_width = 0, region_height = 0;
    std::uint64_t session = 0, revision = 0, composition = 0, frame = 0;
    std::uint32_t quality = 0;  // as requested
    std::vector<LayerOutline> outlines;
    std::vector<ExpressionFailure> failures;
    std::optional<std::string> error;
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;  // BGRA, rows packed
    FrameRect covered;  // in unscaled composition pixels
    std::uint32_t width = 0, height = 0;
    bool drawn_on_gpu = false;
    bool preliminary = false;
};

// The pending requests, the results and the stop flag that the editor and the thread share.
struct RenderQueue {
    std::mutex mutex;
    std::condition_variable wake;  // signalled on new requests, on stop and on every result
    std::deque<RenderRequest> pending;
    // Set under the mutex; the draw reads it between layers without it.
    std::atomic<bool> stop{false};
    std::deque<RenderResult> results;
};

// What the editor asks of its preview render thread; tests give a recording one.
class PreviewWorker {
public:
    virtual ~PreviewWorker() = default;
    // Discards every request still pending (never answered) and queues these instead.
    virtual void replace_pending(std::vector<RenderRequest> requests) = 0;
    // Every result ready now, in arrival order; never waits.
    virtual std::vector<RenderResult> receive() = 0;
};

class PreviewRenderer final : public PreviewWorker {
public:
    // Without a device source (`gpu::gpu_device` in the program) previews stay on the CPU.
    explicit PreviewRenderer(RenderServices services, compositor::GpuDeviceSource gpu = {});
    ~PreviewRenderer() override;
    PreviewRenderer(const PreviewRenderer&) = delete;
    PreviewRenderer& operator=(const PreviewRenderer&) = delete;

    void replace_pending(std::vector<RenderRequest> requests) override;
    std::vector<RenderResult> receive() override;

private:
    std::shared_ptr<RenderQueue> queue_;
    std::thread thread_;
};

// The thread's body; returns once the stop flag is seen while taking a request. `gpu` as
// for PreviewRenderer.
void render_worker_loop(RenderQueue& queue, const RenderServices& services, compositor::GpuDeviceSource gpu = {});

// The layers' outlines at composition time t, in each layer's own units, parents applied;
// layers shown at t only.
std::vector<LayerOutline> layer_outlines(const EvaluatedFrame& frame, double t);

}  // namespace render
