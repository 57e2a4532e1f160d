// The preview thread's GPU: the hand-over from the set-up thread, the CPU fallback, a
// lost device and a device shared by several renderers. GPU cases skip, saying why, where
// no adapter can be had.

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device_loss.hpp"
#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "gpu/log.hpp"
#include "gpu_fixture.hpp"
#include "render/preview_renderer.hpp"

using platform::testing::Succeeded;

namespace {

using namespace render;
using namespace std::chrono_literals;

// A half-transparent solid over a transparent frame, with one effect that the test's
// builder turns into no operation.
std::shared_ptr<const model::Project> scene(std::uint32_t width = 64, std::uint32_t height = 32) {
    auto project = std::make_shared<model::Project>();
    model::Composition c = render::testing::comp(1, width, height);
    c.background = model::Color{0, 0, 0, 0};
    model::Layer layer = render::testing::solid_layer(5, 32, 32);
    layer.content = model::content::Solid{32, 32, model::Color{0.2, 0.6, 0.9, 0.5}};
    // With the anchor at its middle, the 32 × 32 solid covers x from 4 to 36 and y from -6 to 26.
    // Pixel (20, 10), which the tests sample, lies well inside it.
    layer.transform.position.value = model::Vec3{20, 10, 0};
    layer.transform.anchor.value = model::Vec3{16, 16, 0};
    // Without an effect the builder would not be called, and Hold could not stop a frame while it
    // is drawn.
    layer.effects.push_back(model::EffectNode{});
    c.layers = {layer};
    project->comps = {c};
    return project;
}

// The default project is built anew at each call, so requests do not share one unless the test
// passes it.
RenderRequest request(std::uint64_t frame, bool force_cpu = false,
                      std::shared_ptr<const model::Project> project = scene()) {
    RenderRequest r;
    r.project = std::move(project);
    r.composition = 1;
    r.frame = frame;
    r.force_cpu = force_cpu;
    return r;
}

// Every line logged while it lives, with its target.
struct LogLines {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> lines;
    // Declared after mutex and lines, because the sink may be called from another thread as soon
    // as it is set.
    gpu::LogSink previous = gpu::set_log_sink([this](gpu::LogLevel, std::string_view target, std::string_view m) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(target, m);
    });
    ~LogLines() { gpu::set_log_sink(previous); }

    // Returns copies made under the lock, since other threads may add lines while the test reads.
    std::vector<std::string> under(std::string_view target) {
        const std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& [t, m] : lines)
            if (t == target) out.push_back(m);
        return out;
    }
};

// Holds the effect builder, and so the drawing of a frame, while armed.
struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    // armed is set by the test; reached is the builder's answer that a frame has arrived and is
    // waiting.
    bool armed = false, reached = false;

    compositor::EffectOp build() {
        std::unique_lock lock(mutex);
        if (armed) {
            reached = true;
            changed.notify_all();
            // Waiting releases the mutex, which lets set() take it. There is no time limit here,
            // so the hold must be ended by set(false).
            changed.wait(lock, [&] { return !armed; });
        }
        return compositor::EffectOp{};
    }
    void set(bool on) {
        {
            const std::lock_guard lock(mutex);
            armed = on;
            // Cleared on both arming and release, so that wait_reached() does not take an earlier
            // arrival for a new one.
            reached = false;
        }
        changed.notify_all();
    }
    bool wait_reached() {
        std::unique_lock lock(mutex);
        // The limit turns a frame that does not arrive into a failed assertion instead of a
        // hanging test.
        return changed.wait_for(lock, 60s, [&] { return reached; });
    }
};

// The worker loop on a queue of the test's own.
struct Worker {
    Hold hold;
    RenderQueue queue;
    RenderServices services{[this](const model::Effect&, double) { return hold.build(); }};
    // Declared after hold, queue and services, because the loop it starts uses them at once.
    std::thread thread;

    explicit Worker(compositor::GpuDeviceSource gpu)
        : thread([this, gpu = std::move(gpu)] { render_worker_loop(queue, services, gpu); }) {}

