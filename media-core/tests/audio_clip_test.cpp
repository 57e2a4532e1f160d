/*
 * Exercises audio clips, held as one plane of floats per channel: building them, spreading them to
 * stereo, checking limits, and changing sample rate or speed. sine makes input planes and clip_of
 * wraps them in a clip, so a test states only frequency, rate and length. Results are compared
 * exactly, through planes, frame counts and whole error values, or as a signal, through the share
 * of a 1000 Hz tone or the peak left over. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "media-core/audio_clip.hpp"
#include "media-core/resample.hpp"
#include "tone_share.hpp"

namespace {

using namespace media_core;
using Kind = AudioError::Kind;

// Amplitude is 0.5. The phase is worked out in double from the frame index instead of being
// summed, so rounding does not build up over a long plane.
AudioPlane sine(double frequency, std::uint32_t rate, std::size_t frames) {
    AudioPlane plane(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        plane[i] = float(0.5 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    }
    return plane;
}

// The planes must be of equal length and the rate above zero, since value() counts on make having
// accepted them.
AudioClip clip_of(std::vector<AudioPlane> planes, std::uint32_t rate) {
    return AudioClip::make(std::move(planes), rate).value();
}

TEST(AudioClip, MakeRefusesZeroRateAndUnequalPlanes) {
    EXPECT_EQ(AudioClip::make({}, 0).error(), AudioError::of(Kind::Invalid, "sample rate 0"));
    EXPECT_EQ(AudioClip::make({{1, 2}, {1}}, 48000).error(),
              AudioError::of(Kind::Invalid, "channels differ in length"));
    EXPECT_TRUE(AudioClip::make({}, 48000).has_value());
}

TEST(AudioClip, ToStereo) {
    const AudioClip mono = clip_of({{1, 2}}, 44100);
    const AudioClip five = clip_of({{1}, {2}, {3}, {4}, {5}}, 44100);
    EXPECT_EQ(mono.to_stereo()->planes(), (std::vector<AudioPlane>{{1, 2}, {1, 2}}));
    // Channels past the second are dropped, not mixed in.
    EXPECT_EQ(five.to_stereo()->planes(), (std::vector<AudioPlane>{{1}, {2}}));
    EXPECT_EQ(clip_of({}, 8000).to_stereo()->planes(), (std::vector<AudioPlane>{{}, {}}));
    EXPECT_EQ(mono.to_stereo()->sample_rate(), 44100u);
    AudioLimits tight;
    // Two frames in two channels need 4 samples, one over this budget, although the mono clip
    // itself holds only 2.
    tight.max_samples = 3;
    EXPECT_EQ(mono.to_stereo(tight).error().kind(), Kind::Limit);
}

TEST(AudioClip, Checks) {
    const AudioLimits limits;
    EXPECT_EQ(check_channels_and_rate(limits, 48000, 0).error(), AudioError::of(Kind::Damaged, "no channels"));
    EXPECT_EQ(check_channels_and_rate(limits, 48000, 33).error(), AudioError::of(Kind::Limit, "33 channels"));
    // The default rate range is 1000 to 768000 Hz with both ends included, and 32 channels is the
    // last count accepted.
    EXPECT_EQ(check_channels_and_rate(limits, 999, 2).error(), AudioError::of(Kind::Limit, "sample rate 999 Hz"));
    EXPECT_TRUE(check_channels_and_rate(limits, 1000, 32).has_value());
    EXPECT_TRUE(check_channels_and_rate(limits, 768000, 1).has_value());
    EXPECT_FALSE(check_sample_budget(limits, limits.max_samples + 1).has_value());
    EXPECT_TRUE(check_sample_budget(limits, limits.max_samples).has_value());
}

TEST(Resample, SameRateIsACopyAndEmptyClipsStayEmpty) {
    const AudioClip clip = clip_of({sine(440, 48000, 100)}, 48000);
    EXPECT_EQ(resample_audio(clip, 48000)->planes(), clip.planes());
    EXPECT_EQ(resample_audio(clip_of({}, 44100), 48000)->planes().size(), 0u);
    // Planes without frames keep their number and take the new rate, unlike the clip above, which
    // has no planes at all.
    const auto empty = resample_audio(clip_of({{}, {}, {}}, 44100), 48000);
    EXPECT_EQ(empty->planes().size(), 3u);
    EXPECT_EQ(empty->sample_rate(), 48000u);
    EXPECT_EQ(resample_audio(clip, 0).error(), AudioError::of(Kind::Invalid, "sample rate 0"));
}

TEST(Resample, ChoosesTheConverterByTheReducedRatio) {
    // 44100 and 48000 share the divisor 300 and reduce to 147 and 160. 44101 shares no divisor
    // with 48000, so that ratio stays as large as it is.
    EXPECT_TRUE(uses_phase_bank(44100, 48000));
    EXPECT_FALSE(uses_phase_bank(44101, 48000));
}

struct RateCase {
    std::uint32_t from, to;
    std::size_t frames, expected;
};

TEST(Resample, FrameCountsAndFrequency) {
    // One second of input gives as many frames as the target rate. The last case is 7 * 48000 /
    // 8000 = 42 frames.
    for (const RateCase& c : {RateCase{44100, 48000, 44100, 48000}, RateCase{44101, 48000, 44101, 48000},
                              RateCase{48000, 22050, 48000, 22050}, RateCase{8000, 48000, 7, 42}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        const AudioClip clip =
            clip_of({sine(1000, c.from, c.frames), sine(1000, c.from, c.frames), sine(1000, c.from, c.frames)}, c.from);
        const auto out = resample_audio(clip, c.to);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(out->planes().size(), 3u);
        EXPECT_EQ(out->planes()[0].size(), c.expected);
        // Seven frames at 8000 Hz are less than one period of the tone, which takes 8, so that
        // case has no frequency to measure.
        if (c.frames > 1000) {
            EXPECT_GT(media_core::testing::share_at(out->planes()[0], 1000, c.to), 0.99);
        }
    }
}

TEST(Resample, FirstOutputFrameLinesUpWithTheFirstInputFrame) {
    // An impulse in the middle stays in the middle once the rate doubles.
    AudioPlane impulse(2001, 0.0f);
    impulse[1000] = 1.0f;
    // Input frame 1000 belongs at output frame 2000. Filter delay left in the output would move
    // the peak later.
    const auto out = resample_audio(clip_of({impulse}, 24000), 48000);
    const AudioPlane& p = out->planes()[0];
    EXPECT_EQ(std::max_element(p.begin(), p.end()) - p.begin(), 2000);
}

TEST(Resample, HighFrequenciesAboveTheNewNyquistAreRemoved) {
    const AudioClip clip = clip_of({sine(20000, 48000, 48000)}, 48000);
    const AudioPlane out = resample_audio(clip, 16000)->planes()[0];
    double peak = 0;
    // A 16000 Hz clip holds nothing above 8000 Hz, so the 20000 Hz tone has to vanish. The outer
    // 300 frames are skipped because the tone starts and stops abruptly there. Writing i + 300 <
    // size avoids an unsigned subtraction that would wrap on a short result.
    for (std::size_t i = 300; i + 300 < out.size(); ++i) peak = std::max(peak, double(std::fabs(out[i])));
    EXPECT_LT(peak, 0.01);
}

TEST(Speed, RangeFramesAndRate) {
    const AudioClip clip = clip_of({sine(440, 48000, 4800)}, 48000);
    const auto doubled = change_audio_speed(clip, 2.0);
    EXPECT_EQ(doubled->sample_rate(), 48000u);
    EXPECT_EQ(doubled->frame_count(), 2400u);
    EXPECT_EQ(change_audio_speed(clip, 0.05)->frame_count(), 96000u);
    // NaN compares false with everything, so a check that only asks whether the speed is too low
    // or too high would let it through.
    for (double bad : {0.049, 20.01, std::nan("")}) {
        EXPECT_EQ(change_audio_speed(clip, bad).error(), AudioError::of(Kind::Invalid, "speed out of range"));
    }
}

TEST(Speed, SlowingDownCannotPassTheSampleBudget) {
    AudioLimits limits;
    limits.max_samples = 50000;
    const AudioClip clip = clip_of({sine(440, 48000, 4800)}, 48000);
    // 4800 frames at speed 0.05 become 96000, over the budget of 50000. At 0.5 they become 9600.
    EXPECT_EQ(change_audio_speed(clip, 0.05, limits).error(),
              AudioError::of(Kind::Limit, "too much audio to hold in memory"));
    EXPECT_TRUE(change_audio_speed(clip, 0.5, limits).has_value());
}

}  // namespace
