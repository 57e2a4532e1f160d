/*
 * Checks the plan that describes a pixel conversion: channel counts derived from each side's
 * colour mode plus one for alpha, and the mode and transform handed through unchanged. No pixels
 * are converted.
 */
#include "raster-core/pixel_converter.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace raster_core {
namespace {

TEST(PixelConverter, CountsEachSidesChannelsAndKeepsTheTransform) {
    struct Row {
        PixelSide source, destination;
        std::size_t source_channels, destination_channels;
    } rows[] = {
        {{ColorMode::Gray, false}, {ColorMode::Rgb, true}, 1, 4},
        {{ColorMode::Gray, true}, {ColorMode::Lab, false}, 2, 3},
        {{ColorMode::Cmyk, true}, {ColorMode::Rgb, false}, 5, 3},
        {{ColorMode::Rgb, true}, {ColorMode::Cmyk, true}, 4, 5},
    };
    // Any shared pointer serves as the transform because it is compared and not applied; the test
    // expects the same pointer back.
    const color_core::LibraryTransform transform = std::make_shared<int>(7);
    for (const Row& row : rows) {
        // CMYK with alpha, for example, counts 4 + 1 = 5 channels.
        const PixelConverter plan = pixel_converter(transform, row.source, row.destination, 2);
        EXPECT_EQ(plan.source_channels, row.source_channels);
        EXPECT_EQ(plan.destination_channels, row.destination_channels);
        EXPECT_EQ(plan.source_alpha, row.source.alpha);
        EXPECT_EQ(plan.destination_alpha, row.destination.alpha);
        EXPECT_EQ(plan.mode, 2);
        EXPECT_EQ(plan.transform, transform);
    }
}

}  // namespace
}  // namespace raster_core