    ~Worker() {
        // The hold must end first: a loop still waiting in the builder would not see stop, and
        // join() would not return.
        hold.set(false);
        {
            const std::lock_guard lock(queue.mutex);
            // Set under the queue's mutex, so the change cannot slip in between the loop's check
            // and its wait and leave it asleep.
            queue.stop = true;
        }
        queue.wake.notify_all();
        thread.join();
    }

    void send(RenderRequest r) {
        {
            const std::lock_guard lock(queue.mutex);
            // Replaces whatever is pending, so the newest request is the one left to draw.
            queue.pending.assign(1, std::move(r));
        }
        // The loop and results_of() wait on this one variable, so all waiters are woken; waking a
        // single one could reach the wrong side.
        queue.wake.notify_all();
    }

    // The results of the frame up to its final one, taken from the queue.
    std::vector<RenderResult> results_of(std::uint64_t frame) {
        std::unique_lock lock(queue.mutex);
        const auto is_final = [&](const RenderResult& r) { return r.frame == frame && !r.preliminary; };
        const bool done = queue.wake.wait_for(
            lock, 60s, [&] { return std::any_of(queue.results.begin(), queue.results.end(), is_final); });
        EXPECT_TRUE(done) << "no final result for frame " << frame;
        // Takes everything in the queue, including preliminary results. After a timeout the list
        // may be empty or lack the final result.
        std::vector<RenderResult> out(std::make_move_iterator(queue.results.begin()),
                                      std::make_move_iterator(queue.results.end()));
        queue.results.clear();
        return out;
    }

    RenderResult draw(RenderRequest r) {
        // Read before the request is moved from.
        const std::uint64_t frame = r.frame;
        send(std::move(r));
        std::vector<RenderResult> all = results_of(frame);
        // A frame's preliminary result comes before its final one, so the last entry is the one
        // wanted.
        return all.empty() ? RenderResult{} : all.back();
    }

    // Frames drawn until one comes from the GPU, which the set-up thread hands over meanwhile.
    std::uint64_t frames = 0;
    bool until_on_gpu() {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            const RenderResult r = draw(request(frames++));
            EXPECT_TRUE(r.pixels) << r.error.value_or("");
            if (r.drawn_on_gpu) return true;
            // The pause gives the set-up thread time to finish without drawing frames in a tight
            // loop.
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
};

// Devices on the software adapter, opened anew once the last one was lost, as the
// process's own device is.
struct SoftwareDevices {
    // The counter and the name are shared and captured by copy, so a set-up thread that outlives
    // its worker can still use them.
    std::shared_ptr<std::atomic<int>> opened = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::string> opener_thread = std::make_shared<std::string>();
    std::shared_ptr<gpu::DeviceCell> cell = std::make_shared<gpu::DeviceCell>([opened = opened, name = opener_thread] {
        // The first opening alone records its thread, so the name is not overwritten when a lost
        // device is replaced.
        if (++*opened == 1) {
            char buffer[32] = {};
            pthread_getname_np(pthread_self(), buffer, sizeof buffer);
            *name = buffer;
        }
        return compositor::testing::open_software_device();
    });

    compositor::GpuDeviceSource source() const {
        // Sources made from one SoftwareDevices share its cell, and therefore the device, until
        // that device is lost.
        return [cell = cell] { return cell->get(); };
    }

    // Loses the device in use.
    void lose() const {
        const gpu::DeviceResult device = cell->get();
        ASSERT_TRUE(device);
        gpu::testing::lose_device(**device);
    }
};

class PreviewGpu : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test body from running. The probe does not go through devices,
    // so its opened count still starts at 0.
    void SetUp() override {
        const gpu::DeviceResult probe = compositor::testing::software_device();
        if (!probe) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << probe.error().display();
    }
    SoftwareDevices devices;
};

// Within two 8-bit levels in every byte.
void expect_same_picture(const RenderResult& got, const RenderResult& want) {
    // A fatal assertion leaves this helper but not the calling test. The sizes are compared first
    // because the loop indexes both buffers with one counter.
    ASSERT_TRUE(got.pixels && want.pixels);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    const std::vector<std::uint8_t>& a = *got.pixels;
    const std::vector<std::uint8_t>& b = *want.pixels;
    ASSERT_EQ(a.size(), b.size());
    // A fatal check stops at the first differing byte instead of reporting thousands.
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 2) << "byte " << i;
}

