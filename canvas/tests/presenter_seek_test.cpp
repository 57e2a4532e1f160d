// Seeking while presenting, on both paths: every picture shown is one whole frame, a frame
// once shown is never followed by an older one, and the last frame asked for is shown in
// the end.

#include <thread>
#include <vector>

#include "presenter_fixture.hpp"

namespace canvas::surface::testing {
namespace {

enum class Path { ReadBack, Shared };

class SeekWhilePresenting : public Presenting, public ::testing::WithParamInterface<Path> {
protected:
    void SetUp() override {
        if (GetParam() == Path::ReadBack) {
            use_device(read_back_device());
            presentation_.presenter = Presenter::read_back("CANVAS_GPU=readback");
        } else {
            use_device(sharing_device());
            if (device_ && device_->read_back_only()) GTEST_SKIP() << "the device reads back only";
        }
    }

    // Presents once and checks what is shown against what was shown before.
    void present_and_check(std::uint32_t& newest_shown) {
        const PresentedFrame result = present(64, 32);
        if (!result.image) return;
        const std::optional<std::uint32_t> k = frame_shown(*result.image);
        ASSERT_TRUE(k) << "a torn picture or no frame's after frame " << newest_shown;
        ASSERT_GE(*k, newest_shown) << "an older frame after a newer one";
        ASSERT_LE(*k, source_.frame) << "a frame not asked for yet";
        newest_shown = *k;
    }
};

TEST_P(SeekWhilePresenting, PicturesAreWholeNeverStaleAndEndAtTheLastFrame) {
    std::uint32_t newest_shown = 0;
    constexpr std::uint32_t kLastFrame = 120;
    for (int call = 0; source_.frame < kLastFrame; ++call) {
        // Seeks come faster than some frames finish and slower than others.
        if (call % 3 != 1) {
            ++source_.frame;
            presentation_.redraw = true;
        }
        ASSERT_NO_FATAL_FAILURE(present_and_check(newest_shown));
        if (call % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int call = 0; call < 5000 && newest_shown != kLastFrame; ++call) {
        ASSERT_NO_FATAL_FAILURE(present_and_check(newest_shown));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(newest_shown, kLastFrame);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, SeekWhilePresenting, ::testing::Values(Path::ReadBack, Path::Shared),
                         [](const ::testing::TestParamInfo<Path>& param) {
                             return param.param == Path::ReadBack ? "ReadBack" : "Shared";
                         });

}  // namespace
}  // namespace canvas::surface::testing
