#include <gtest/gtest.h>

#include "media-core/decoded_frame.hpp"

namespace media_core {
namespace {

DecodedFrame frame_at(Rational start, Rational duration) {
    DecodedFrame f;
    f.start = start;
    f.duration = duration;
    return f;
}

TEST(FrameCovers, ATimeRoundedToMicrosecondsFindsTheFrameThatStartsThere) {
    const Rational step{1, 15};  // frames start at 66666.67 µs, 133333.33 µs, ...
    const struct {
        std::int64_t micros;
        std::int64_t frame;  // the frame that shows
    } cases[] = {{0, 0}, {66666, 0}, {66667, 1}, {133333, 2}, {133332, 1}, {199999, 2}, {200000, 3}};
    for (const auto& c : cases) {
        const Rational t{c.micros, 1000000};
        for (std::int64_t n = 0; n < 4; ++n) {
            EXPECT_EQ(frame_covers(frame_at(Rational{n, 15}, step), t), n == c.frame) << c.micros << " µs, frame " << n;
        }
    }
    // A frame shorter than a microsecond still covers one.
    EXPECT_TRUE(frame_covers(frame_at(Rational{1, 1}, Rational{}), Rational{1, 1}));
}

}  // namespace
}  // namespace media_core