// The frames a worker draws until the log under `target` has a line.
void draw_until_logged(Worker& w, LogLines& log, std::string_view target) {
    // Running out of time is not reported here; callers compare the log afterwards, which fails if
    // the line is missing.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (log.under(target).empty() && std::chrono::steady_clock::now() < deadline) {
        const RenderResult r = w.draw(request(w.frames++));
        EXPECT_TRUE(r.pixels) << r.error.value_or("");
        // A GPU frame counts as a failure here, so this is for tests in which the device cannot
        // come back.
        EXPECT_FALSE(r.drawn_on_gpu);
        std::this_thread::sleep_for(20ms);
    }
}

TEST_F(PreviewGpu, TheSetUpThreadHandsTheGpuOverAndTheGpuDraws) {
    Worker w(devices.source());
    ASSERT_TRUE(w.until_on_gpu());
    // Linux keeps 15 characters of a thread's name, which is why the expected name breaks off
    // here.
    EXPECT_EQ(*devices.opener_thread, "kinema-gpu-setu") << "the device is asked for on the set-up thread";

    w.send(request(100));
    const std::vector<RenderResult> both = w.results_of(100);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(both[0].preliminary);
    EXPECT_TRUE(both[0].drawn_on_gpu) << "a preliminary result in GPU mode";
    EXPECT_TRUE(both[1].drawn_on_gpu);
    const RenderResult on_cpu = w.draw(request(101, true));
    EXPECT_FALSE(on_cpu.drawn_on_gpu) << "asked for the CPU";
    expect_same_picture(both[1], on_cpu);
    // Row 10, column 20, fourth byte of the pixel. Over the transparent background the solid keeps
    // its alpha 0.5, and 0.5 × 255 = 127.5 rounds to 128.
    EXPECT_EQ((*both[1].pixels)[(10 * 64 + 20) * 4 + 3], 128) << "the solid's alpha, unpremultiplied";
    EXPECT_EQ(*devices.opened, 1);
}

// Uses no fixture, so it also runs on machines without an adapter.
TEST(PreviewGpuFallback, WithoutAGpuPreviewsRenderOnTheCpuAndSaySoOnce) {
    LogLines log;
    std::atomic<int> asked = 0;
    Worker w([&] {
        ++asked;
        return gpu::DeviceResult(tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}));
    });
    const std::string line = "previews render on the CPU: the GPU is turned off (CANVAS_GPU=off)";
    draw_until_logged(w, log, "kinema_app::render");
    // One more frame after the message, to show that neither the line nor the question to the
    // source is repeated.
    const RenderResult after = w.draw(request(w.frames++));
    EXPECT_TRUE(after.pixels);
    EXPECT_FALSE(after.drawn_on_gpu);
    EXPECT_EQ(log.under("kinema_app::render"), std::vector<std::string>{line});
    EXPECT_EQ(asked, 1) << "never asked again";
}

TEST_F(PreviewGpu, ADeviceLostBetweenFramesIsSeenBeforeTheNextWhichDrawsOnTheCpu) {
    LogLines quiet;
    Worker w(devices.source());
    ASSERT_TRUE(w.until_on_gpu());
    // until_on_gpu() has taken the final result of its last frame, so no request is under way when
    // the device goes.
    devices.lose();
    const RenderResult r = w.draw(request(100));
    // The streamed message is evaluated only when the expectation fails, and then there is an
    // error to dereference.
    EXPECT_FALSE(r.error) << *r.error;
    EXPECT_FALSE(r.drawn_on_gpu) << "the new compositor is set up off the render thread";
    expect_same_picture(r, w.draw(request(101, true)));

    ASSERT_TRUE(w.until_on_gpu()) << "the set-up hands a compositor on a new device over";
    // The first device and its replacement; the CPU frames in between open none.
    EXPECT_EQ(*devices.opened, 2);
    EXPECT_TRUE(quiet.under("kinema_app::render").empty()) << "the GPU is had again: no fallback";
}

