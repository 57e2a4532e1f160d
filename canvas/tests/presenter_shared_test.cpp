// The ring path: the ring is made on first use, its newest finished frame is shown, and a
// new size takes effect once it has settled, the old ring shown until the new one has a frame.

#include "captured_log.hpp"
#include "device_loss.hpp"
#include "presenter_fixture.hpp"

namespace canvas::surface::testing {
namespace {

using Kind = PresentedFrame::Kind;
using namespace std::chrono_literals;
using platform::testing::CapturedLog;
using platform::testing::LogLine;

// A device of its own that shares textures, its largest texture side at most `largest` (0:
// the adapter's).
gpu::DeviceResult own_sharing_device(std::uint32_t largest = 0) {
    gpu::set_adapter_policy(gpu::testing::accept_every_adapter);
    gpu::DeviceSettings settings = gpu::testing::software_settings();
    settings.largest_texture_side = largest;
    gpu::DeviceResult device = gpu::open_gpu_device(settings);
    gpu::set_adapter_policy({});
    return device;
}

class SharedPresenting : public Presenting {
protected:
    void SetUp() override {
        use_device(sharing_device());
        if (device_ && device_->read_back_only()) GTEST_SKIP() << "the device reads back only";
    }

    // Shows frame `k` at `width` × `height` from a settled ring.
    void show(std::uint32_t k, std::uint32_t width, std::uint32_t height) {
        source_.frame = k;
        presentation_.redraw = true;
        present(width, height);
        const PresentedFrame shown = present_until_shown(width, height);
        ASSERT_EQ(shown.kind, Kind::PixelBuffer);
        ASSERT_EQ(frame_shown(*shown.image), k);
    }

