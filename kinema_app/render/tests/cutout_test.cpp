/*
 * Checks how a cut-out mask is applied to a picture and how a video wrapper does the same for its
 * frames. FakeCutter stands in for the mask maker and records the keys it receives, so the tests
 * control the mask and can inspect what was asked for. StillFrames supplies plain white frames
 * with a fixed duration for the video test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/cut_video.hpp"
#include "render/frame_pixels.hpp"

namespace {

using namespace render;

// Answers every request with one fixed mask and remembers the keys it was asked for.
class FakeCutter final : public Cutter {
public:
    explicit FakeCutter(std::shared_ptr<const Mask> mask) : mask_(std::move(mask)) {}
    std::shared_ptr<const Mask> cut_mask(const CutKey& key, const FloatImage&) const override {
        keys.push_back(key);
        return mask_;
    }
    // Mutable because cut_mask is const but still has to record its calls.
    mutable std::vector<CutKey> keys;

private:
    std::shared_ptr<const Mask> mask_;
};

Pixels picture(std::size_t w, std::size_t h, float value) {
    return *pixels_from_buffer(FloatImage{std::vector<float>(w * h * 4, value), w, h, 4});
}

TEST(CutoutMatte, AmountAndMask) {
    // One byte per pixel: 0 is background and 255 is subject. Pixel 0 owns samples 0 to 3, so
    // sample 4 below is the first channel of pixel 1, which is kept.
    const auto mask = std::make_shared<const Mask>(Mask{0, 255, 0, 255});
    const FakeCutter cutter(mask);
    const Pixels frame = picture(2, 2, 0.8f);
    const CutKey key{7, -1, 2, 2, false};

    const Pixels none = apply_cutout_matte(frame, cutter, key, 0, 0);
    EXPECT_EQ(none.buffer->samples, frame.buffer->samples);

    const Pixels full = apply_cutout_matte(frame, cutter, key, 1, 0);
    EXPECT_EQ(full.buffer->samples[0], 0.0f);  // background gone, all four channels
    EXPECT_EQ(full.buffer->samples[3], 0.0f);
    EXPECT_EQ(full.buffer->samples[4], 0.8f);  // subject kept
    EXPECT_NE(full.id, frame.id);  // a cut picture is a new picture

    // At amount 0.5 a background pixel keeps half its value: 0.8 × 0.5 = 0.4.
    const Pixels half = apply_cutout_matte(frame, cutter, key, 0.5, 0);
    EXPECT_FLOAT_EQ(half.buffer->samples[0], 0.4f);
}

TEST(CutoutMatte, MissingOrMisSizedMaskLeavesTheFrame) {
    const Pixels frame = picture(2, 2, 0.8f);
    const CutKey key{7, -1, 2, 2, false};
    const FakeCutter short_mask(std::make_shared<const Mask>(Mask{0, 0, 0}));
    // Three mask bytes cannot cover four pixels, so the mask is ignored. Comparing the buffer
    // pointers shows that the frame is handed back without a copy.
    EXPECT_EQ(apply_cutout_matte(frame, short_mask, key, 1, 0).buffer, frame.buffer);
    const FakeCutter no_mask(nullptr);
    EXPECT_EQ(apply_cutout_matte(frame, no_mask, key, 1, 0).buffer, frame.buffer);
}

TEST(CutoutMatte, FeatherRadius) {
    // A hard edge in a 1-row mask: a feather whose radius rounds to 0 keeps it hard.
    const auto mask = std::make_shared<const Mask>(Mask{0, 0, 0, 255, 255, 255});
    const FakeCutter cutter(mask);
    const Pixels frame = picture(6, 1, 1.0f);
    const CutKey key{1, -1, 6, 1, false};
    struct Case {
        const char* name;
        double feather;
        bool soft;
    };
    const Case cases[] = {
        {"0.7 rounds to 0", 0.7, false}, {"0.75 rounds to 1", 0.75, true}, {"1000 as 200", 1000, true}};
    for (const Case& c : cases) {
        const Pixels out = apply_cutout_matte(frame, cutter, key, 1, c.feather);
        // Pixel 2 is the last background pixel before the edge. It stays 0 with a hard mask and
        // rises above 0 once blurring mixes in its neighbour, pixel 3.
        const float edge = out.buffer->samples[2 * 4];
        EXPECT_EQ(edge > 0.0f, c.soft) << c.name;
    }
}

class StillFrames final : public compositor::FrameSource {
public:
    std::string diagnostic_text() const override { return "StillFrames"; }
    compositor::FrameSize size() const override { return {2, 2}; }
    std::optional<double> duration() const override { return 4.0; }
    std::optional<Pixels> frame_at(double t) const override {
        // Past the duration there is no frame, and CutVideo must pass that on rather than cut
        // something.
        if (t > 4) return std::nullopt;
        return picture(2, 2, 1.0f);
    }
};

TEST(CutVideo, CutsEveryFrameWithItsTimeKey) {
    // Kept in a local as well as given to the video, so the test can read the recorded keys
    // afterwards.
    auto cutter = std::make_shared<FakeCutter>(std::make_shared<const Mask>(Mask{0, 255, 255, 255}));
    const CutVideo video(std::make_shared<StillFrames>(), cutter, 42, 1, 0, true);
    EXPECT_EQ(video.size(), (compositor::FrameSize{2, 2}));
    EXPECT_EQ(video.duration(), 4.0);
    const auto frame = video.frame_at(1.2345);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->buffer->samples[0], 0.0f);
    ASSERT_EQ(cutter->keys.size(), 1u);
    // The time part of the key is in whole milliseconds, rounded: 1.2345 s is 1234.5 ms and
    // becomes 1235. Width and height come from the frame.
    EXPECT_EQ(cutter->keys[0], (CutKey{42, 1235, 2, 2, true}));
    EXPECT_FALSE(video.frame_at(5));
    EXPECT_EQ(cut_key_time(std::nan("")), 0);
    // Huge times saturate at the largest integer, since converting an out-of-range double to an
    // integer is undefined in C++.
    EXPECT_EQ(cut_key_time(1e300), INT64_MAX);
    EXPECT_EQ(
        video.diagnostic_text(),
        "CutVideo { inner: StillFrames, cutter: Cutter, asset: AssetId(42), amount: 1, feather: 0, subject: true }");
}

}  // namespace