TEST_F(PreviewGpu, ADeviceLostWhileARequestIsUnderWayIsSeenBeforeItsFrameIsDrawn) {
    LogLines quiet;
    Worker w(devices.source());
    ASSERT_TRUE(w.until_on_gpu());
    // Armed before the request is sent, or the frame might pass the builder before the test can
    // stop it.
    w.hold.set(true);
    w.send(request(100));
    // From here the loop stands inside frame 100, so the loss falls at a known point of the
    // drawing.
    ASSERT_TRUE(w.hold.wait_reached());
    devices.lose();
    // Released before the results are read, since the final one cannot arrive while the builder
    // waits.
    w.hold.set(false);
    const RenderResult lost = w.results_of(100).back();
    EXPECT_FALSE(lost.error) << *lost.error;
    EXPECT_FALSE(lost.drawn_on_gpu);
    expect_same_picture(lost, w.draw(request(101, true)));

    const RenderResult next = w.draw(request(102));
    EXPECT_FALSE(next.error) << *next.error;
    EXPECT_TRUE(next.pixels);
    ASSERT_TRUE(w.until_on_gpu());
    EXPECT_EQ(*devices.opened, 2);
    EXPECT_TRUE(quiet.under("kinema_app::render").empty()) << "the GPU is had again: no fallback";
}

TEST_F(PreviewGpu, WhenALostDeviceCannotBeOpenedAgainPreviewsStayOnTheCpu) {
    LogLines log;
    auto calls = std::make_shared<std::atomic<int>>(0);
    Worker w([calls, first = devices.source()] {
        // The first call gives a working device; later ones fail, as when the adapter is gone for
        // good.
        if (++*calls == 1) return first();
        return gpu::DeviceResult(tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::DeviceFailed, "gone"}));
    });
    ASSERT_TRUE(w.until_on_gpu());
    devices.lose();
    draw_until_logged(w, log, "kinema_app::render");
    const RenderResult after = w.draw(request(w.frames++));
    EXPECT_TRUE(after.pixels);
    EXPECT_FALSE(after.drawn_on_gpu);
    EXPECT_EQ(log.under("kinema_app::render"),
              std::vector<std::string>{"previews render on the CPU: graphics device failed: gone"});
    EXPECT_EQ(*calls, 2) << "asked once more, then never again";
}

// A promise kept when the last copy of `ends` goes, which a set-up thread's device
// source holds: the thread has finished then.
struct SetUpEnd {
    std::shared_ptr<std::promise<void>> finished = std::make_shared<std::promise<void>>();
    std::future<void> done = finished->get_future();
    // A shared pointer to null still runs its deleter when the last copy goes. The deleter owns a
    // share of the promise, so it can keep it even after this struct is gone.
    std::shared_ptr<void> ends{nullptr, [finished = finished](void*) { finished->set_value(); }};
};

TEST_F(PreviewGpu, StoppingDoesNotWaitForASetUpAfterALoss) {
    LogLines quiet;
    auto gate = std::make_shared<std::promise<void>>();
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto waiting = std::make_shared<std::promise<void>>();
    SetUpEnd end;
    {
        // The exchange takes the test's own copy away. If it stayed in end, the promise would not
        // be kept even after the set-up thread had finished.
        Worker w([calls, waiting, ends = std::exchange(end.ends, nullptr), open = gate->get_future().share(),
                  first = devices.source()] {
            if (++*calls > 1) {
                waiting->set_value();
                // Limited, so the set-up thread still ends if an assertion leaves the test before
                // the gate is opened.
                open.wait_for(30s);
            }
            return first();
        });
        ASSERT_TRUE(w.until_on_gpu());
        devices.lose();
        const RenderResult r = w.draw(request(100));
        EXPECT_TRUE(r.pixels) << "drawn on the CPU while the set-up waits for its device";
        EXPECT_FALSE(r.drawn_on_gpu);
        ASSERT_EQ(waiting->get_future().wait_for(60s), std::future_status::ready) << "the set-up started again";
    }
    // Leaving the block joined the render thread, yet the set-up still holds its copy of ends, so
    // the join did not wait for it.
    EXPECT_EQ(end.done.wait_for(0s), std::future_status::timeout) << "stopped while the set-up waits";
    EXPECT_EQ(*calls, 2);
    // Lets the waiting set-up go on; its end is awaited so that the thread does not run on into
    // the next test.
    gate->set_value();
    EXPECT_EQ(end.done.wait_for(60s), std::future_status::ready);
}

