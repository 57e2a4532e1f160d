// The ring path: the ring is made on first use, its newest finished frame is shown, and a
// new size takes effect once it has settled, the old ring shown until the new one has a frame.

#include "presenter_fixture.hpp"

namespace canvas::surface::testing {
namespace {

using Kind = PresentedFrame::Kind;
using namespace std::chrono_literals;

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

}  // namespace
}  // namespace canvas::surface::testing
