// The preview thread's GPU: the hand-over from the set-up thread, the CPU fallback and a
// lost device. GPU cases skip, saying why, where no adapter can be had.

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "eval_fixtures.hpp"
#include "gpu/log.hpp"
#include "gpu_fixture.hpp"
#include "render/preview_renderer.hpp"

namespace {

using namespace render;
using namespace std::chrono_literals;

// A half-transparent solid over a transparent frame, with one effect that the test's
// builder turns into no operation.
std::shared_ptr<const model::Project> scene() {
    auto project = std::make_shared<model::Project>();
    model::Composition c = eval_test::comp(1, 64, 32);
    c.background = model::Color{0, 0, 0, 0};
    model::Layer layer = eval_test::solid_layer(5, 32, 32);
    layer.content = model::content::Solid{32, 32, model::Color{0.2, 0.6, 0.9, 0.5}};
    layer.transform.position.value = model::Vec3{20, 10, 0};
    layer.transform.anchor.value = model::Vec3{16, 16, 0};
    layer.effects.push_back(model::EffectNode{});
    c.layers = {layer};
    project->comps = {c};
    return project;
}

RenderRequest request(std::uint64_t frame, bool force_cpu = false) {
    RenderRequest r;
    r.project = scene();
    r.composition = 1;
    r.frame = frame;
    r.force_cpu = force_cpu;
    return r;
}

// Every line logged while it lives, with its target.
struct LogLines {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> lines;
    gpu::LogSink previous = gpu::set_log_sink([this](gpu::LogLevel, std::string_view target, std::string_view m) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(target, m);
    });
    ~LogLines() { gpu::set_log_sink(previous); }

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
    bool armed = false, reached = false;

    compositor::EffectOp build() {
        std::unique_lock lock(mutex);
        if (armed) {
            reached = true;
            changed.notify_all();
            changed.wait(lock, [&] { return !armed; });
        }
        return compositor::EffectOp{};
    }
    void set(bool on) {
        {
            const std::lock_guard lock(mutex);
            armed = on;
            reached = false;
        }
        changed.notify_all();
    }
    bool wait_reached() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 60s, [&] { return reached; });
    }
};

// The worker loop on a queue of the test's own.
struct Worker {
    Hold hold;
    RenderQueue queue;
    RenderServices services{[this](const model::Effect&, double) { return hold.build(); }};
    std::thread thread;

    explicit Worker(compositor::GpuDeviceSource gpu)
        : thread([this, gpu = std::move(gpu)] { render_worker_loop(queue, services, gpu); }) {}

    ~Worker() {
        hold.set(false);
        {
            const std::lock_guard lock(queue.mutex);
            queue.stop = true;
        }
        queue.wake.notify_all();
        thread.join();
    }

    void send(RenderRequest r) {
        {
            const std::lock_guard lock(queue.mutex);
            queue.pending.assign(1, std::move(r));
        }
        queue.wake.notify_all();
    }

    // The results of the frame up to its final one, taken from the queue.
    std::vector<RenderResult> results_of(std::uint64_t frame) {
        std::unique_lock lock(queue.mutex);
        const auto is_final = [&](const RenderResult& r) { return r.frame == frame && !r.preliminary; };
        const bool done = queue.wake.wait_for(lock, 60s, [&] {
            return std::any_of(queue.results.begin(), queue.results.end(), is_final);
        });
        EXPECT_TRUE(done) << "no final result for frame " << frame;
        std::vector<RenderResult> out(std::make_move_iterator(queue.results.begin()),
                                      std::make_move_iterator(queue.results.end()));
        queue.results.clear();
        return out;
    }

    RenderResult draw(RenderRequest r) {
        const std::uint64_t frame = r.frame;
        send(std::move(r));
        std::vector<RenderResult> all = results_of(frame);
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
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
};

// Devices on the software adapter, opened anew once the last one was lost, as the
// process's own device is.
struct SoftwareDevices {
    std::shared_ptr<std::atomic<int>> opened = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::string> opener_thread = std::make_shared<std::string>();
    std::shared_ptr<gpu::DeviceCell> cell = std::make_shared<gpu::DeviceCell>([opened = opened, name = opener_thread] {
        if (++*opened == 1) {
            char buffer[32] = {};
            pthread_getname_np(pthread_self(), buffer, sizeof buffer);
            *name = buffer;
        }
        return compositor::test::open_software_device();
    });

    compositor::GpuDeviceSource source() const {
        return [cell = cell] { return cell->get(); };
    }