TEST_F(PreviewGpu, TwoRenderersTakeTurnsOnTheOneDevice) {
    Worker a(devices.source());
    ASSERT_TRUE(a.until_on_gpu());
    Worker b(devices.source());
    ASSERT_TRUE(b.until_on_gpu()) << "the second renderer's set-up takes the device the first drew with";
    // Drawn on the CPU as the reference. The scene does not change with the frame number, so one
    // picture serves all the comparisons below.
    const RenderResult want = a.draw(request(1000, true));
    for (std::uint64_t frame = 1001; frame < 1005; ++frame) {
        // The workers draw alternately, so a renderer that left the shared device in a bad state
        // would spoil the other's next frame.
        for (Worker* w : {&a, &b}) {
            const RenderResult got = w->draw(request(frame));
            EXPECT_FALSE(got.error) << *got.error;
            EXPECT_TRUE(got.drawn_on_gpu) << frame;
            expect_same_picture(got, want);
        }
    }
    EXPECT_EQ(*devices.opened, 1);
}

TEST_F(PreviewGpu, ARendererClosedDuringItsSetUpLeavesTheDeviceToOthers) {
    auto gate = std::make_shared<std::promise<void>>();
    SetUpEnd end;
    {
        Worker closed(
            [ends = std::exchange(end.ends, nullptr), open = gate->get_future().share(), source = devices.source()] {
                // Waits without a limit, which works because no assertion stands between the
                // worker's block and the opening of the gate.
                open.wait();
                return source();
            });
    }
    gate->set_value();
    // Waiting for the closed renderer's set-up to end makes sure it has had the device before the
    // second worker asks for it.
    ASSERT_EQ(end.done.wait_for(60s), std::future_status::ready) << "the set-up drops its compositor and ends";

    Worker w(devices.source());
    ASSERT_TRUE(w.until_on_gpu());
    const RenderResult got = w.draw(request(100));
    EXPECT_FALSE(got.error) << *got.error;
    expect_same_picture(got, w.draw(request(101, true)));
    EXPECT_EQ((*got.pixels)[(10 * 64 + 20) * 4 + 3], 128) << "not a blank frame";
    // The device opened for the closed renderer stayed in the cell, and the second worker drew
    // with it.
    EXPECT_EQ(*devices.opened, 1);
}

TEST_F(PreviewGpu, AGraphWiderThanTheDeviceHoldsIsDrawnOnTheCpu) {
    const gpu::DeviceResult device = compositor::testing::open_software_device(1);
    ASSERT_THAT(device, Succeeded());
    const std::uint32_t side = (*device)->limits().maxTextureDimension2D;
    ASSERT_LT(side, 16384u) << "a device of smaller textures than the largest picture";
    Worker w([device] { return device; });
    ASSERT_TRUE(w.until_on_gpu());

    // Four pixels wider than a texture of this device can be, while the height of 16 keeps the
    // picture small.
    const std::shared_ptr<const model::Project> wide = scene(side + 4, 16);
    const RenderResult got = w.draw(request(100, false, wide));
    EXPECT_FALSE(got.error) << *got.error;
    EXPECT_FALSE(got.drawn_on_gpu);
    ASSERT_EQ(got.width, side + 4);
    expect_same_picture(got, w.draw(request(101, true, wide)));
    // The row length is now side + 4, but the sampled pixel is still column 20 of row 10, inside
    // the solid.
    EXPECT_EQ((*got.pixels)[(10 * (side + 4) + 20) * 4 + 3], 128) << "the solid, unpremultiplied";
    // No until_on_gpu() is needed first: a frame that is too wide goes to the CPU by itself, and
    // the compositor stays in use.
    EXPECT_TRUE(w.draw(request(102)).drawn_on_gpu) << "the GPU draws the next frame that fits";
}

}  // namespace
