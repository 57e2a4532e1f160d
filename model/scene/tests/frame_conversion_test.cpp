/*
 * Checks the conversions between decoded pictures, byte buffers, video planes and four-channel
 * float frames holding linear, premultiplied colour. Tables of small pictures pin the edge cases
 * and the exact error texts, while larger sweeps compare results with the sRGB formula or with a
 * digest computed serially in the test. Frames written through a buffer pool are also compared
 * with finished pictures, both in samples and in id. Expected values often call the same srgb
 * functions as the conversions, so these tests check how the curve is applied more than the curve
 * itself.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "color-core/srgb.hpp"
#include "float_pictures.hpp"
#include "model/scene/frame_conversion.hpp"
#include "platform/blake3.hpp"

namespace model::scene {
namespace {

using Bytes = std::vector<std::uint8_t>;
using pictures::FloatImage;

std::string error_text(const RenderError& e) { return e.display(); }

// The reference points into the frame's buffer, so keep the frame alive while using it.
const FloatImage& image_of(const Pixels& frame) { return *frame.buffer; }

TEST(FrameConversion, SidesOutsideOneTo16384AreTooLarge) {
    // The limit is inclusive and applies to each side.
    EXPECT_TRUE(check_picture_size(16384, 16384));
    const struct {
        std::uint64_t w, h;
        const char* text;
    } cases[] = {
        {16385, 1, "the picture is too large (16385 x 1 pixels)"},
        {0, 10, "the picture is too large (0 x 10 pixels)"},
        {10, 0, "the picture is too large (10 x 0 pixels)"},
    };
    for (const auto& c : cases) {
        // The sample list is empty, yet the size message is expected, so the size has to be
        // checked before the amount of data.
        const FloatImage samples{{}, c.w, c.h, 3};
        const auto got = samples_to_float_image(samples, false);
        ASSERT_FALSE(got);
        EXPECT_EQ(error_text(got.error()), c.text);
        const auto bytes = picture_from_premultiplied_rgba8(c.w, c.h, {});
        ASSERT_FALSE(bytes);
        EXPECT_EQ(error_text(bytes.error()), c.text);
    }
}

TEST(FrameConversion, SamplesDecodeAndPremultiply) {
    // Colour is decoded first and multiplied by alpha afterwards: grey 0.5 at alpha 0.5 gives
    // about 0.214 * 0.5 = 0.107 in each colour channel. Below zero the straight part of the curve
    // goes on, hence -0.1 / 12.92. NaN and infinite colours become 0, and a NaN alpha clears the
    // whole pixel.
    const struct {
        const char* label;
        bool grey;
        FloatImage samples;
        pictures::testing::Px want;
    } cases[] = {
        {"grey with alpha",
         true,
         {{0.5f, 0.5f}, 1, 1, 2},
         {color_core::srgb_decode(0.5f) * 0.5f, color_core::srgb_decode(0.5f) * 0.5f,
          color_core::srgb_decode(0.5f) * 0.5f, 0.5f}},
        {"grey", true, {{1.0f}, 1, 1, 1}, {1, 1, 1, 1}},
        {"rgb above one", false, {{1.2f, 0, 0}, 1, 1, 3}, {color_core::srgb_decode(1.2f), 0, 0, 1}},
        {"rgb below zero", false, {{-0.1f, NAN, INFINITY}, 1, 1, 3}, {-0.1f / 12.92f, 0, 0, 1}},
        {"rgba alpha clamped", false, {{1, 1, 1, 2}, 1, 1, 4}, {1, 1, 1, 1}},
        {"rgba alpha not a number", false, {{1, 1, 1, NAN}, 1, 1, 4}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto got = samples_to_float_image(c.samples, c.grey);
        ASSERT_TRUE(got);
        // The "rgb above one" case takes its expected value from srgb_decode, so a decode that
        // clamped at one would pass unnoticed without this check.
        EXPECT_GT(color_core::srgb_decode(1.2f), 1.0f);
        pictures::testing::expect_px(*got, 0, 0, c.want, 1e-6f);
    }
}

TEST(FrameConversion, OnlyGreyAndRgbLayoutsArePlaced) {
    const FloatImage five{{0, 0, 0, 0, 0}, 1, 1, 5};
    const auto got = samples_to_float_image(five, false);
    ASSERT_FALSE(got);
    EXPECT_EQ(error_text(got.error()), "the composition is invalid: only RGB and gray pictures can be placed");
    // Three channels are fine as RGB but not when the samples are declared grey, where the layouts
    // accepted above have one or two.
    EXPECT_FALSE(samples_to_float_image({{0, 0, 0}, 1, 1, 3}, true));

    // Four bytes for one pixel would suit a four-channel layout, so it is the colour space that
    // has to cause the refusal.
    pictures::DecodedPicture cmyk{pictures::SampleBuffer{std::vector<std::uint8_t>(4)}, 1, 1, false,
                                  pictures::ColorSpaceKind::Cmyk};
    const auto frame = picture_to_frame(cmyk);
    ASSERT_FALSE(frame);
    EXPECT_EQ(error_text(frame.error()), "the composition is invalid: only RGB and gray pictures can be placed");
}

TEST(FrameConversion, DecodedPicturesBecomeSealedFrames) {
    pictures::DecodedPicture picture{pictures::SampleBuffer{Bytes{255, 0, 0, 255, 0, 255, 0, 0}}, 2, 1, true,
                                     pictures::ColorSpaceKind::Rgb};
    const auto frame = picture_to_frame(picture);
    ASSERT_TRUE(frame);
    pictures::testing::expect_px(image_of(*frame), 0, 0, {1, 0, 0, 1});
    // The source pixel is full green at alpha 0; premultiplying must leave no colour behind.
    pictures::testing::expect_px(image_of(*frame), 1, 0, {0, 0, 0, 0});
    // A second conversion of the same picture gives the same id, so ids can stand for content.
    EXPECT_EQ(frame->id, picture_to_frame(picture)->id);
}

TEST(FrameConversion, DigestsFollowTheSampleBits) {
    const auto a = frame_digest({{0, 0, 0, 0}, 1, 1, 4});
    const auto b = frame_digest({{0, 0, 0, 0}, 1, 1, 4});
    const auto negative = frame_digest({{-0.0f, 0, 0, 0}, 1, 1, 4});
    const auto wider = frame_digest({{0, 0, 0, 0, 0, 0, 0, 0}, 2, 1, 4});
    ASSERT_TRUE(a && b && negative && wider);
    EXPECT_EQ(a->id, b->id);
    // -0.0f compares equal to 0.0f but has another sign bit, and the digest is taken over bits.
    EXPECT_NE(a->id, negative->id);
    EXPECT_NE(a->id, wider->id);

    const auto three = frame_digest({{0, 0, 0}, 1, 1, 3});
    ASSERT_FALSE(three);
    EXPECT_EQ(error_text(three.error()), "the composition is invalid: frames have four channels");
}

TEST(FrameConversion, DigestsDoNotDependOnTheirPieces) {
    // Checked against one whole-buffer digest: more than one piece of 4096 samples, then
    // frames large enough to be hashed in parallel groups, with a short last group, an
    // uneven one and a full frame.
    const std::pair<std::uint64_t, std::uint64_t> sizes[] = {{40, 30}, {1024, 64}, {777, 333}, {1920, 1080}};
    for (const auto& [width, height] : sizes) {
        FloatImage picture = pictures::testing::varied(width, height);
        platform::Blake3Hasher whole;
        // The digest covers this 24-byte header and then the raw floats. For 1024 x 64 that makes
        // 1,048,600 bytes, or 1025 chunks of 1024 bytes: one more than parallel_blake3 still
        // hashes serially, with just 24 bytes in the last chunk.
        const std::uint64_t header[3] = {width, height, 4};
        whole.update(std::span(reinterpret_cast<const std::uint8_t*>(header), sizeof header));
        whole.update(
            std::span(reinterpret_cast<const std::uint8_t*>(picture.samples.data()), picture.samples.size() * 4));
        // The picture is moved away here, so the expected hasher must have read its samples
        // already.
        EXPECT_EQ(frame_digest(std::move(picture))->id, whole.finalize()) << width << " x " << height;
    }
}

// Rows hashed as they are written give the digest of the finished picture, over samples
// that held another picture before: small, split into groups unevenly, and a full frame.
// A picture whose samples do not fill its size is refused before any row is written.
TEST(FrameConversion, AShortFrameIsNotWritten) {
    const platform::BufferPool<float> pool(1);
    bool wrote = false;
    // A 4 x 4 frame needs 64 floats and gets 63, the smallest possible shortage.
    const auto got = seal_written_frame({std::vector<float>(4 * 4 * 4 - 1), 4, 4, 4},
                                        [&](std::size_t, std::size_t, float*) { wrote = true; }, pool);
    ASSERT_FALSE(got);
    EXPECT_EQ(error_text(got.error()), "the composition is invalid: the picture data is shorter than its size");
    EXPECT_FALSE(wrote);
}

TEST(FrameConversion, WrittenFramesSealAsFinishedOnes) {
    const platform::BufferPool<float> pool(1);
    const std::pair<std::size_t, std::size_t> sizes[] = {{40, 30}, {1024, 64}, {777, 333}, {1920, 1080}};
    for (const auto& size : sizes) {
        // Plain names: clang 14 cannot capture structured bindings in lambdas.
        const std::size_t width = size.first, height = size.second;
        const FloatImage picture = pictures::testing::varied(width, height);
        // The writer is handed the start of the whole buffer, not of its range, so it has to add
        // the offset of its first row itself.
        const auto copy_rows = [&](std::size_t first, std::size_t last, float* samples) {
            std::copy(picture.pixel(0, first), picture.pixel(0, last), samples + first * width * 4);
        };
        const std::size_t count = picture.samples.size();
        const float* memory = nullptr;
        {
            // Fills a frame with 7 and drops it at the end of this scope, which lets the pool hand
            // the same memory out again. A row the second frame failed to write would then show up
            // as 7s.
            const auto stale = seal_written_frame(
                {pool.take(count), width, height, 4},
                [&](std::size_t first, std::size_t last, float* samples) {
                    std::fill(samples + first * width * 4, samples + last * width * 4, 7.0f);
                },
                pool);
            ASSERT_TRUE(stale);
            // Kept for comparing addresses only; it must not be read once the frame is gone.
            memory = stale->buffer->samples.data();
        }
        const auto want = frame_digest(picture);
        const auto got = seal_written_frame({pool.take(count), width, height, 4}, copy_rows, pool);
        ASSERT_TRUE(want && got);
        // Equal addresses prove that the stale memory was reused. Without this the sample
        // comparison could pass on a fresh buffer and say nothing about leftovers.
        EXPECT_EQ(got->buffer->samples.data(), memory) << width << " x " << height;
        EXPECT_EQ(got->buffer->samples, picture.samples) << width << " x " << height;
        EXPECT_EQ(got->id, want->id) << width << " x " << height;
    }
    // The samples are empty as well, so this also fixes the order of the checks: the channel count
    // is reported before the missing data, and the writer is not called.
    const auto three = seal_written_frame(
        {{}, 2, 2, 3}, [](std::size_t, std::size_t, float*) { FAIL(); }, pool);
    ASSERT_FALSE(three);
    EXPECT_EQ(error_text(three.error()), "the composition is invalid: frames have four channels");
}

TEST(FrameConversion, PremultipliedBytesDecode) {
    // Three pixels: colour left over at alpha 0, which must vanish; an opaque one; and 64 at alpha
    // 128, which is divided to 0.5, decoded to about 0.214 and multiplied by alpha again to about
    // 0.107.
    const Bytes bytes = {10, 20, 30, 0, 255, 128, 0, 255, 64, 0, 0, 128};
    const auto got = picture_from_premultiplied_rgba8(3, 1, bytes);
    ASSERT_TRUE(got);
    pictures::testing::expect_px(*got, 0, 0, {0, 0, 0, 0});
    pictures::testing::expect_px(*got, 1, 0, {1, color_core::srgb_decode(128.0f / 255.0f), 0, 1});
    const float a = 128.0f / 255.0f;
    pictures::testing::expect_px(*got, 2, 0,
                                 {color_core::srgb_decode(std::fmin(64.0f / 255.0f / a, 1.0f)) * a, 0, 0, a});

    // Four pixels need 16 bytes, so 15 is one too few.
    const auto short_data = picture_from_premultiplied_rgba8(2, 2, Bytes(15));
    ASSERT_FALSE(short_data);
    EXPECT_EQ(error_text(short_data.error()), "the composition is invalid: the picture data is shorter than its size");
}

TEST(FrameConversion, FramesLeaveAsStraightSrgbRgba) {
    // Colour is divided by alpha before encoding: 0.25 / 0.5 = 0.5 encodes to about 0.735, which
    // is byte 188. A single channel skips the curve, so 0.5 gives 128 there. The five-channel
    // pixel comes out opaque although its fourth sample is 0.3.
    const struct {
        const char* label;
        FloatImage picture;
        Bytes want;
    } cases[] = {
        {"premultiplied", {{0.5f, 0.25f, 0, 0.5f}, 1, 1, 4}, {255, 188, 0, 128}},
        {"transparent", {{0.5f, 0.5f, 0.5f, 0}, 1, 1, 4}, {0, 0, 0, 0}},
        {"not a number", {{NAN, 0, 0, NAN}, 1, 1, 4}, {0, 0, 0, 0}},
        {"over one", {{4, 4, 4, 2}, 1, 1, 4}, {255, 255, 255, 255}},
        {"coverage", {{0.5f}, 1, 1, 1}, {128, 128, 128, 255}},
        {"two channels take the last", {{0.0f, 1.0f}, 1, 1, 2}, {255, 255, 255, 255}},
        {"five channels", {{1, 0, 0, 0.3f, 1}, 1, 1, 5}, {255, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frame_to_rgba8(c.picture), c.want) << c.label;
    }
}

TEST(FrameConversion, EncodedBytesFollowTheFormulaAcrossZeroToOne) {
    // Every 997th float of 0..1, and the ends, as opaque grey pixels.
    const std::uint32_t one = std::bit_cast<std::uint32_t>(1.0f);
    // The width is unknown until the loop has run; it is set afterwards to make a single row.
    FloatImage picture{{}, 0, 1, 4};
    // Positive floats sort like their bits, so stepping the bits walks upward from 0 to 1. The
    // last step is cut short to land on 1 exactly, and the step after that ends the loop.
    for (std::uint32_t bits = 0; bits <= one; bits = bits + 997 > one && bits != one ? one : bits + 997) {
        const float c = std::bit_cast<float>(bits);
        picture.samples.insert(picture.samples.end(), {c, c, c, 1});
    }
    picture.width = picture.samples.size() / 4;
    const Bytes bytes = frame_to_rgba8(picture);
    for (std::size_t i = 0; i < picture.width; ++i) {
        // Adding 0.5 before the cast, which truncates, rounds to the nearest byte.
        const float v = color_core::srgb_encode(picture.samples[i * 4]) * 255.0f + 0.5f;
        const auto want = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
        ASSERT_EQ(bytes[i * 4], want) << picture.samples[i * 4];
    }
}

// Every byte at every alpha decodes by the formula, the opaque ones through the table too.
TEST(FrameConversion, PremultipliedBytesFollowTheFormula) {
    // One row per alpha and one column per colour. This includes colours above their alpha, which
    // proper premultiplied data would not hold: 200 at alpha 100 gives a ratio of 2, capped at 1
    // before decoding.
    Bytes bytes;
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int c = 0; c < 256; ++c)
            bytes.insert(bytes.end(), {std::uint8_t(c), std::uint8_t(c), 0, std::uint8_t(alpha)});
    const auto picture = picture_from_premultiplied_rgba8(256, 256, bytes);
    ASSERT_TRUE(picture);
    for (std::size_t i = 0; i < 256 * 256; ++i) {
        const float a = float(bytes[i * 4 + 3]) / 255.0f;
        const float c = float(bytes[i * 4]) / 255.0f;
        // Alpha 0 is handled apart because the division would give NaN or infinity. The comparison
        // below is exact, so a table used for speed must hold the very floats the formula gives.
        const float want = a == 0.0f ? 0.0f : color_core::srgb_decode(std::fmin(c / a, 1.0f)) * a;
        ASSERT_EQ(picture->samples[i * 4], want) << i;
        ASSERT_EQ(picture->samples[i * 4 + 3], a) << i;
    }
}

TEST(FrameConversion, ListedRowsConvertAsTheWholeFrameDoesAndLeaveTheOthers) {
    // 3 × 4 pixels of distinct values, the last row only half covered by samples.
    FloatImage picture{std::vector<float>((3 * 3 + 1) * 4), 3, 4, 4};
    // A cycle of 7 does not line up with the 12 samples of a row, so a row converted from the
    // wrong place is noticed.
    for (std::size_t i = 0; i < picture.samples.size(); ++i) picture.samples[i] = float(i % 7) / 7.0f;
    const Bytes whole = frame_to_rgba8(picture);
    // 0xee marks bytes nobody wrote, which shows whether the rows not listed were left alone.
    Bytes rows(whole.size(), 0xee);
    const std::uint32_t listed[] = {1, 3};
    ASSERT_TRUE(frame_rows_to_rgba8_into(picture, listed, rows));
    for (std::size_t row = 0; row < 4; ++row) {
        const bool converted = row == 1 || row == 3;
        // A row is 3 pixels of 4 bytes, hence 12.
        for (std::size_t b = row * 12; b < row * 12 + 12; ++b) {
            EXPECT_EQ(rows[b], converted ? whole[b] : 0xee) << "row " << row << " byte " << b;
        }
    }
    // Rows run from 0 to 3, so 4 is the first one outside.
    const std::uint32_t outside[] = {4};
    EXPECT_FALSE(frame_rows_to_rgba8_into(picture, outside, rows));
    // One pixel short of the whole frame.
    Bytes small(whole.size() - 4);
    EXPECT_FALSE(frame_rows_to_rgba8_into(picture, listed, small));
}

TEST(FrameConversion, OpaqueBytesComeBackInRgbaOrder) {
    Bytes bytes;
    for (int i = 0; i < 256; ++i) {
        // The three colours change at different rates, so swapped channels would show. Alpha stays
        // 255 because dividing by a smaller alpha could lose the exact bytes.
        bytes.insert(bytes.end(), {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2), 255});
    }
    const auto picture = picture_from_premultiplied_rgba8(16, 16, bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(frame_to_rgba8(*picture), bytes);
}

TEST(FrameConversion, VideoPlanesAreReorderedFromBgra) {
    // Two rows of one pixel, 8 bytes apart; the padding is skipped.
    const Bytes plane = {0, 0, 255, 255, 9, 9, 9, 9, 255, 0, 0, 255};
    const platform::BufferPool<float> pool(1);
    const auto frame = frame_from_video_plane({plane, 8, 1, 2}, pool);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame_to_rgba8(image_of(*frame)), (Bytes{255, 0, 0, 255, 0, 0, 255, 255}));

    // Each case fails for its own reason: a stride of 3 cannot hold a 4-byte pixel, three rows
    // need 2 * 8 + 4 = 20 bytes of the 12 there are, and three pixels take 12 bytes, more than the
    // stride of 8.
    const struct { BgraPlane plane; } short_cases[] = {{{plane, 3, 1, 2}}, {{plane, 8, 1, 3}}, {{plane, 8, 3, 1}}};
    for (const auto& c : short_cases) {
        const auto got = frame_from_video_plane(c.plane, pool);
        ASSERT_FALSE(got);
        EXPECT_EQ(error_text(got.error()), "the composition is invalid: the video frame is shorter than its size");
    }
}

TEST(FrameConversion, TheSrgbTableRunsFromZeroToOne) {
    const auto& table = srgb8_to_linear_table();
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[255], 1.0f);
    EXPECT_EQ(table[128], color_core::srgb_decode(128.0f / 255.0f));
    // Calls must return the same table object, not a fresh copy.
    EXPECT_EQ(&table, &srgb8_to_linear_table());
}

}  // namespace
}  // namespace model::scene
