#pragma once
// Compares a drawn picture with its stored golden PNG, or stores it when
// KINEMA_UPDATE_GOLDENS is set.

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "png_io.hpp"

namespace raster_core::testing {

// Every 8-bit sample within `tolerance` levels of the golden's.
inline void expect_matches_golden(const std::string& path, const Rgba& got, int tolerance = 1) {
    if (std::getenv("KINEMA_UPDATE_GOLDENS") != nullptr) {
        EXPECT_TRUE(write_png_file(path, got)) << path;
        return;
    }
    const std::optional<Rgba> want = read_png_file(path);
    ASSERT_TRUE(want) << path << " is missing; KINEMA_UPDATE_GOLDENS=1 writes it";
    ASSERT_EQ(want->width, got.width) << path;
    ASSERT_EQ(want->height, got.height) << path;
    ASSERT_EQ(want->pixels.size(), got.pixels.size()) << path;
    int worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < got.pixels.size(); ++i) {
        const int d = std::abs(int(got.pixels[i]) - int(want->pixels[i]));
        if (d > worst) worst = d, at = i / 4;
    }
    EXPECT_LE(worst, tolerance) << path << " differs by " << worst << " at (" << at % got.width << ", " << at / got.width
                        << ")";
}

}  // namespace raster_core::testing
