/*
 * Exercises the collector that gathers decoded audio into one plane per channel and guards it with
 * limits. A block is announced with begin_block, which checks its shape and the sample budget; the
 * samples then go into the planes, and finish turns the whole into a clip. Damaged and counted
 * packets are tracked separately from the samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sound_collector.hpp"

namespace {

using namespace media_core;
using Kind = AudioError::Kind;

const AudioError kTooManyDamaged = AudioError::of(Kind::Damaged, "too many damaged packets");

TEST(SoundCollector, DamagedPacketsWithinTheLimitsAreSkipped) {
    SoundCollector run_limit({});
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(run_limit.damaged_packet().has_value());
    EXPECT_EQ(run_limit.damaged_packet().error(), kTooManyDamaged);  // the 65th in a row

    SoundCollector total_limit({});
    for (int i = 0; i < 4096; ++i) {
        ASSERT_TRUE(total_limit.damaged_packet().has_value());
        // A good packet after 59 or more damaged ones ends the run at 60, below the 64 allowed in
        // a row, so that the total is what finally trips.
        if (i % 60 == 59) total_limit.good_packet();
    }
    EXPECT_EQ(total_limit.damaged_packet().error(), kTooManyDamaged);  // the 4097th in all
}

TEST(SoundCollector, BlocksMustKeepTheirShapeAndBudget) {
    AudioLimits limits;
    limits.max_samples = 10;
    SoundCollector sound(limits);
    ASSERT_TRUE(sound.begin_block(48000, 2, 4).has_value());
    EXPECT_EQ(sound.begin_block(44100, 2, 1).error(),
              AudioError::of(Kind::Damaged, "channel count or sample rate changes inside the file"));
    // The budget counts samples over both channels: 2 * 4 = 8 are taken, and 2 * 2 more would make
    // 12, above 10.
    EXPECT_EQ(sound.begin_block(48000, 2, 2).error(), AudioError::of(Kind::Limit, "too much audio to hold in memory"));
    SoundCollector huge(limits);
    ASSERT_TRUE(huge.begin_block(48000, 1, 1).has_value());
    // Adding this count to the one frame already taken would wrap to 0, so the check has to hold
    // without a plain sum.
    EXPECT_EQ(huge.begin_block(48000, 1, std::numeric_limits<std::uint64_t>::max()).error().kind(), Kind::Limit);
}

// Takes a block as the decoders do: room first, then the samples written into the planes.
tl::expected<void, AudioError> add_block(SoundCollector& sound, std::uint64_t channels, std::uint64_t frames) {
    if (auto ok = sound.begin_block(48000, channels, frames); !ok) return ok;
    // The room has to be reserved by begin_block already; otherwise this resize would pick the
    // capacity that the tests measure.
    for (std::size_t c = 0; c < channels; ++c) sound.plane(c).resize(sound.plane(c).size() + frames);
    return {};
}

TEST(SoundCollector, PlanesNeverReservePastTheBudget) {
    AudioLimits limits;
    limits.max_samples = 20;
    SoundCollector sound(limits);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(add_block(sound, 2, 3).has_value());  // doubling would reserve 12
    // 20 samples over 2 channels leave 10 frames a plane, which caps the growth.
    for (std::size_t c = 0; c < 2; ++c) EXPECT_EQ(sound.plane(c).capacity(), 10u);
    ASSERT_TRUE(add_block(sound, 2, 1).has_value());
    EXPECT_EQ(sound.plane(0).capacity(), 10u);
    // An eleventh frame would bring the total to 22 samples, above 20.
    EXPECT_EQ(add_block(sound, 2, 1).error(), AudioError::of(Kind::Limit, "too much audio to hold in memory"));

    SoundCollector declared(limits);
    declared.expect_frames(7);
    ASSERT_TRUE(add_block(declared, 2, 3).has_value());
    EXPECT_EQ(declared.plane(1).capacity(), 7u);
}

TEST(SoundCollector, AFileDeclaringFarMoreThanItHoldsReservesLittle) {
    // Nearly the whole default budget, declared by a file of a few bytes.
    SoundCollector sound({});
    sound.expect_frames(700000000);
    ASSERT_TRUE(add_block(sound, 2, 1024).has_value());
    for (std::size_t c = 0; c < 2; ++c) {
        EXPECT_GE(sound.plane(c).capacity(), 1024u);
        EXPECT_LE(sound.plane(c).capacity() * sizeof(float), std::size_t(8) << 20);
    }
}

TEST(SoundCollector, RoomMemoryCannotHoldIsOverTheLimit) {
    AudioLimits unbounded;
    unbounded.max_samples = std::numeric_limits<std::uint64_t>::max();
    SoundCollector sound(unbounded);
    ASSERT_TRUE(add_block(sound, 1, 4).has_value());
    // 2^62 floats take 2^64 bytes, more than a 64-bit size can count, so the failure must come
    // back as an error even with the budget out of the way.
    EXPECT_EQ(sound.begin_block(48000, 1, std::uint64_t(1) << 62).error(),
              AudioError::of(Kind::Limit, "too much audio to hold in memory"));
}

TEST(SoundCollector, FinishZeroesNonFiniteSamples) {
    EXPECT_EQ(SoundCollector({}).finish().error(), AudioError::of(Kind::Damaged, "no audio could be decoded"));
    SoundCollector sound({});
    ASSERT_TRUE(sound.begin_block(8000, 1, 3).has_value());
    sound.plane(0) = {0.5f, std::nanf(""), std::numeric_limits<float>::infinity()};
    // finish is called on an rvalue, so the collector is given up here and not used again.
    const auto clip = std::move(sound).finish();
    EXPECT_EQ(clip->planes()[0], (AudioPlane{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(clip->sample_rate(), 8000u);
}

TEST(SoundCollector, PacketCountLimit) {
    AudioLimits limits;
    limits.max_packets = 2;
    SoundCollector sound(limits);
    EXPECT_TRUE(sound.count_packet().has_value());
    EXPECT_TRUE(sound.count_packet().has_value());
    EXPECT_EQ(sound.count_packet().error(), AudioError::of(Kind::Limit, "too many packets"));
}

}  // namespace
