/*
 * Covers the way from a decoded video frame to the compositor's picture: NV12 planes become 8-bit
 * BGRA by fixed-point arithmetic, and BGRA or NV12 frames become float samples with a digest as
 * their id. The 8-bit step is checked against the matrix formulas in real numbers, and the NV12
 * picture against that of its BGRA bytes, which has to match exactly. Other tests cover short or
 * oversized planes and sample memory reused through a pool.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "color-core/srgb.hpp"
#include "expected_matchers.hpp"
#include "media-core/frame_picture.hpp"
#include "media-core/video_planes.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace media_core;
using Bytes = std::vector<std::uint8_t>;

constexpr ColorCode kVideo709 = 256;  // video range, BT.709
// The lowest bit of a colour code marks full range, which the formula test below relies on.
constexpr ColorCode kFull709 = 257;

Plane plane(Bytes bytes, std::size_t stride) { return {std::make_shared<const Bytes>(std::move(bytes)), stride}; }

// Strides are in bytes and the size in pixels. Nothing is checked here, so that the refusal tests
// can build planes that are too short.
VideoPlanes nv12(Bytes luma, std::size_t luma_stride, Bytes chroma, std::size_t chroma_stride, std::uint32_t w,
                 std::uint32_t h) {
    return {{plane(std::move(luma), luma_stride), plane(std::move(chroma), chroma_stride)}, w, h, PlaneLayout::Nv12};
}

// Every frame in new samples.
tl::expected<FramePicture, model::RenderError> picture_of(const VideoPlanes& planes, ColorCode color) {
    return video_frame_to_picture(planes, color, platform::BufferPool<float>(0));
}

Bytes bgra_of(const tl::expected<VideoPlanes, MediaError>& planes) {
    EXPECT_THAT(planes, Succeeded());
    // A failed conversion gives no bytes, so it is reported by the expectation above without
    // reading a missing result.
    return planes ? *planes->planes[0].bytes : Bytes{};
}

TEST(VideoPlanes, Bt709VideoRangeCoefficients) {
    // Factors scaled by 65536, in the order blue from Cb, red from Cr, green from Cb, green from
    // Cr. The first is 2 * (1 - 0.0722) * 255 / 224 * 65536 = 138438.
    EXPECT_EQ(ycbcr_coefficients(kVideo709), (YcbcrCoefficients{138438, 117489, 13975, 34925}));
}

TEST(VideoPlanes, GreyLevels) {
    struct Case {
        ColorCode color;
        std::uint8_t y;
        std::uint8_t out;
    };
    // Chroma 128 is neutral, so the three colours equal the stretched luma: video range takes 16
    // to 0 and 235 to 255, while full range leaves luma as it is.
    const Case cases[] = {{kFull709, 255, 255}, {kVideo709, 16, 0}, {kVideo709, 235, 255}, {kFull709, 0, 0}};
    for (const Case& c : cases) {
        const Bytes out = bgra_of(planes_to_bgra(nv12({c.y, c.y}, 2, {128, 128}, 2, 2, 1), c.color));
        EXPECT_EQ(out, (Bytes{c.out, c.out, c.out, 255, c.out, c.out, c.out, 255})) << int(c.y);
    }
}

// Every pixel's bytes lie within one of its matrix's formula in real numbers, held to
// 0..255: a spread of luma and chroma through each matrix and range, the two pixels of a
// pair apart.
TEST(VideoPlanes, BytesFollowTheMatrixFormula) {
    struct Case {
        ColorCode color;
        double kr, kb;
    };
    const Case cases[] = {{kVideo709, 0.2126, 0.0722},
                          {kFull709, 0.2126, 0.0722},
                          {ColorCode{0x200}, 0.299, 0.114},
                          {ColorCode{0x301}, 0.2627, 0.0593}};
    Bytes luma, chroma;
    for (int y = 0; y < 256; y += 15)
        for (int cb = 0; cb < 256; cb += 17)
            for (int cr = 0; cr < 256; cr += 17) {
                // Two pixels share one chroma pair but get different luma, so mixing them up would
                // show. 18 * 16 * 16 pairs give a single row of 9216 pixels.
                luma.insert(luma.end(), {std::uint8_t(y), std::uint8_t(255 - y)});
                chroma.insert(chroma.end(), {std::uint8_t(cb), std::uint8_t(cr)});
            }
    const auto width = std::uint32_t(luma.size());
    for (const Case& c : cases) {
        const bool full = (c.color & 1) != 0;
        // Video range chroma spans 224 steps and luma 219, so both are stretched to 255 before the
        // matrix applies.
        const double s = full ? 1.0 : 255.0 / 224.0, kg = 1 - c.kr - c.kb;
        const Bytes out = bgra_of(planes_to_bgra(nv12(luma, width, chroma, width, width, 1), c.color));
        ASSERT_EQ(out.size(), std::size_t(width) * 4);
        for (std::size_t x = 0; x < width; ++x) {
            const double y = full ? luma[x] : (luma[x] - 16) * 255.0 / 219.0;
            // Chroma bytes alternate Cb and Cr: pixels 6 and 7 both read bytes 6 and 7, the even
            // one being Cb.
            const double cb = (chroma[x & ~std::size_t(1)] - 128) * s;
            const double cr = (chroma[x | 1] - 128) * s;
            // Blue, green, red, to line up with the order of the output bytes.
            const double want[3] = {y + 2 * (1 - c.kb) * cb,
                                    y - 2 * c.kb * (1 - c.kb) / kg * cb - 2 * c.kr * (1 - c.kr) / kg * cr,
                                    y + 2 * (1 - c.kr) * cr};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out[4 * x + k], std::clamp(want[k], 0.0, 255.0), 1.0)
                    << "colour " << c.color << ", pixel " << x << ", byte " << k;
            EXPECT_EQ(out[4 * x + 3], 255);
        }
    }
}

TEST(VideoPlanes, OddWidthUsesTheLastChromaPair) {
    // Five pixels over two rows; the fifth takes the third pair. Cr 255 makes red high.
    const Bytes out =
        bgra_of(planes_to_bgra(nv12(Bytes(10, 128), 5, {128, 128, 128, 128, 128, 255}, 6, 5, 2), kFull709));
    // Full range red is 128 + 1.5748 * 127, about 328, and is held to 255.
    EXPECT_EQ(out[4 * 4 + 2], 255);  // fifth pixel red
    EXPECT_EQ(out[3 * 4 + 2], 128);  // fourth pixel grey
    // The two rows share one chroma row, so pixel 9, the fifth of the second row, is red as well.
    EXPECT_EQ(out[9 * 4 + 2], 255);  // same pair on the second row
}

TEST(VideoPlanes, Refusals) {
    EXPECT_THAT(planes_to_bgra({{plane({0}, 1)}, 1, 1, PlaneLayout::Nv12}, kVideo709),
                FailsWith("invalid request: an NV12 picture needs two planes"));
    // Five pixels over two rows need 10 luma bytes, and here there are 9; the next case is one
    // short of the 6 chroma bytes.
    EXPECT_THAT(planes_to_bgra(nv12(Bytes(9), 5, Bytes(6), 6, 5, 2), kVideo709),
                FailsWith("invalid request: the NV12 planes are shorter than the picture"));
    EXPECT_THAT(planes_to_bgra(nv12(Bytes(10), 5, Bytes(5), 6, 5, 2), kVideo709),
                FailsWith("invalid request: the NV12 planes are shorter than the picture"));
    // A stride whose rows wrap 64 bits round to a small size.
    EXPECT_THAT(planes_to_bgra(nv12(Bytes(5), std::size_t(1) << 63, Bytes(12), 6, 5, 3), kVideo709),
                FailsWith("invalid request: the NV12 planes are shorter than the picture"));
    // An odd height rounds the chroma rows up: one row of luma still needs a whole row of three
    // pairs.
    EXPECT_TRUE(planes_to_bgra(nv12(Bytes(5), 5, Bytes(6), 6, 5, 1), kVideo709));  // height 1
    EXPECT_THAT(packed_bgra_planes(Bytes(2 * 3 * 4 - 1), 2, 3),
                FailsWith("invalid request: the picture data is shorter than its size"));
    EXPECT_TRUE(packed_bgra_planes(Bytes(2 * 3 * 4), 2, 3));
}

// A frame is the compositor's picture of its bytes in red-green-blue-alpha order, read as
// premultiplied, sealed with the digest of its samples.
TEST(FramePicture, TheCompositorsConversionOfTheReorderedBytes) {
    // Blue, green, red, alpha: grey at half alpha, opaque red, clear, and a colour above
    // its alpha.
    const Bytes bgra = {64, 64, 64, 128, 0, 0, 255, 255, 9, 9, 9, 0, 200, 10, 90, 100};
    const Bytes rgba = {64, 64, 64, 128, 255, 0, 0, 255, 9, 9, 9, 0, 90, 10, 200, 100};
    const auto picture = picture_of(*packed_bgra_planes(bgra, 2, 2), kVideo709);
    ASSERT_TRUE(picture);
    // The expected picture is made by the compositor's own functions, so both samples and id must
    // agree with what it would build from the same bytes.
    auto want = model::scene::picture_from_premultiplied_rgba8(2, 2, rgba).and_then(model::scene::frame_digest);
    ASSERT_TRUE(want);
    EXPECT_EQ(picture->buffer->samples, want->buffer->samples);
    EXPECT_EQ(picture->id, want->id);
    // Colour is divided by alpha before decoding and multiplied again after: 64 / 128 = 0.5 is
    // decoded to linear light, then scaled by 128 / 255.
    EXPECT_NEAR(picture->buffer->samples[0], color_core::srgb_decode(0.5f) * (128.0f / 255.0f), 1e-6);
    EXPECT_EQ(picture->buffer->samples[4], 1.0f);

    // One red byte differs, 254 for 255, and that is enough to change the id.
    auto other = packed_bgra_planes({64, 64, 64, 128, 0, 0, 254, 255, 9, 9, 9, 0, 200, 10, 90, 100}, 2, 2);
    EXPECT_NE(picture_of(*other, kVideo709)->id, picture->id);
}

// NV12 takes the fixed-point conversion to BGRA first.
TEST(FramePicture, Nv12GoesThroughBgra) {
    const VideoPlanes planes = nv12({16, 235, 235, 16}, 2, {128, 128}, 2, 2, 2);
    const auto bgra = planes_to_bgra(planes, kVideo709);
    const auto picture = picture_of(planes, kVideo709);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->id, picture_of(*bgra, kVideo709)->id);
    // Luma 16 and 235 must land on exactly 0 and 1, with alpha 1 throughout.
    EXPECT_EQ(picture->buffer->samples, (std::vector<float>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1}));
}

// The one-pass conversion of NV12 gives the picture of its BGRA bytes, strides, odd
// sides and coloured chroma included.
TEST(FramePicture, Nv12MatchesItsBgraPicture) {
    // The strides are wider than the five pixels need, and the padding is filled with pattern
    // bytes too, so a row read from the wrong place changes the picture.
    Bytes luma(7 * 3), chroma(8 * 2);
    for (std::size_t i = 0; i < luma.size(); ++i) luma[i] = std::uint8_t(i * 37 + 5);
    for (std::size_t i = 0; i < chroma.size(); ++i) chroma[i] = std::uint8_t(i * 71 + 90);
    const VideoPlanes planes = nv12(luma, 7, chroma, 8, 5, 3);
    for (const ColorCode color : {kVideo709, kFull709, ColorCode{0x200}, ColorCode{0x301}}) {
        const auto picture = picture_of(planes, color);
        const auto via_bgra = picture_of(*planes_to_bgra(planes, color), color);
        ASSERT_TRUE(picture && via_bgra) << color;
        // Compared for exact equality, since the id is a digest of the samples and a tiny
        // difference would give the same frame two ids.
        EXPECT_EQ(picture->buffer->samples, via_bgra->buffer->samples) << color;
        EXPECT_EQ(picture->id, via_bgra->id) << color;
    }
}

// Samples given back hold the frame before; the next frame writes over every one, NV12 and
// BGRA alike.
TEST(FramePicture, ReusedSamplesAreWrittenOver) {
    Bytes luma(7 * 3), chroma(8 * 2), bgra(5 * 3 * 4);
    for (std::size_t i = 0; i < luma.size(); ++i) luma[i] = std::uint8_t(i * 37 + 5);
    for (std::size_t i = 0; i < chroma.size(); ++i) chroma[i] = std::uint8_t(i * 71 + 90);
    // Alpha is 255 in the first BGRA frame, which leaves non-zero samples behind for the clear
    // second frame to overwrite.
    for (std::size_t i = 0; i < bgra.size(); ++i) bgra[i] = std::uint8_t(i % 4 == 3 ? 255 : i * 53);
    const struct {
        VideoPlanes first, second;
    } cases[] = {
        {nv12(luma, 7, chroma, 8, 5, 3), nv12(Bytes(7 * 3, 16), 7, Bytes(8 * 2, 128), 8, 5, 3)},
        {*packed_bgra_planes(bgra, 5, 3), *packed_bgra_planes(Bytes(5 * 3 * 4, 0), 5, 3)},
    };
    for (const auto& c : cases) {
        const platform::BufferPool<float> pool(1);
        // The first picture is a temporary that dies at the end of this statement, which hands its
        // samples back to the pool. The pointer is kept for its address and is not read through.
        const float* memory = video_frame_to_picture(c.first, kFull709, pool)->buffer->samples.data();
        const auto picture = video_frame_to_picture(c.second, kVideo709, pool);
        const auto fresh = picture_of(c.second, kVideo709);
        ASSERT_TRUE(picture && fresh);
        // Shows that the memory really was reused; with new memory the comparisons below would
        // prove nothing about leftovers.
        EXPECT_EQ(picture->buffer->samples.data(), memory);
        EXPECT_EQ(picture->buffer->samples, fresh->buffer->samples);
        EXPECT_EQ(picture->id, fresh->id);
    }
}

TEST(FramePicture, Refusals) {
    // Planes of stride 0 hold any number of rows; the size is refused before memory is taken.
    EXPECT_THAT(picture_of(nv12(Bytes(16384), 0, Bytes(16384), 0, 16384, 4000000000u), kVideo709),
                FailsWith("the picture is too large (16384 x 4000000000 pixels)"));
    EXPECT_THAT(picture_of({{}, 2, 2, PlaneLayout::PackedBgra}, kVideo709),
                FailsWith("the composition is invalid: the video frame has no pixels"));
    // There are enough bytes for the picture, but a stride of 7 cannot hold a row of two 4-byte
    // pixels.
    EXPECT_THAT(picture_of({{plane(Bytes(16), 7)}, 2, 2, PlaneLayout::PackedBgra}, kVideo709),
                FailsWith("the composition is invalid: the video frame is shorter than its size"));
    EXPECT_THAT(picture_of({{plane(Bytes(15), 8)}, 2, 2, PlaneLayout::PackedBgra}, kVideo709),
                FailsWith("the composition is invalid: the video frame is shorter than its size"));
    // The conversion's own message about needing two planes is replaced by a general one at this
    // level.
    EXPECT_THAT(picture_of({{plane({1}, 1)}, 2, 2, PlaneLayout::Nv12}, kVideo709),
                FailsWith("the composition is invalid: the video frame could not be read"));
}

}  // namespace