    // One call with a redraw asked for, after the GPU finished what came before.
    PresentedFrame redraw_at(std::uint32_t width, std::uint32_t height) {
        gpu::testing::finish_gpu_work(*device_);
        presentation_.redraw = true;
        return present(width, height);
    }
};

TEST_F(SharedPresenting, TheFirstCallMakesTheRingAndALaterOneShowsItsFrame) {
    source_.frame = 3;
    const PresentedFrame first = present(32, 16);
    EXPECT_EQ(first.kind, Kind::Nothing);
    EXPECT_EQ(presentation_.presenter.state(), Presenter::State::Shared);
    EXPECT_EQ(source_.draws, 1);
    EXPECT_EQ(source_.last_view.width, 32u);
    EXPECT_FALSE(presentation_.redraw);
    EXPECT_GE(requests_, 1);

    const PresentedFrame shown = present_until_shown(32, 16);
    ASSERT_EQ(shown.kind, Kind::PixelBuffer);
    EXPECT_EQ(shown.image->width, 32u);
    EXPECT_EQ(shown.image->height, 16u);
    EXPECT_EQ(frame_shown(*shown.image), 3u);
    EXPECT_EQ(source_.draws, 1);
    EXPECT_EQ(present(32, 16).image, shown.image) << "the front is shown until a newer frame finishes";
}

TEST_F(SharedPresenting, ANewSizeTakesEffectOnTheThirdCall) {
    show(1, 32, 16);
    source_.frame = 2;
    for (int call = 1; call <= 3; ++call) {
        const PresentedFrame shown = redraw_at(48, 24);
        ASSERT_EQ(shown.kind, Kind::PixelBuffer) << "call " << call;
        EXPECT_EQ(shown.image->width, 32u) << "call " << call << " shows the old ring's front";
        EXPECT_EQ(frame_shown(*shown.image), 1u) << "call " << call;
        EXPECT_EQ(source_.draws, call < 3 ? 1 : 2) << "call " << call;
    }
    EXPECT_FALSE(presentation_.resize);
    EXPECT_TRUE(presentation_.previous_ring);

    const PresentedFrame shown = redraw_at(48, 24);
    ASSERT_EQ(shown.kind, Kind::PixelBuffer);
    EXPECT_EQ(shown.image->width, 48u);
    EXPECT_EQ(shown.image->height, 24u);
    EXPECT_EQ(frame_shown(*shown.image), 2u);
    EXPECT_FALSE(presentation_.previous_ring) << "the old ring goes once the new one shows a frame";
}

TEST_F(SharedPresenting, ANewSizeAskedAgainAfter250MillisecondsTakesEffect) {
    show(1, 32, 16);
    redraw_at(40, 16);
    EXPECT_TRUE(presentation_.resize);
    now_ += 249ms;
    redraw_at(40, 16);
    EXPECT_EQ(source_.draws, 1) << "not yet settled";
    now_ += 51ms;
    // A different size keeps the candidate's start.
    redraw_at(40, 20);
    EXPECT_EQ(source_.draws, 2);
    EXPECT_FALSE(presentation_.resize);
}

TEST_F(SharedPresenting, TheSameSizeClearsAPendingResize) {
    show(1, 32, 16);
    redraw_at(40, 16);
    ASSERT_TRUE(presentation_.resize);
    const PresentedFrame shown = redraw_at(32, 16);
    EXPECT_FALSE(presentation_.resize);
    EXPECT_EQ(source_.draws, 2) << "the ring's own size is drawn at once";
    EXPECT_EQ(shown.kind, Kind::PixelBuffer);
}

// The device is lost while frame 2 is in flight, so its mapping fails: the failure is logged
// once, frame 1 stays shown and another frame is asked for.
TEST_F(SharedPresenting, AFrameThatCannotBeReadBackLeavesTheOneBefore) {
    const gpu::DeviceResult own = own_sharing_device();
    ASSERT_TRUE(own);
    device_ = *own;
    show(1, 32, 16);
    const PresentedFrame before = present(32, 16);
    source_.frame = 2;
    presentation_.redraw = true;
    EXPECT_EQ(present(32, 16).image, before.image);
    EXPECT_EQ(source_.draws, 2);

    CapturedLog& log = CapturedLog::instance();
    log.take();
    gpu::testing::lose_device(*device_);
    const int asked = requests_;
    const PresentedFrame after = present(32, 16);
    EXPECT_EQ(after.kind, Kind::PixelBuffer);
    EXPECT_EQ(after.image, before.image);
    EXPECT_TRUE(presentation_.redraw);
    EXPECT_GT(requests_, asked);
    EXPECT_EQ(log.take(),
              (std::vector<LogLine>{{platform::log::Level::Error, "canvas::surface",
                                     "canvas: reading the texture back failed: the buffer could not be mapped"}}));

    presentation_.redraw = false;
    EXPECT_EQ(present(32, 16).image, before.image);
    EXPECT_TRUE(log.take().empty()) << "a frame that cannot be read back is logged once";
}

// A size beyond the device's largest texture has no ring: that call draws on the read-back
// path, and no ring is tried again, whatever the size.
TEST_F(SharedPresenting, ARingThatCannotBeMadeForANewSizeGivesWayToReadingBack) {
    const gpu::DeviceResult own = own_sharing_device(8192);
    ASSERT_TRUE(own);
    device_ = *own;
    show(1, 32, 16);
    const std::uint32_t tall = device_->limits().maxTextureDimension2D + 1;
    CapturedLog& log = CapturedLog::instance();
    log.take();
    source_.frame = 2;
    redraw_at(32, tall);
    redraw_at(32, tall);
    EXPECT_EQ(source_.draws, 1) << "not settled yet";
    EXPECT_TRUE(log.take().empty());

    redraw_at(32, tall);
    const std::string why = "a 32 x " + std::to_string(tall) + " shared texture is too large";
    EXPECT_EQ(log.take(), (std::vector<LogLine>{{platform::log::Level::Warn, "canvas::surface",
                                                 "canvas: Tier B unavailable, reading back instead: " + why}}));
    EXPECT_EQ(presentation_.presenter.state(), Presenter::State::ReadBack);
    EXPECT_EQ(presentation_.presenter.reason(), why);
    EXPECT_EQ(source_.draws, 2) << "the read-back path drew in the same call";
    EXPECT_FALSE(presentation_.previous_ring);
    const PresentedFrame shown = present_until_shown(32, tall);
    ASSERT_EQ(shown.kind, Kind::Image);
    EXPECT_EQ(shown.image->height, tall - 1);
    EXPECT_EQ(frame_shown(*shown.image), 2u);

    for (int call = 1; call <= 3; ++call) redraw_at(32, 16);
    EXPECT_EQ(presentation_.presenter.state(), Presenter::State::ReadBack);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(present_until_shown(32, 16).image->height, 16u);
}

}  // namespace
}  // namespace canvas::surface::testing
