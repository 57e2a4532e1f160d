// The read-back path: one capped copy at a time, shown once the GPU has finished it.

#include "captured_log.hpp"
#include "device_loss.hpp"
#include "presenter_fixture.hpp"

namespace canvas::surface::testing {
namespace {

using Kind = PresentedFrame::Kind;
using platform::testing::CapturedLog;
using platform::testing::LogLine;

class ReadBackPresenting : public Presenting {
protected:
    // A skip inside use_device leaves only that function, so the next line still runs without a
    // device. It merely sets the presenter, and the test body is then not run.
    void SetUp() override {
        use_device(read_back_device());
        presentation_.presenter = Presenter::read_back("CANVAS_GPU=readback");
    }
};

TEST_F(ReadBackPresenting, TheFirstCallDrawsAndTheCopyIsShownOnceFinished) {
    source_.frame = 7;
    const PresentedFrame first = present(64, 32);
    // The copy has only been started and there is no earlier picture to fall back on.
    EXPECT_EQ(first.kind, Kind::Nothing);
    EXPECT_EQ(source_.draws, 1);
    EXPECT_FALSE(presentation_.redraw);
    EXPECT_GE(requests_, 1) << "another frame is asked for while the copy is in flight";

    const PresentedFrame shown = present_until_shown(64, 32);
    ASSERT_EQ(shown.kind, Kind::Image);
    EXPECT_EQ(shown.image->width, 64u);
    EXPECT_EQ(shown.image->height, 32u);
    EXPECT_EQ(frame_shown(*shown.image), 7u);
    EXPECT_EQ(source_.draws, 1) << "nothing is drawn again without a redraw";

    const int asked = requests_;
    const PresentedFrame again = present(64, 32);
    EXPECT_EQ(again.image, shown.image);
    EXPECT_EQ(requests_, asked) << "nothing in flight, nothing to redraw: no frame is asked for";
}

// The copy is at most 1280 pixels wide and the device's largest texture high; rows of
// any width come back without their padding.
TEST_F(ReadBackPresenting, TheCopyIsCappedAndUnpadded) {
    const std::uint32_t tallest = device_->limits().maxTextureDimension2D;
    struct Case {
        std::uint32_t width, height, shown_width, shown_height;
        double scale;
    };
    // 65 pixels take 260 bytes, past the 256-byte row alignment of WebGPU copies, so those rows
    // are padded to 512; 64 pixels fill 256 exactly. The last case is limited by height: twice the
    // tallest texture halves both sides, and 100 becomes 50.
    const Case cases[] = {
        {2560, 1440, 1280, 720, 0.5}, {64, 10, 64, 10, 1},         {65, 3, 65, 3, 1},
        {1281, 1, 1280, 1, 1280.0 / 1281}, {100, 2 * tallest, 50, tallest, 0.5},
    };
    // A window scale other than 1 shows that the shrink multiplies it: for 2560 by 1440 the source
    // sees 2 times 0.5, which is 1.
    scale_ = 2;
    for (const Case& c : cases) {
        presentation_.redraw = true;
        // A new number for each case, so a picture left from the case before cannot pass for this
        // one.
        ++source_.frame;
        present(c.width, c.height);
        const PresentedFrame shown = present_until_shown(c.width, c.height);
        ASSERT_EQ(shown.kind, Kind::Image) << c.width << " x " << c.height;
        EXPECT_EQ(shown.image->width, c.shown_width) << c.width << " x " << c.height;
        EXPECT_EQ(shown.image->height, c.shown_height) << c.width << " x " << c.height;
        EXPECT_EQ(frame_shown(*shown.image), source_.frame) << c.width << " x " << c.height;
        EXPECT_EQ(source_.last_view.width, c.shown_width);
        EXPECT_EQ(source_.last_view.height, c.shown_height);
        EXPECT_DOUBLE_EQ(source_.last_view.scale, 2 * c.scale) << c.width << " x " << c.height;
    }
}

TEST_F(ReadBackPresenting, ALiveSourceIsDrawnAgainOnceEachCopyIsDone) {
    source_.is_live = true;
    // Draws once and starts a copy. The call that later collects it draws again without a redraw
    // being set, because the source is live.
    present(16, 16);
    present_until_shown(16, 16);
    const int drawn = source_.draws;
    EXPECT_GE(drawn, 2) << "the call that took the copy started the next one";
    const int asked = requests_;
    present(16, 16);
    EXPECT_GT(requests_, asked);
}

TEST_F(ReadBackPresenting, ARingIsNeverTriedOnADeviceThatReadsBack) {
    CapturedLog& log = CapturedLog::instance();
    log.take();
    // Replaces the fixture's presenter with one that has not chosen a path yet. The device's own
    // reason for reading back must then settle the choice, with one warning.
    presentation_.presenter = Presenter::unprepared();
    const PresentedFrame first = present(32, 32);
    EXPECT_EQ(first.kind, Kind::Nothing);
    const std::string why = "read back only: " + *device_->read_back_only();
    EXPECT_EQ(log.take(), (std::vector<LogLine>{{platform::log::Level::Warn, "canvas::surface",
                                                 "canvas: Tier B unavailable, reading back instead: " + why}}));
    EXPECT_EQ(presentation_.presenter.state(), Presenter::State::ReadBack);
    EXPECT_EQ(presentation_.presenter.reason(), why);
    EXPECT_EQ(source_.draws, 1) << "the read-back path drew in the same call";
    EXPECT_EQ(present_until_shown(32, 32).kind, Kind::Image);
}

TEST_F(ReadBackPresenting, NothingIsDrawnWhenUnavailable) {
    presentation_.presenter = Presenter::unavailable("graphics device lost");
    EXPECT_EQ(present(32, 32).kind, Kind::Nothing);
    EXPECT_EQ(source_.draws, 0);
    // An unavailable presenter asks for no further frame either, so it does not keep the window
    // drawing for nothing.
    EXPECT_EQ(requests_, 0);
}

// A device of its own, lost while a copy is in flight: the failure is logged once and the
// picture before stays.
TEST_F(ReadBackPresenting, AFailedMappingKeepsThePreviousPicture) {
    // The shared read-back device lives for the whole test program, and losing it would break the
    // tests that run after this one.
    const gpu::DeviceResult own = gpu::testing::open_software_device({}, "readback");
    ASSERT_TRUE(own);
    device_ = *own;
    present(16, 16);
    const PresentedFrame before = present_until_shown(16, 16);
    ASSERT_EQ(before.kind, Kind::Image);

    ++source_.frame;
    presentation_.redraw = true;
    // The second copy is now in flight, so the first picture is still the one shown.
    EXPECT_EQ(present(16, 16).image, before.image);
    CapturedLog& log = CapturedLog::instance();
    // Cleared just before the loss, so the comparison below holds only what the failed mapping
    // writes.
    log.take();
    gpu::testing::lose_device(*device_);
    const PresentedFrame after = present(16, 16);
    // The same pointer as before: a failed copy is dropped and does not replace or clear the
    // picture on show.
    EXPECT_EQ(after.image, before.image);
    EXPECT_EQ(log.take(),
              (std::vector<LogLine>{{platform::log::Level::Error, "canvas::surface",
                                     "canvas: reading the texture back failed: the buffer could not be mapped"}}));
}

}  // namespace
}  // namespace canvas::surface::testing