    // Destroys the device in use and waits for its loss to be reported.
    void lose() const {
        const gpu::DeviceResult device = cell->get();
        ASSERT_TRUE(device);
        (*device)->api().device_destroy((*device)->device());
        (*device)->api().instance_process_events((*device)->instance());
        ASSERT_TRUE((*device)->lost_reason());
    }
};

class PreviewGpu : public ::testing::Test {
protected:
    void SetUp() override {
        const gpu::DeviceResult probe = compositor::test::software_device();
        if (!probe) GTEST_SKIP() << "no GPU adapter for the GPU tests: " << probe.error().display();
    }
    SoftwareDevices devices;
};

// Within two 8-bit levels in every byte.
void expect_same_picture(const RenderResult& got, const RenderResult& want) {
    ASSERT_TRUE(got.pixels && want.pixels);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    const std::vector<std::uint8_t>& a = *got.pixels;
    const std::vector<std::uint8_t>& b = *want.pixels;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 2) << "byte " << i;
}

TEST_F(PreviewGpu, TheSetUpThreadHandsTheGpuOverAndTheGpuDraws) {
    Worker w(devices.source());
    ASSERT_TRUE(w.until_on_gpu());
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
    EXPECT_EQ((*both[1].pixels)[(10 * 64 + 20) * 4 + 3], 128) << "the solid's alpha, unpremultiplied";
    EXPECT_EQ(*devices.opened, 1);
}

TEST(PreviewGpuFallback, WithoutAGpuPreviewsRenderOnTheCpuAndSaySoOnce) {
    LogLines log;
    std::atomic<int> asked = 0;
    Worker w([&] {
        ++asked;
        return gpu::DeviceResult(tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}));
    });
    const std::string line = "previews render on the CPU: the GPU is turned off (CANVAS_GPU=off)";
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    std::uint64_t frame = 0;
    while (log.under("kinema_app::render").empty() && std::chrono::steady_clock::now() < deadline) {
        const RenderResult r = w.draw(request(frame++));
        EXPECT_TRUE(r.pixels) << r.error.value_or("");
        EXPECT_FALSE(r.drawn_on_gpu);
    }
    const RenderResult after = w.draw(request(frame++));
    EXPECT_TRUE(after.pixels);
    EXPECT_FALSE(after.drawn_on_gpu);
    EXPECT_EQ(log.under("kinema_app::render"), std::vector<std::string>{line});
    EXPECT_EQ(asked, 1) << "never asked again";
}

TEST_F(PreviewGpu, ADeviceLostBetweenFramesIsReplacedBeforeTheNextOne) {
    LogLines quiet;
    Worker w(devices.source());
    ASSERT_TRUE(w.until_on_gpu());
    devices.lose();
    const RenderResult r = w.draw(request(100));
    EXPECT_FALSE(r.error) << *r.error;
    EXPECT_TRUE(r.drawn_on_gpu);
    EXPECT_TRUE(r.pixels);
    EXPECT_EQ(*devices.opened, 2);
}

TEST_F(PreviewGpu, AFrameDrawnWhileTheDeviceIsLostFailsAndTheNextDrawsOnANewOne) {
    LogLines quiet;
    Worker w(devices.source());
    ASSERT_TRUE(w.until_on_gpu());
    w.hold.set(true);
    w.send(request(100));
    ASSERT_TRUE(w.hold.wait_reached());
    devices.lose();
    w.hold.set(false);
    const RenderResult failed = w.results_of(100).back();
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(failed.error->starts_with("the frame could not be drawn: the graphics card stopped working ("))
        << *failed.error;
    EXPECT_FALSE(failed.pixels);

    const RenderResult next = w.draw(request(101));
    EXPECT_FALSE(next.error) << *next.error;
    EXPECT_TRUE(next.drawn_on_gpu);
    EXPECT_TRUE(next.pixels);
    EXPECT_EQ(*devices.opened, 2);
    EXPECT_TRUE(quiet.under("kinema_app::render").empty()) << "the GPU is had again: no fallback";
}

TEST_F(PreviewGpu, WhenALostDeviceCannotBeOpenedAgainPreviewsGoBackToTheCpu) {
    LogLines log;
    auto calls = std::make_shared<std::atomic<int>>(0);
    Worker w([calls, first = devices.source()] {
        if (++*calls == 1) return first();
        return gpu::DeviceResult(tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::DeviceFailed, "gone"}));
    });
    ASSERT_TRUE(w.until_on_gpu());
    devices.lose();
    for (const std::uint64_t frame : {100, 101}) {
        const RenderResult r = w.draw(request(frame));
        EXPECT_FALSE(r.error) << *r.error;
        EXPECT_FALSE(r.drawn_on_gpu) << frame;
        EXPECT_TRUE(r.pixels) << frame;
    }
    EXPECT_EQ(log.under("kinema_app::render"),
              std::vector<std::string>{"previews render on the CPU: graphics device failed: gone"});
    EXPECT_EQ(*calls, 2) << "asked once more, then never again";
}

}  // namespace
