/*
 * Draws preview frames on one worker thread and passes results back through a queue shared with
 * the PreviewRenderer. replace_pending fills the queue, render_worker_loop takes one request at a
 * time, and serve evaluates the frame, posts a preliminary result with outlines and expression
 * failures, then draws and posts the finished one. The mutex guards the pending and result lists
 * and is not held while a frame is worked on. A stop ends the loop and cuts the current frame
 * short between stages, with no further result for it.
 */
#include "render/preview_renderer.hpp"

#include <pthread.h>

#include <algorithm>
#include <cmath>

#include "model/scene/frame_conversion.hpp"
#include "model/scene/placement.hpp"
#include "model/scene/timing.hpp"
#include "platform/saturate.hpp"
#include "preview_compositors.hpp"
#include "render/context.hpp"
#include "render/timing.hpp"

namespace render {

namespace {

std::int64_t rounded(double v) { return platform::saturate_i64(std::round(v)); }

// The thread's own state between requests.
struct Worker {
    // The services must outlive the worker, as the copy held by the thread's lambda does.
    const RenderServices& services;
    PreviewCompositors compositors;
    std::optional<RenderContext> context;
    std::optional<std::filesystem::path> context_folder;
};

// Kept for the same folder (paths compared component by component); rebuilt otherwise.
RenderContext& context_for(Worker& w, const std::optional<std::filesystem::path>& folder) {
    // Two absent folders count as the same, an absent and a present one do not, and a/./b equals
    // a/b once both are normalised.
    const bool same =
        w.context &&
        ((!folder && !w.context_folder) ||
         (folder && w.context_folder && folder->lexically_normal().compare(w.context_folder->lexically_normal()) == 0));
    if (same) return *w.context;
    // The old context goes before the new one is built, so a throw while building leaves none
    // rather than one for the wrong folder.
    w.context.reset();
    RenderContext context = folder_render_context(folder, w.services);
    w.context = std::move(context);
    w.context_folder = folder;
    return *w.context;
}

// The quality copied here is the requested one, not the clamped one used for drawing.
RenderResult keys_of(const RenderRequest& r) {
    RenderResult result;
    if (r.region) {
        result.has_region = true;
        result.region_x = rounded(r.region->x);
        result.region_y = rounded(r.region->y);
        result.region_width = rounded(r.region->width);
        result.region_height = rounded(r.region->height);
    }
    result.session = r.session;
    result.revision = r.revision;
    result.composition = r.composition;
    result.frame = r.frame;
    result.quality = r.quality;
    return result;
}

// Only entries keyed to the requested composition and session are passed on, so a failure recorded
// under another composition is left out.
std::vector<ExpressionFailure> failures_of(const RenderContext& context, const RenderRequest& r) {
    std::vector<ExpressionFailure> out;
    for (const auto& [key, text] : context.expressions->error_record()) {
        if (key.composition == r.composition && key.document == r.session) {
            out.push_back({key.layer, key.property, text});
        }
    }
    return out;
}

// The picture as 8-bit BGRA: the one place where the viewer's byte order is made.
std::shared_ptr<const std::vector<std::uint8_t>> viewer_bytes(const compositor::FloatImage& picture) {
    std::vector<std::uint8_t> bytes = model::scene::frame_to_rgba8(picture);
    // Swaps red and blue: 10, 20, 30, 255 becomes 30, 20, 10, 255.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) std::swap(bytes[i], bytes[i + 2]);
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

void post(RenderQueue& queue, RenderResult result) {
    {
        const std::lock_guard lock(queue.mutex);
        queue.results.push_back(std::move(result));
    }
    queue.wake.notify_all();
}

// Between the stages of a frame and between the layers of its draw: a stop asked meanwhile
// ends the frame unfinished, so releasing the renderer never waits for a whole frame.
bool stop_asked(const RenderQueue& queue) { return queue.stop.load(); }

void serve(Worker& w, RenderQueue& queue, const RenderRequest& request) {
    w.compositors.refresh();
    RenderResult result = keys_of(request);
    // Read after refresh, so that a compositor just handed over counts. The preliminary result
    // carries this mode; the finished one gets what really drew the picture.
    result.drawn_on_gpu = w.compositors.gpu_mode();
    const auto& comps = request.project->comps;
    const auto comp = std::find_if(comps.begin(), comps.end(),
                                   [&](const model::Composition& c) { return c.id == request.composition; });
    if (comp == comps.end()) {
        result.error = "no such composition";
        post(queue, std::move(result));
        return;
    }
    RenderContext& context = context_for(w, request.folder);
    const double rate = frames_per_second(comp->rate);
    // Frame 45 at 30 frames per second is 1.5 seconds; a rate of zero or less gives time 0 instead
    // of a division by it.
    const double t = rate > 0 ? double(request.frame) / rate : 0;

    auto frame = evaluate_frame(context, *request.project, request.composition, t, request.session);
    if (stop_asked(queue)) return;
    if (!frame) {
        result.error = frame.error().display();
        post(queue, std::move(result));
        return;
    }
    // Must come before the frame is moved into the crop and scale below, and so is independent of
    // region and quality.
    result.outlines = layer_outlines(*frame, t);
    result.failures = failures_of(context, request);
    RenderResult preliminary = result;
    preliminary.preliminary = true;
    post(queue, std::move(preliminary));
    if (stop_asked(queue)) return;

    // Quality is a divisor: 2 draws at scale 0.5, 0 counts as 1 and 9 as 4.
    const std::uint32_t q = std::clamp<std::uint32_t>(request.quality, 1, 4);
    auto [scaled, covered] = crop_and_scale_comp(std::move(*frame), request.region, 1.0 / q);
    result.covered = covered;
    const DrawnFrame drawn = w.compositors.draw(scaled, w.services.effects, t, request.force_cpu);
    if (stop_asked(queue)) return;  // the picture may be unfinished
    result.drawn_on_gpu = drawn.drawn_on_gpu;
    const auto& picture = drawn.picture;
    if (picture) {
        result.pixels = viewer_bytes(*picture);
        result.width = std::uint32_t(picture->width);
        result.height = std::uint32_t(picture->height);
    } else {
        result.error = picture.error().display();
    }
    post(queue, std::move(result));
}

}  // namespace

// Stop is tested before the pending list, so requests still waiting at a stop are dropped. The
// queue must outlive the worker, whose compositors keep the address of its stop flag.
void render_worker_loop(RenderQueue& queue, const RenderServices& services, compositor::GpuDeviceSource gpu) {
    Worker worker{services, PreviewCompositors(std::move(gpu), &queue.stop)};
    while (true) {
        RenderRequest request;
        {
            std::unique_lock lock(queue.mutex);
            queue.wake.wait(lock, [&] { return queue.stop || !queue.pending.empty(); });
            if (queue.stop) return;
            request = std::move(queue.pending.front());
            queue.pending.pop_front();
        }
        serve(worker, queue, request);
    }
}

PreviewRenderer::PreviewRenderer(RenderServices services, compositor::GpuDeviceSource gpu)
    : queue_(std::make_shared<RenderQueue>()) {
    // The lambda owns a share of the queue and its own services. Default effects are filled in
    // first, because serve passes the effect builder straight to draw.
    thread_ = std::thread([queue = queue_, services = with_default_effects(std::move(services)), gpu = std::move(gpu)] {
        pthread_setname_np(pthread_self(), "kinema-render");
        render_worker_loop(*queue, services, gpu);
    });
}

PreviewRenderer::~PreviewRenderer() {
    {
        const std::lock_guard lock(queue_->mutex);
        // Set under the mutex although it can be read without it: otherwise the worker could test
        // its condition, miss both flag and notification, and sleep while join waits for it.
        queue_->stop = true;
    }
    queue_->wake.notify_all();
    thread_.join();
}

// Drops the requests not yet begun and puts these in their place; the one being served runs on and
// its results still arrive. An empty list just clears the queue.
void PreviewRenderer::replace_pending(std::vector<RenderRequest> requests) {
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->pending.assign(std::make_move_iterator(requests.begin()), std::make_move_iterator(requests.end()));
    }
    queue_->wake.notify_all();
}

// Takes what has been posted so far, in posting order, without waiting for more; the list may be
// empty.
std::vector<RenderResult> PreviewRenderer::receive() {
    const std::lock_guard lock(queue_->mutex);
    std::vector<RenderResult> out(std::make_move_iterator(queue_->results.begin()),
                                  std::make_move_iterator(queue_->results.end()));
    queue_->results.clear();
    return out;
}

namespace {

struct ContentSize {
    double w = 0, h = 0;
};

// A transition takes the size of its from side; an empty pointer or a source kind not named here
// gives 0 by 0.
ContentSize content_size(const compositor::Source& source) {
    using model::scene::Source;
    return std::visit(
        [](const auto& s) -> ContentSize {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Source::Solid>) {
                return {double(s.width), double(s.height)};
            } else if constexpr (std::is_same_v<T, compositor::Pixels>) {
                return s.buffer ? ContentSize{double(s.buffer->width), double(s.buffer->height)} : ContentSize{};
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const compositor::FrameSource>>) {
                if (!s) return {};
                const compositor::FrameSize size = s->size();
                return {double(size.width), double(size.height)};
            } else if constexpr (std::is_same_v<T, compositor::ShapeSource>) {
                return {s.viewport.x1 - s.viewport.x0, s.viewport.y1 - s.viewport.y0};
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const EvaluatedFrame>>) {
                return s ? ContentSize{double(s->width), double(s->height)} : ContentSize{};
            } else if constexpr (std::is_same_v<T, platform::Box<compositor::TransitionSource>>) {
                return s->from ? ContentSize{double(s->from->width), double(s->from->height)} : ContentSize{};
            } else {
                return {};
            }
        },
        source.v);
}

}  // namespace

std::vector<LayerOutline> layer_outlines(const EvaluatedFrame& frame, double t) {
    constexpr std::uint64_t kBound = std::uint64_t{1} << 60;  // echo copies and carriers lie above
    std::vector<LayerOutline> out;
    for (const compositor::EvaluatedLayer& layer : frame.layers) {
        if (layer.id.value >= kBound || !model::scene::takes_part_at(layer, t)) continue;
        const ContentSize size = content_size(layer.source);
        // The placement takes the content's corner to the composition; the layer's own
        // units have that corner at the content origin.
        const model::Vec2 origin = layer.content_origin;
        // Translation first, then placement: with content origin (10, 20), the point (10, 20)
        // becomes (0, 0), which the placement takes to the corner's place.
        const model::vector::Affine m = model::vector::compose(model::scene::layer_placement(frame, layer, t),
                                                               model::vector::Affine::translate(-origin.x, -origin.y));
        out.push_back({origin.x, origin.y, size.w, size.h, m.a, m.b, m.c, m.d, m.e, m.f, layer.id.value});
    }
    return out;
}

}  // namespace render
