/*
 * Checks that the size read from a file's header equals the size of the fully loaded picture once
 * the EXIF orientation is applied. Each case builds a small JPEG or PNG in memory, sniffs its
 * format, and passes that format to both read_picture_size and load_picture.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture_files.hpp"
#include "expected_matchers.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/picture_size.hpp"
#include "pictures/sniff.hpp"

using platform::testing::Succeeded;

namespace pictures {
// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// PictureSize and not in the unnamed one below.
void PrintTo(const PictureSize& size, std::ostream* os) { *os << size.width << " x " << size.height; }
}  // namespace pictures

namespace {

using namespace pictures;
using pictures::testing::Bytes;

// The header read gives the size the loader shows, turned by the EXIF orientation.
TEST(PictureSize, FollowsTheExifOrientation) {
    // The sides differ, 4 by 3, so that a missing swap shows; a square picture would hide it.
    const std::vector<std::uint8_t> rgb(4 * 3 * 3, 90);
    const std::vector<std::uint16_t> rgb16(rgb.begin(), rgb.end());
    struct Case {
        std::string label;
        Bytes file;
        PictureSize want;
    };
    // Orientations 5, 6 and 8 swap the sides, while 1, 3 and the out-of-range 9 keep 4 by 3.
    const std::vector<Case> cases{
        {"jpeg without EXIF", pictures::testing::jpeg(4, 3, 3, rgb), {4, 3}},
        {"jpeg upright", pictures::testing::jpeg(4, 3, 3, rgb, pictures::testing::exif_orientation(1)), {4, 3}},
        {"jpeg half turn", pictures::testing::jpeg(4, 3, 3, rgb, pictures::testing::exif_orientation(3)), {4, 3}},
        {"jpeg mirrored and turned", pictures::testing::jpeg(4, 3, 3, rgb, pictures::testing::exif_orientation(5)), {3, 4}},
        {"jpeg quarter turn", pictures::testing::jpeg(4, 3, 3, rgb, pictures::testing::exif_orientation(6)), {3, 4}},
        {"jpeg other quarter turn", pictures::testing::jpeg(4, 3, 3, rgb, pictures::testing::exif_orientation(8)), {3, 4}},
        {"jpeg orientation out of range", pictures::testing::jpeg(4, 3, 3, rgb, pictures::testing::exif_orientation(9)), {4, 3}},
        {"png quarter turn", pictures::testing::png(4, 3, 3, false, rgb16, std::nullopt, pictures::testing::exif_orientation(6)), {3, 4}},
    };
    for (const Case& c : cases) {
        const PictureFormat format = sniff_picture_format(c.file);
        const auto size = read_picture_size(c.file, format, default_picture_limits);
        ASSERT_THAT(size, Succeeded()) << c.label;
        EXPECT_EQ(*size, c.want) << c.label;
        const auto loaded = load_picture(c.file, format, default_picture_limits);
        ASSERT_THAT(loaded, Succeeded()) << c.label;
        // Compares the two routes directly, so the header reader can't drift from the decoder.
        EXPECT_EQ(*size, (PictureSize{loaded->picture.width, loaded->picture.height})) << c.label;
    }
}

}  // namespace
