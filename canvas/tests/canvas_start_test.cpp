// The canvas's first presenter from the device, and a device lost while the canvas lives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas/canvas_start.hpp"
#include "device_loss.hpp"
#include "fake_viewer_source.hpp"
#include "captured_log.hpp"
#include "software_device.hpp"

namespace canvas::surface {
namespace {

// The log lines since the last call, as "target: message".
std::vector<std::string> take_log_lines() {
    std::vector<std::string> lines;
    for (const platform::testing::LogLine& line : platform::testing::CapturedLog::instance().take())
        lines.push_back(line.target + ": " + line.message);
    return lines;
}

// A new device on the software adapter, judged by `verdict`.
gpu::DeviceResult software_device(gpu::AdapterVerdict verdict) {
    return gpu::testing::open_software_device([verdict](const gpu::AdapterDescription&) { return verdict; });
}

const gpu::AdapterVerdict kReadBack{gpu::AdapterVerdict::Kind::ReadBackOnly, "a software renderer"};

TEST(CanvasStart, WithoutAGpuTheCanvasIsUnavailableAndSaysWhy) {
    // Empties the log first, so the comparison below sees only what first_presenter writes and
    // nothing left by an earlier test.
    take_log_lines();
    const Presenter p = first_presenter(tl::unexpected(gpu::GpuError{gpu::GpuError::Kind::Off, {}}));
    EXPECT_EQ(p.state(), Presenter::State::Unavailable);
    EXPECT_EQ(p.reason(), "the GPU is turned off (CANVAS_GPU=off)");
    EXPECT_EQ(take_log_lines(),
              std::vector<std::string>{"canvas::surface: canvas: no GPU, nothing to draw: the GPU is turned off "
                                       "(CANVAS_GPU=off)"});
}

TEST(CanvasStart, TheDeviceChoosesTheFirstPresenter) {
    const gpu::DeviceResult reading = software_device(kReadBack);
    // Without any adapter there is nothing to judge, so the test is skipped rather than failed.
    if (!reading) GTEST_SKIP() << "no GPU adapter: " << reading.error().display();
    const Presenter read_back = first_presenter(reading);
    EXPECT_EQ(read_back.state(), Presenter::State::ReadBack);
    EXPECT_EQ(read_back.reason(), "a software renderer");

    // A default verdict does not force reading back. The check on read_back_only() confirms that
    // before the presenter is looked at, since Unprepared is expected only for a device that may
    // share textures.
    const gpu::DeviceResult sharing = software_device({});
    ASSERT_TRUE(sharing);
    ASSERT_FALSE((*sharing)->read_back_only());
    EXPECT_EQ(first_presenter(sharing).state(), Presenter::State::Unprepared);

    // The result still holds its device after the loss, so a successful open is not enough for
    // first_presenter: it has to notice that the device is gone. Unlike a missing GPU, this case
    // writes no log line here.
    gpu::testing::lose_device(**sharing);
    take_log_lines();
    const Presenter lost = first_presenter(sharing);
    EXPECT_EQ(lost.state(), Presenter::State::Unavailable);
    EXPECT_EQ(lost.reason(), "graphics device lost");
    EXPECT_TRUE(take_log_lines().empty());
}

TEST(CanvasStart, ALostDeviceIsReportedOnceAndTheCpuDrawsFromThenOn) {
    const gpu::DeviceResult device = software_device(kReadBack);
    if (!device) GTEST_SKIP() << "no GPU adapter: " << device.error().display();
    auto source = std::make_shared<testing::FakeViewerSource>();
    GpuCanvas canvas;
    canvas.presentation.presenter = first_presenter(device);
    canvas.device = *device;
    canvas.source = source;
    // No element lays this canvas out, so the bounds are filled in by hand. Without them the
    // prepare step shows nothing and the CPU would not draw.
    canvas.bounds->has_bounds = true;
    canvas.bounds->bounds = {{0, 0}, {40, 30}};

    gpu::testing::lose_device(**device);
    take_log_lines();
    const CanvasFrame frame = prepare_canvas_frame(canvas, WindowFrame{1, {}});
    const std::vector<std::string> lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 finds the text only at the very start, which makes this a prefix test.
    // What follows the colon is left open.
    EXPECT_EQ(lines[0].rfind("canvas::surface: canvas: nothing to draw, the graphics device was lost: ", 0), 0u)
        << lines[0];
    EXPECT_EQ(canvas.presentation.presenter.state(), Presenter::State::Unavailable);
    EXPECT_EQ(canvas.presentation.presenter.reason(), "graphics device lost");
    // The call that finds the device lost already returns a CPU picture, so no frame is left blank
    // in between.
    EXPECT_EQ(frame.kind, CanvasFrame::Kind::Image);
    EXPECT_EQ(source->cpu_draws, 1);

    // The presenter is Unavailable by now, so a second prepare must not report the same loss
    // again.
    prepare_canvas_frame(canvas, WindowFrame{1, {}});
    EXPECT_TRUE(take_log_lines().empty());
}

}  // namespace
}  // namespace canvas::surface
