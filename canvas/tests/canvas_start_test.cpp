// The canvas's first presenter from the device, and a device lost while the canvas lives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "canvas/canvas_start.hpp"
#include "device_loss.hpp"
#include "fake_viewer_source.hpp"
#include "platform/log.hpp"

namespace canvas::surface {
namespace {

// The log lines of this test binary, as "target: message".
class Lines final : public platform::log::Logger {
public:
    bool enabled(platform::log::Level, std::string_view) const override { return true; }
    void write(platform::log::Level, std::string_view target, std::string_view message) override {
        const std::lock_guard lock(guard);
        lines.push_back(std::string(target) + ": " + std::string(message));
    }
    std::vector<std::string> take() {
        const std::lock_guard lock(guard);
        return std::exchange(lines, {});
    }

    std::mutex guard;
    std::vector<std::string> lines;
};

Lines& log_lines() {
    static const std::shared_ptr<Lines> lines = [] {
        auto made = std::make_shared<Lines>();
        platform::log::register_logger(made, platform::log::Level::Trace);
        return made;
    }();
    return *lines;
}

// A new device on the software adapter, judged by `verdict`.
gpu::DeviceResult software_device(gpu::AdapterVerdict verdict) {
    setenv("EGL_PLATFORM", "surfaceless", 0);
    gpu::set_adapter_policy([verdict](const gpu::AdapterDescription&) { return verdict; });
    gpu::DeviceSettings s;
    s.library_path = gpu::webgpu_library_path();
    s.software_adapter = true;
    gpu::DeviceResult device = gpu::open_gpu_device(s);
    gpu::set_adapter_policy({});
    return device;
}

const gpu::AdapterVerdict kReadBack{gpu::AdapterVerdict::Kind::ReadBackOnly, "a software renderer"};

TEST(CanvasStart, WithoutAGpuTheCanvasIsUnavailableAndSaysWhy) {
    log_lines().take();
    const Presenter p = first_presenter(tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}));
    EXPECT_EQ(p.state(), Presenter::State::Unavailable);
    EXPECT_EQ(p.reason(), "the GPU is turned off (CANVAS_GPU=off)");
    EXPECT_EQ(log_lines().take(),
              std::vector<std::string>{"canvas::surface: canvas: no GPU, nothing to draw: the GPU is turned off "
                                       "(CANVAS_GPU=off)"});
}

TEST(CanvasStart, TheDeviceChoosesTheFirstPresenter) {
    const gpu::DeviceResult reading = software_device(kReadBack);
    if (!reading) GTEST_SKIP() << "no GPU adapter: " << reading.error().display();
    const Presenter read_back = first_presenter(reading);
    EXPECT_EQ(read_back.state(), Presenter::State::ReadBack);
    EXPECT_EQ(read_back.reason(), "a software renderer");

    const gpu::DeviceResult sharing = software_device({});
    ASSERT_TRUE(sharing);
    ASSERT_FALSE((*sharing)->read_back_only());
    EXPECT_EQ(first_presenter(sharing).state(), Presenter::State::Unprepared);

    gpu::testing::lose_device(**sharing);
    log_lines().take();
    const Presenter lost = first_presenter(sharing);
    EXPECT_EQ(lost.state(), Presenter::State::Unavailable);
    EXPECT_EQ(lost.reason(), "graphics device lost");
    EXPECT_TRUE(log_lines().take().empty());
}

TEST(CanvasStart, ALostDeviceIsReportedOnceAndTheCpuDrawsFromThenOn) {
    const gpu::DeviceResult device = software_device(kReadBack);
    if (!device) GTEST_SKIP() << "no GPU adapter: " << device.error().display();
    auto source = std::make_shared<testing::FakeViewerSource>();
    GpuCanvas canvas;
    canvas.presentation.presenter = first_presenter(device);
    canvas.device = *device;
    canvas.source = source;
    canvas.bounds->has_bounds = true;
    canvas.bounds->bounds = {{0, 0}, {40, 30}};

    gpu::testing::lose_device(**device);
    log_lines().take();
    const CanvasFrame frame = prepare_canvas_frame(canvas, WindowFrame{1, {}});
    const std::vector<std::string> lines = log_lines().take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("canvas::surface: canvas: nothing to draw, the graphics device was lost: ", 0), 0u)
        << lines[0];
    EXPECT_EQ(canvas.presentation.presenter.state(), Presenter::State::Unavailable);
    EXPECT_EQ(canvas.presentation.presenter.reason(), "graphics device lost");
    EXPECT_EQ(frame.kind, CanvasFrame::Kind::Image);
    EXPECT_EQ(source->cpu_draws, 1);

    prepare_canvas_frame(canvas, WindowFrame{1, {}});
    EXPECT_TRUE(log_lines().take().empty());
}

}  // namespace
}  // namespace canvas::surface
