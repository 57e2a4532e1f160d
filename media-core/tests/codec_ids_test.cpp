/*
 * Pins the lookups from raw container values to the library's own terms: four-character codes to
 * codecs, code points to colour enums, matrices to rotations and measured rates to exact
 * fractions. Input without a match gives back its own text, Unknown, a rotation of 0 or no value,
 * depending on the lookup.
 */
#include <gtest/gtest.h>

#include "media-core/codec_ids.hpp"

namespace {

using namespace media_core;

TEST(CodecIds, FourCharacterCodes) {
    EXPECT_TRUE(video_codec_from_four_cc(four_cc("avc1")).is(VideoCodecCode::H264));
    EXPECT_TRUE(video_codec_from_four_cc(four_cc("ap4x")).is(VideoCodecCode::ProRes));
    EXPECT_TRUE(video_codec_from_four_cc(four_cc("AVDJ")).is(VideoCodecCode::Mjpeg));
    EXPECT_EQ(*video_codec_from_four_cc(four_cc("avc2")).other(), "avc2");
    // Matching is case-sensitive, so the upper-case form of a known code counts as unknown and
    // keeps its text.
    EXPECT_EQ(*video_codec_from_four_cc(four_cc("AVC1")).other(), "AVC1");
    EXPECT_TRUE(audio_codec_from_four_cc(four_cc("sowt")).is(AudioCodecCode::Pcm));
    EXPECT_TRUE(audio_codec_from_four_cc(four_cc("fLaC")).is(AudioCodecCode::Flac));
    // The third byte is 0, which cannot be printed and shows as a question mark.
    EXPECT_EQ(four_cc_text(0x61760031), "av?1");
    EXPECT_EQ(four_cc_text(four_cc("y420")), "y420");
}

TEST(CodecIds, ColourCodePoints) {
    EXPECT_EQ(matrix_from_code_point(6), ColorMatrix::Bt601);
    EXPECT_EQ(matrix_from_code_point(11), ColorMatrix::Unknown);
    EXPECT_EQ(primaries_from_code_point(7), ColorPrimaries::SmpteC);
    EXPECT_EQ(primaries_from_code_point(13), ColorPrimaries::Unknown);
    EXPECT_EQ(transfer_from_code_point(7), TransferFunction::Unknown);  // SMPTE 240M
    EXPECT_EQ(transfer_from_code_point(15), TransferFunction::Bt709);
    EXPECT_EQ(transfer_from_code_point(18), TransferFunction::Hlg);
}

TEST(CodecIds, Rotations) {
    // An error of 0.0009 is tolerated and 0.002 is not. A matrix that matches no quarter turn
    // counts as no rotation.
    EXPECT_EQ(rotation_from_transform(0, 1, -1, 0.0009), 90);
    EXPECT_EQ(rotation_from_transform(0, 1, -1, 0.002), 0);
    EXPECT_EQ(rotation_from_transform(-1, 0, 0, -1), 180);
    EXPECT_EQ(rotation_from_matrix(0, -65536, 65536, 0), 270);
    // The fixed-point form is exact: one unit off 65536 already gives 0.
    EXPECT_EQ(rotation_from_matrix(0, 65536, -65535, 0), 0);
}

TEST(CodecIds, SnapsMeasuredRates) {
    struct Case {
        double measured;
        std::optional<FrameRate> rate;
    };
    // 29.97 snaps to 30000/1001, about 29.97003, while 29.5 becomes the plain fraction 59/2. The
    // ends 0.01 and 1000 are accepted, and values outside them give nothing.
    const Case cases[] = {
        {29.97, FrameRate{30000, 1001}},
        {29.5, FrameRate{59, 2}},
        {0.005, std::nullopt},
        {24.0, FrameRate{24, 1}},
        {23.976, FrameRate{24000, 1001}},
        {1000.0, FrameRate{1000, 1}},
        {1000.5, std::nullopt},
        {-1.0, std::nullopt},
        {0.01, FrameRate{1, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(snap_frame_rate(c.measured), c.rate) << c.measured;
}

}  // namespace
