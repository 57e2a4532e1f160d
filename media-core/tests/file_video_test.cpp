/*
 * Drives FileVideo with an in-memory reader and checks which frame each requested time yields and
 * how many seeks and reads that costs. source() builds the pair: FileVideo owns the FakeReader,
 * and the tests keep a raw pointer to it for reading the counters and arming a failure. A request
 * goes from frame_at() to the reader's seek() and next_frame(), and frame_id() turns the resulting
 * picture back into a frame number. Numbers start at 1, so that 0 can stand for no picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <new>

#include "media-core/video_source.hpp"

namespace {

using namespace media_core;

// A movie of frames at the given starts, each `length` long, 2 × 2 pixels whose blue byte
// tells the frames apart. It counts what the source asks of it.
class FakeReader final : public FrameReader {
public:
    // `length` is how long each frame says it lasts, while `step` is the nominal frame duration of
    // the track. They are separate so that a test can leave gaps between frames.
    FakeReader(std::vector<Rational> starts, Rational length, Rational step = {1, 30})
        : starts_(std::move(starts)), length_(length), step_(step) {}

    tl::expected<void, MediaError> seek(const Rational& target) override {
        ++seeks;
        // Like the real reader: from about two frames before the target.
        const Rational start = seek_start(target, std::nullopt, step_);
        // Scans from the first frame again, so seeking backward works. Frames that end at or
        // before the start are skipped. With 1/10 s frames, a start of 4.93 s skips the frame
        // ending at 4.9 s and stops at the one starting there.
        next_ = 0;
        while (next_ < starts_.size() && starts_[next_] + length_ <= start) ++next_;
        return {};
    }
    tl::expected<std::optional<DecodedFrame>, MediaError> next_frame() override {
        ++reads;
        // The failure happens once: the flag is cleared before the throw, so the next call
        // delivers a frame again. The throw comes before next_ moves, so no frame is lost.
        if (throw_next) {
            throw_next = false;
            throw std::bad_alloc();
        }
        // The end of the movie is a successful result holding no frame, not an error.
        if (next_ >= starts_.size()) return std::optional<DecodedFrame>();
        DecodedFrame f;
        // One byte holds the number, so a movie here can have at most 255 distinguishable frames.
        const std::uint8_t id = std::uint8_t(next_ + 1);
        f.planes = *packed_bgra_planes(std::vector<std::uint8_t>(16, id), 2, 2);
        f.start = starts_[next_++];
        f.duration = length_;
        f.matrix = 1;
        return std::optional<DecodedFrame>(std::move(f));
    }
    Rational frame_duration() const override { return step_; }

    int seeks = 0;
    int reads = 0;
    bool throw_next = false;

private:
    std::vector<Rational> starts_;
    Rational length_;
    Rational step_;
    std::size_t next_ = 0;
};

// Frames every 1/10 s from `first` for `count` frames.
std::vector<Rational> every_tenth(int count, Rational first = {}) {
    std::vector<Rational> out;
    for (int i = 0; i < count; ++i) out.push_back(first + Rational{i, 10});
    return out;
}

struct Source {
    // Not owned; it points into `video`, so it must not be used after this Source is gone.
    FakeReader* reader;
    FileVideo video;
};

std::unique_ptr<Source> source(std::vector<Rational> starts, Rational length, std::optional<double> duration,
                               Rational step = {1, 30}) {
    auto reader = std::make_unique<FakeReader>(std::move(starts), length, step);
    // The raw pointer has to be taken before the move below empties `reader`.
    FakeReader* raw = reader.get();
    return std::unique_ptr<Source>(new Source{raw, FileVideo(duration, 0, 2, std::move(reader))});
}

// Which frame a picture shows: its first sample, linear, back to the blue byte's number.
int frame_id(const std::optional<FramePicture>& picture) {
    if (!picture) return 0;
    // Samples are in red, green, blue, alpha order, so index 2 is blue. Every candidate goes
    // through the same conversion as the picture, which is why comparing floats with == works. A
    // value that no candidate produces gives -1.
    const float b = picture->buffer->samples[2];
    for (int id = 1; id < 256; ++id) {
        auto p = packed_bgra_planes(std::vector<std::uint8_t>(16, std::uint8_t(id)), 2, 2);
        if (video_frame_to_picture(*p, 256, platform::BufferPool<float>(0))->buffer->samples[2] == b) return id;
    }
    return -1;
}

TEST(FileVideo, FirstFrameAndTheEndOfTheAsset) {
    auto s = source(every_tenth(20), {1, 10}, 2.0);
    // source() passes a width of 0, which is reported as 1.
    EXPECT_EQ(s->video.size(), (std::pair<std::uint32_t, std::uint32_t>{1, 2}));
    EXPECT_EQ(s->video.debug(), "FileVideo { size: (1, 2) }");
    EXPECT_EQ(frame_id(s->video.frame_at(0.0)), 1);
    EXPECT_EQ(s->reader->seeks, 1);
    // The end is exclusive: at exactly 2.0 s the asset is over. Negative times and NaN give no
    // picture either, but -0.0 counts as zero.
    EXPECT_EQ(frame_id(s->video.frame_at(2.0)), 0);
    EXPECT_EQ(frame_id(s->video.frame_at(-0.1)), 0);
    EXPECT_EQ(frame_id(s->video.frame_at(std::nan(""))), 0);
    EXPECT_EQ(frame_id(s->video.frame_at(-0.0)), 1);
}

TEST(FileVideo, TheSameTimeDecodesOnce) {
    auto s = source(every_tenth(20), {1, 10}, std::nullopt);
    EXPECT_EQ(frame_id(s->video.frame_at(0.55)), 6);
    const int reads = s->reader->reads;
    EXPECT_EQ(frame_id(s->video.frame_at(0.55)), 6);
    // 0.55 and 0.58 both fall in the frame from 0.5 to 0.6 s, number 6, so the cached frame
    // answers without a read.
    EXPECT_EQ(frame_id(s->video.frame_at(0.58)), 6);
    EXPECT_EQ(s->reader->reads, reads);
}

TEST(FileVideo, ReadsForwardWithinThreeSecondsAndSeeksOtherwise) {
    struct Case {
        double later;  // after the cached frame's start
        int seeks;
    };
    // From frame 51 at 5.0 s, 2.9 s ahead is reached by reading on, exactly 3.0 s ahead costs a
    // second seek, and so does any step back.
    for (const Case c : {Case{2.9, 1}, Case{3.0, 2}, Case{-0.1, 2}}) {
        auto s = source(every_tenth(100), {1, 10}, std::nullopt);
        s->video.frame_at(5.0);
        EXPECT_EQ(s->reader->seeks, 1);
        // Rounding is needed because a sum such as 5.0 + 2.9, times ten, may land just under 79
        // and would be cut to 78.
        EXPECT_EQ(frame_id(s->video.frame_at(5.0 + c.later)), int(std::lround((5.0 + c.later) * 10)) + 1) << c.later;
        EXPECT_EQ(s->reader->seeks, c.seeks) << c.later;
    }
}

TEST(FileVideo, LastFrameStaysUntilItsEnd) {
    // Three frames 1/100 s long but 1/10 s apart: the last one lasts a frame duration.
    auto s = source(every_tenth(3), {1, 100}, std::nullopt, {1, 10});
    EXPECT_EQ(frame_id(s->video.frame_at(0.2)), 3);
    EXPECT_EQ(frame_id(s->video.frame_at(0.25)), 3);  // at the end of the movie now
    EXPECT_EQ(frame_id(s->video.frame_at(0.299)), 3);
    const int seeks = s->reader->seeks;
    // The last frame starts at 0.2 s and is held for the 1/10 s step instead of its own 1/100 s,
    // so it ends at 0.3 s, exclusive.
    EXPECT_EQ(frame_id(s->video.frame_at(0.3)), 0);
    EXPECT_EQ(frame_id(s->video.frame_at(0.1)), 2);
    EXPECT_GT(s->reader->seeks, seeks);
}

TEST(FileVideo, AFirstFrameAfterZeroShowsFromZero) {
    auto s = source(every_tenth(5, {1, 2}), {1, 10}, std::nullopt);
    EXPECT_EQ(frame_id(s->video.frame_at(0.2)), 1);
}

TEST(FileVideo, AFailedRequestDoesNotEmptyTheLayerForGood) {
    auto s = source(every_tenth(20), {1, 10}, std::nullopt);
    EXPECT_EQ(frame_id(s->video.frame_at(0.3)), 4);
    s->reader->throw_next = true;
    // The reader's bad_alloc doesn't leave frame_at(); the request just yields no picture. The
    // failure isn't remembered for that time, so the same request succeeds on the next line.
    EXPECT_EQ(frame_id(s->video.frame_at(1.0)), 0);
    EXPECT_EQ(frame_id(s->video.frame_at(1.0)), 11);
    EXPECT_EQ(frame_id(s->video.frame_at(0.3)), 4);
}

}  // namespace
