/*
 * Drives the threaded preview renderer and checks the layer outlines it posts. Some tests go
 * through PreviewRenderer: requests are handed over as one list, and Inbox polls until the final
 * result for a frame arrives. The tests of stopping and replacing run the worker loop on a queue
 * they own, where a gate inside the effect builder holds a frame half drawn while the queue is
 * changed. While that thread runs, the tests touch its queue only under the queue's mutex. The
 * last tests call layer_outlines directly, without a thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/edit_access.hpp"
#include "render/context.hpp"
#include "render/preview_renderer.hpp"

namespace {

using namespace render;

// Position and anchor are equal, so the 32 x 32 solid covers the left half of the 64 x 32 picture.
// The clear background leaves the right half with alpha 0, which the pixel test relies on.
std::shared_ptr<const model::Project> red_comp() {
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, 64, 32);
    c.background = model::Color{0, 0, 0, 0};
    model::Layer red = render::testing::solid_layer(5, 32, 32);
    red.transform.position.value = model::Vec3{16, 16, 0};
    red.transform.anchor.value = model::Vec3{16, 16, 0};
    c.layers = {red};
    project->comps = {c};
    return project;
}

RenderRequest request(std::uint64_t comp, std::uint64_t frame = 0) {
    RenderRequest r;
    r.project = red_comp();
    // Session 3 and revision 7 are fixed marks that a result must carry back unchanged.
    r.session = 3;
    r.revision = 7;
    r.composition = comp;
    r.frame = frame;
    return r;
}

// Results as they arrive, kept across calls.
struct Inbox {
    PreviewRenderer& renderer;
    std::deque<RenderResult> backlog;

    // The results up to and including the final one for the frame.
    std::vector<RenderResult> until_final(std::uint64_t frame = 0) {
        // Polls, because one receive() may hand over several results or none. Whatever follows the
        // final result stays in the backlog for the next call, so frames sent in one list need one
        // shared Inbox. After 60 seconds the test is marked failed and the results so far are
        // returned.
        std::vector<RenderResult> all;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            for (RenderResult& r : renderer.receive()) backlog.push_back(std::move(r));
            while (!backlog.empty()) {
                RenderResult r = std::move(backlog.front());
                backlog.pop_front();
                // A preliminary result for the right frame does not end the wait, since the
                // picture is still to come.
                const bool done = !r.preliminary && r.frame == frame;
                all.push_back(std::move(r));
                if (done) return all;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "no final result";
        return all;
    }
};

TEST(PreviewRenderer, PostsOutlinesFirstThenBgraPixels) {
    PreviewRenderer renderer({});
    renderer.replace_pending({request(1)});
    const std::vector<RenderResult> results = Inbox{renderer}.until_final();
    ASSERT_EQ(results.size(), 2u);
    const RenderResult& early = results[0];
    EXPECT_TRUE(early.preliminary);
    EXPECT_FALSE(early.pixels);
    ASSERT_EQ(early.outlines.size(), 1u);
    // The box comes first, then the matrix a to f, here the identity, then the layer's id 5.
    EXPECT_EQ(early.outlines[0], (LayerOutline{0, 0, 32, 32, 1, 0, 0, 1, 0, 0, 5}));

    const RenderResult& last = results[1];
    ASSERT_TRUE(last.pixels) << last.error.value_or("");
    EXPECT_EQ(last.session, 3u);
    EXPECT_EQ(last.revision, 7u);
    EXPECT_EQ(early.revision, 7u);
    EXPECT_EQ(last.width, 64u);
    EXPECT_EQ(last.height, 32u);
    EXPECT_EQ(last.covered, (FrameRect{0, 0, 64, 32}));
    EXPECT_FALSE(last.drawn_on_gpu);
    const std::vector<std::uint8_t>& px = *last.pixels;
    // Opaque red in the order blue, green, red, alpha. Pixel 40 of the first row lies past the
    // solid's right edge at 32.
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{0, 0, 255, 255})) << "blue first";
    EXPECT_EQ(px[40 * 4 + 3], 0) << "right of the solid";
}

// Quality 2 halves both sides, 64 x 32 to 32 x 16. The region's left edge 8.4 becomes 8, and its
// height of 100 is cut to the 32 - 4 = 28 rows left below y = 4. Quality 0 still draws at full
// scale, 20 x 28, and is reported as 0.
TEST(PreviewRenderer, QualityAndRegionShrinkThePicture) {
    PreviewRenderer renderer({});
    RenderRequest half = request(1, 1);
    half.quality = 2;
    RenderRequest part = request(1, 2);
    part.region = FrameRect{8.4, 4, 20, 100};
    part.quality = 0;
    renderer.replace_pending({half, part});
    // Frame 1 is asked for first, in the order of the list; results for frame 2 that arrive
    // meanwhile wait in the shared backlog.
    Inbox inbox{renderer};
    const RenderResult a = inbox.until_final(1).back();
    EXPECT_EQ(a.width, 32u);
    EXPECT_EQ(a.height, 16u);
    EXPECT_EQ(a.quality, 2u);
    const RenderResult b = inbox.until_final(2).back();
    EXPECT_TRUE(b.has_region);
    EXPECT_EQ(b.region_x, 8);
    EXPECT_EQ(b.covered, (FrameRect{8, 4, 20, 28}));
    EXPECT_EQ(b.width, 20u);
    EXPECT_EQ(b.height, 28u);
    EXPECT_EQ(b.quality, 0u) << "copied unclamped";
}

TEST(PreviewRenderer, FailuresTravelAsTexts) {
    PreviewRenderer renderer({});
    renderer.replace_pending({request(9)});
    const std::vector<RenderResult> results = Inbox{renderer}.until_final();
    // There is no composition 9 to outline, so the final result is the only one, with no
    // preliminary before it.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, "no such composition");
    EXPECT_TRUE(results[0].outlines.empty());

    // The thread goes on serving after a failure.
    renderer.replace_pending({request(1, 4)});
    EXPECT_TRUE(Inbox{renderer}.until_final(4).back().pixels);
}

// Holds back whoever waits on it until released.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;

    void wait() {
        std::unique_lock lock(mutex);
        // The predicate lets a wait after release() return at once: the gate stays open for good,
        // so later frames are not held.
        opened.wait(lock, [&] { return open; });
    }
    void release() {
        {
            // Setting the flag under the mutex keeps it from slipping in between the waiter's
            // check and its sleep, where the notification would be lost.
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

// A request whose drawing waits at the gate: its layer has an effect, built while drawing.
RenderRequest held_request(std::uint64_t frame) {
    auto project = std::make_shared<model::Project>(*red_comp());
    // The effect makes the drawing call the effect builder, which happens after the preliminary
    // result is posted. A test that has seen the outlines therefore knows that the frame cannot
    // finish before the gate opens.
    model::mut(model::mut(project->comps, 0).layers, 0).effects.push_back(model::EffectNode{});
    RenderRequest r = request(1, frame);
    r.project = std::move(project);
    return r;
}

// The worker loop on a queue of the test's own, drawing only once the gate opens.
struct Worker {
    Gate gate;
    RenderQueue queue;
    RenderServices services{[this](const model::Effect&, double) {
        gate.wait();
        return compositor::EffectOp{};
    }};
    // Declared last: the thread starts at once and uses the gate, queue and services, which must
    // exist before it.
    std::thread thread{[this] { render_worker_loop(queue, services); }};

    // The gate opens first, since a thread held there would not get to see the stop and the join
    // would hang. A test that has joined the thread itself leaves nothing to join here.
    ~Worker() {
        gate.release();
        {
            const std::lock_guard lock(queue.mutex);
            queue.stop = true;
        }
        queue.wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    // Replaces whatever still waits in the queue; a request the thread has already taken is not
    // affected.
    void queue_only(std::vector<RenderRequest> requests) {
        {
            const std::lock_guard lock(queue.mutex);
            queue.pending.assign(requests.begin(), requests.end());
        }
        queue.wake.notify_all();
    }

    // Waits until the frame's result of that kind is posted.
    void wait_for(std::uint64_t frame, bool preliminary) {
        // The mutex is released during the sleep, so the worker can post. The test and the worker
        // share one condition variable.
        std::unique_lock lock(queue.mutex);
        EXPECT_TRUE(queue.wake.wait_for(lock, std::chrono::seconds(60), [&] { return answered(frame, preliminary); }))
            << "no result for frame " << frame;
    }

    // Takes no lock: the caller holds the queue's mutex or has joined the thread.
    bool answered(std::uint64_t frame, bool preliminary) const {
        return std::any_of(queue.results.begin(), queue.results.end(),
                           [&](const RenderResult& r) { return r.frame == frame && r.preliminary == preliminary; });
    }
};

TEST(PreviewRenderer, StoppingAnIdleThreadEndsIt) {
    Worker w;
    {
        const std::lock_guard lock(w.queue.mutex);
        w.queue.stop = true;
    }
    w.queue.wake.notify_all();
    // Joining here, not in the destructor, allows the results to be read without a lock.
    w.thread.join();
    EXPECT_TRUE(w.queue.results.empty());
}

TEST(PreviewRenderer, StoppingAbandonsTheRequestBeingDrawn) {
    Worker w;
    std::vector<RenderRequest> many;
    for (std::uint64_t f = 0; f < 50; ++f) many.push_back(held_request(f));
    w.queue_only(std::move(many));
    // From here on frame 0 is taken and cannot pass the gate. The stop is set before the gate
    // opens, so it is in place when the drawing resumes.
    w.wait_for(0, true);
    {
        const std::lock_guard lock(w.queue.mutex);
        w.queue.stop = true;
    }
    w.gate.release();
    w.thread.join();
    EXPECT_FALSE(w.answered(0, false)) << "the frame in progress is left unfinished and unsent";
    EXPECT_FALSE(w.answered(1, true));
    // Of the 50 requests only frame 0 was taken.
    EXPECT_EQ(w.queue.pending.size(), 49u);
}

TEST(PreviewRenderer, ReplacingTheListWhileDrawingDropsTheOldRequests) {
    Worker w;
    w.queue_only({held_request(0), held_request(1)});
    // Makes sure the thread has taken frame 0; otherwise the new list could drop that one too.
    w.wait_for(0, true);
    w.queue_only({held_request(2)});
    w.gate.release();
    w.wait_for(2, false);
    // Declared after the worker, so it is released first; the worker's destructor locks the same
    // mutex.
    const std::lock_guard lock(w.queue.mutex);
    EXPECT_TRUE(w.answered(0, false));
    EXPECT_FALSE(w.answered(1, true));
    EXPECT_FALSE(w.answered(1, false));
}

TEST(PreviewRenderer, ReleasingARendererWithPendingRequestsReturns) {
    std::vector<RenderRequest> many;
    for (std::uint64_t f = 0; f < 50; ++f) many.push_back(request(1, f));
    // Declared after the requests are built, and destroyed at the end of the test with most likely
    // many still waiting. The test passes by getting past that destructor.
    PreviewRenderer renderer({});
    renderer.replace_pending(std::move(many));
}

}  // namespace

namespace {

// The child's position (5, 5) is added to the parent's (10, 20), giving (15, 25) in the last
// matrix terms, while its own scale of 2 fills the diagonal.
TEST(LayerOutlines, ShownLayersWithTheirParents) {
    using compositor::EvaluatedLayer;
    EvaluatedFrame frame;
    frame.width = 100;
    frame.height = 100;
    EvaluatedLayer parent;
    parent.id = compositor::LayerId{1};
    parent.out_point = 10;
    parent.transform.position = model::Vec2{10, 20};
    EvaluatedLayer child;
    child.id = compositor::LayerId{2};
    child.out_point = 10;
    child.parent = compositor::LayerId{1};
    child.transform.position = model::Vec2{5, 5};
    child.transform.scale = model::Vec2{2, 2};
    child.source.v = compositor::Source::Solid{8, 4, {}};
    EvaluatedLayer later = child;
    later.id = compositor::LayerId{3};
    // Starts at 5, after the time 1 asked for below.
    later.in_point = 5;
    EvaluatedLayer echo = child;
    // An id with both top bits set counts as an echo copy; in all else this layer equals the child
    // that is shown.
    echo.id = compositor::LayerId{std::uint64_t{3} << 62};
    frame.layers = {parent, child, later, echo};
    const std::vector<LayerOutline> outlines = layer_outlines(frame, 1);
    ASSERT_EQ(outlines.size(), 2u) << "not yet shown, and echo copies, have no outline";
    EXPECT_EQ(outlines[1], (LayerOutline{0, 0, 8, 4, 2, 0, 0, 2, 15, 25, 2}));
}

// The shape is drawn from the corner of what it paints; its outline still speaks of the
// layer's own units, so that masks, handles and hit tests placed by it land on the shape.
TEST(LayerOutlines, AShapeOutlineLiesOnItsPathInTheLayersOwnUnits) {
    model::Project project;
    model::Composition comp = render::testing::comp(1);
    model::Layer shape = render::testing::filled_path_layer(4, {200, 100}, {600, 400});
    shape.transform.position.value = model::Vec3{50, 30, 0};
    shape.transform.scale.value = model::Vec3{2, 2, 1};
    comp.layers = {shape};
    project.comps = {comp};
    RenderContext context = render::testing::context();
    const auto frame = evaluate_frame(context, project, 1, 0);
    ASSERT_THAT(frame, platform::testing::Succeeded());
    const std::vector<LayerOutline> outlines = layer_outlines(*frame, 0);
    ASSERT_EQ(outlines.size(), 1u);
    const LayerOutline& o = outlines[0];

    // The layer's own placement: scaled by 2 and moved by (50, 30).
    const double placement[] = {o.a, o.b, o.c, o.d, o.e, o.f};
    const double expected[] = {2, 0, 0, 2, 50, 30};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(placement[i], expected[i], 1e-9) << i;
    // The box holds the path, give or take the edge the painter keeps around it.
    EXPECT_LE(o.x, 200);
    EXPECT_LE(o.y, 100);
    EXPECT_GE(o.x + o.width, 600);
    EXPECT_GE(o.y + o.height, 400);
    // Less than 3 units of slack on each side, counted in layer units. In composition units the
    // path's left edge would be at 200 * 2 + 50 = 450 instead.
    EXPECT_GT(o.x, 197);
    EXPECT_GT(o.y, 97);
    EXPECT_LT(o.x + o.width, 603);
    EXPECT_LT(o.y + o.height, 403);
}

}  // namespace
