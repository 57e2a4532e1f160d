/*
 * Checks the blocks written for raster adjustments, first as bytes at known offsets and then by a
 * round trip. In the round trip, adjustment_blocks writes the blocks, read_adjustment_layer picks
 * and decodes a record, and to_raster_adjustment must give back an equal adjustment. The byte
 * checks pin clamping, rounding and filler, which a round trip alone could miss.
 */
#include <gtest/gtest.h>

#include "psd/adjustment_blocks.hpp"
#include "psd/adjustment_settings.hpp"
#include "psd_builders.hpp"
#include "tree/adjustment_conversion.hpp"

namespace {

using namespace pictures::psd;
using namespace ::psd;
namespace adj = raster_core::adjust;
using pictures::testing::bytes;

// Reads big-endian and unsigned, so callers cast to int16_t where a field may be negative.
std::uint16_t u16_at(const Buffer& b, std::size_t at) { return std::uint16_t(b[at] << 8 | b[at + 1]); }

// An empty list fails the expectation and then throws at at(0). The block is returned by value, so
// it outlives the local list.
ExtraBlock only_block(const raster_core::Adjustment& a) {
    auto blocks = adjustment_blocks(a);
    EXPECT_EQ(blocks.size(), 1u);
    return blocks.at(0);
}

TEST(AdjustmentBlocks, LevelsFillTwentyNineRecords) {
    // Gamma is stored in hundredths and clamped to 10–999: 12.0 would be 1200 and becomes 999,
    // 0.05 would be 5 and becomes 10. Record n has its gamma at 2 + 10n + 8, so byte 290 belongs
    // to the last record, filled with a neutral 100.
    const ExtraBlock levl = only_block(adj::Levels{{{0, 1, 1.0f, 0, 1}, {0, 1, 12.0f, 0, 1}, {0, 1, 0.05f, 0, 1}}});
    EXPECT_EQ(levl.key, fourcc("levl"));
    ASSERT_EQ(levl.data.size(), 292u);
    EXPECT_EQ(u16_at(levl.data, 0), 2);
    EXPECT_EQ((std::vector<std::uint16_t>{u16_at(levl.data, 2), u16_at(levl.data, 4), u16_at(levl.data, 6),
                                          u16_at(levl.data, 8), u16_at(levl.data, 10)}),
              (std::vector<std::uint16_t>{0, 255, 0, 255, 100}));
    EXPECT_EQ(u16_at(levl.data, 20), 999);
    EXPECT_EQ(u16_at(levl.data, 30), 10);
    EXPECT_EQ(u16_at(levl.data, 290), 100);
}

TEST(AdjustmentBlocks, CurvesLeaveOutShortCurves) {
    // The middle curve has a single point and is left out, so the channel mask is binary 101 = 5.
    // Points are written output first: 0.6 × 255 = 153, then 0.5 × 255 = 127.5, rounded to 128.
    const ExtraBlock curv = only_block(adj::Curves{{{{0, 0}, {1, 1}}, {{0.5f, 0.5f}}, {{0, 0}, {0.5f, 0.6f}, {1, 1}}}});
    EXPECT_EQ(curv.data, bytes({0,   0, 1, 0, 0, 0, 5, 0, 2,   0, 0,   0, 0,   0, 255, 0,
                                255, 0, 3, 0, 0, 0, 0, 0, 153, 0, 128, 0, 255, 0, 255}));
}

TEST(AdjustmentBlocks, WorkedPayloads) {
    // Brightness and contrast go out twice, as the brit numbers and as a CgEd descriptor. In 16
    // bits -50 is 0xFFCE.
    const auto brit = adjustment_blocks(adj::BrightnessContrast{150, -50, true});
    ASSERT_EQ(brit.size(), 2u);
    EXPECT_EQ(brit[0].data, bytes({0x00, 0x96, 0xFF, 0xCE, 0, 127, 0, 0}));
    EXPECT_EQ(brit[1].key, fourcc("CgEd"));
    const auto cged = read_versioned_descriptor(brit[1].data);
    ASSERT_TRUE(cged);
    EXPECT_EQ(number_by_key(*cged, "Brgh"), 150);
    EXPECT_EQ(number_by_key(*cged, "Cntr"), -50);
    EXPECT_EQ(bool_by_key(*cged, "useLegacy"), true);

    EXPECT_EQ(only_block(adj::Threshold{0.0f}).data, bytes({0, 1, 0, 0}));
    EXPECT_EQ(only_block(adj::Posterize{300}).data, bytes({0, 255, 0, 0}));
    // Half of 65535 rounds up to 0x8000, and a density of 0.25 is written as 25 percent.
    const Buffer phfl = only_block(adj::PhotoFilter{{1, 0.5f, 0}, 0.25f, true}).data;
    EXPECT_EQ(phfl, bytes({0, 2, 0, 0, 0xFF, 0xFF, 0x80, 0x00, 0, 0, 0, 0, 0, 0, 0, 25, 1, 0}));

    adj::HueSaturation hue;
    hue.hue = -30;
    // Angles are written within a full circle, so -15 becomes 345 at byte 16, while hue shifts
    // such as -30 keep their sign.
    hue.bands = {{-15, 15, 45, 75, 10, 0, 0}};
    const Buffer hue2 = only_block(hue).data;
    EXPECT_EQ(std::int16_t(u16_at(hue2, 4)), 0);
    EXPECT_EQ(u16_at(hue2, 6), 25);
    EXPECT_EQ(std::int16_t(u16_at(hue2, 10)), -30);
    EXPECT_EQ(u16_at(hue2, 16), 345);
    EXPECT_EQ(u16_at(hue2, 24), 10);

    EXPECT_EQ(only_block(adj::ShadowsHighlights{}).data.size(), 10u);
    EXPECT_EQ(only_block(adj::SelectiveColor{}).data.size(), 19u);
    EXPECT_EQ(only_block(adj::HueRange{}).data.size(), 22u);
}

// What is written reads back as the same adjustment.
TEST(AdjustmentBlocks, ReadBackAsWritten) {
    // The comparison is exact, so the values must survive storage: 0.2 and 0.8 are 51 and 204 of
    // 255. Levels has five records, and the filler written after them must not come back.
    const std::vector<raster_core::Adjustment> cases{
        adj::Levels{{{0, 1, 1, 0, 1}, {0.2f, 0.8f, 1.5f, 0, 1}, {0, 1, 1, 0, 1}, {0, 1, 1, 0, 1}, {0, 1, 1, 0, 1}}},
        adj::Curves{{{{0, 0}, {1, 1}}}},
        adj::BrightnessContrast{20, -10, false},
        adj::ColorBalance{{10, 0, -5}, {0, 3, 0}, {0, 0, 1}, true},
        adj::Exposure{0.5f, 0.25f, 1.5f},
        adj::Invert{},
        adj::Threshold{128.0f / 255},
        adj::Posterize{6},
        adj::Vibrance{30, -20},
        adj::ChannelMixer{{{{80, 10, 10, 0}, {0, 100, 0, 5}, {0, 0, 100, 0}}}, false},
        adj::GradientMap{{{0, 0, 0, 0}, {1, 1, 1, 1}}, true},
    };
    for (const auto& a : cases) {
        std::vector<TaggedBlock> blocks;
        const auto written = adjustment_blocks(a);
        // All blocks of an adjustment go to the reader together, since one adjustment can give
        // several.
        for (const auto& b : written) blocks.push_back({b.key, b.data});
        const auto record = read_adjustment_layer(blocks);
        ASSERT_TRUE(record) << a.index();
        const auto back = to_raster_adjustment(record->settings);
        ASSERT_TRUE(back) << a.index();
        EXPECT_EQ(*back, a) << "kind " << a.index();
    }
    // HueRange is read by plaj_adjustment rather than through a layer record, so it cannot join
    // the loop above.
    const ExtraBlock plaj = only_block(adj::HueRange{20, 40, 10, -5, 3});
    EXPECT_EQ(plaj_adjustment(plaj.data), raster_core::Adjustment(adj::HueRange{20, 40, 10, -5, 3}));
}

}  // namespace
