/*
 * Covers the parts of a save that need no session or host: scaling the viewer's frame down to a
 * thumbnail, and rewriting asset paths relative to the package's folder. Both work on plain
 * values, so the tests feed tables of inputs and compare the results.
 */
#include "document/sessions/save_task.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document_fixtures.hpp"

namespace document {
namespace {

// The byte count is given apart from the size, so that a case can pass a buffer too short for its
// picture.
ViewerPicture frame_of(std::uint32_t width, std::uint32_t height, std::size_t bytes) {
    return {width, height, std::make_shared<const std::vector<std::uint8_t>>(bytes, 0)};
}

TEST(Thumbnail, ScalesByAWholeStepToAtMost480Wide) {
    struct Case {
        std::uint32_t width, height;
        std::size_t bytes;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    };
    // The step is the width divided by 480, rounded up, and both sides are divided by it, rounding
    // down. A width of 1000 gives step 3 and so 333 by 166. Only the width is limited, which is
    // why 960 by 1200 becomes 480 by 600. A height of 2 at step 3 would leave no rows, so there is
    // no thumbnail.
    const Case cases[] = {
        {1920, 1080, 1920 * 1080 * 4, std::pair(480u, 270u)},
        {1000, 500, 1000 * 500 * 4, std::pair(333u, 166u)},
        {960, 1200, 960 * 1200 * 4, std::pair(480u, 600u)},
        {300, 200, 300 * 200 * 4, std::pair(300u, 200u)},
        {1000, 2, 1000 * 2 * 4, std::nullopt},  // lower than one step
        {300, 200, 300 * 200 * 4 - 1, std::nullopt},  // a byte short
        {0, 200, 16, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto thumbnail = thumbnail_pixels(frame_of(c.width, c.height, c.bytes));
        ASSERT_EQ(thumbnail.has_value(), c.size.has_value()) << c.width << "x" << c.height;
        if (!thumbnail) continue;
        EXPECT_EQ(std::pair(thumbnail->width, thumbnail->height), *c.size) << c.width << "x" << c.height;
        EXPECT_EQ(thumbnail->rgba.size(), std::size_t{thumbnail->width} * thumbnail->height * 4);
    }
}

TEST(Thumbnail, TakesTheTopLeftPixelOfEachBlockWithRedAndBlueSwapped) {
    // 961 wide gives a step of 3; each pixel holds its x, y and their sum as B, G, R.
    const std::uint32_t width = 961, height = 6;
    std::vector<std::uint8_t> bgra(std::size_t{width} * height * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* p = &bgra[(std::size_t{y} * width + x) * 4];
            // The casts keep the low eight bits, so values repeat along the wide row; the pixel
            // checked below stays well under 256.
            p[0] = std::uint8_t(x);
            p[1] = std::uint8_t(y);
            p[2] = std::uint8_t(x + y);
            p[3] = 255;
        }
    }
    const auto thumbnail =
        thumbnail_pixels({width, height, std::make_shared<const std::vector<std::uint8_t>>(std::move(bgra))});
    ASSERT_TRUE(thumbnail);
    ASSERT_EQ(std::pair(thumbnail->width, thumbnail->height), std::pair(320u, 2u));
    // Column 5 of row 1 at step 3 comes from column 15 of row 3, so the sum stored as red is 18.
    const std::uint8_t* pixel = &thumbnail->rgba[(1 * 320 + 5) * 4];  // from source (15, 3)
    EXPECT_EQ(pixel[0], 18);  // red: x + y
    EXPECT_EQ(pixel[1], 3);
    EXPECT_EQ(pixel[2], 15);  // blue: x
    EXPECT_EQ(pixel[3], 255);
}

TEST(RelativeAssetPaths, ArePathsBelowThePackagesFolder) {
    struct Case {
        const char* folder;
        std::optional<std::string> stored;
        std::optional<std::string> saved;
    };
    // A backslash counts as a separator when the path lies below the folder, and is then stored as
    // a slash. Paths outside stay as they were, backslashes included, and an asset without a path
    // keeps none.
    const Case cases[] = {
        {"/p/proj", "/p/proj/media/clip.mov", "media/clip.mov"},
        {"/p/proj", "/p/proj/media\\still.png", "media/still.png"},
        {"/p/proj", "/p/other/clip.mov", "/p/other/clip.mov"},
        {"/p/proj", "/p/projector/clip.mov", "/p/projector/clip.mov"},  // by components, not letters
        {"/p/proj", "/p/other\\a.png", "/p/other\\a.png"},
        {"/p/proj", std::nullopt, std::nullopt},
        {"", "media\\clip.mov", "media/clip.mov"},  // a bare file name: every path is inside
        {"", "/p/other/clip.mov", "/p/other/clip.mov"},
    };
    for (const Case& c : cases) {
        model::Project project;
        project.assets.resize(1);
        project.assets[0].path = c.stored;
        make_paths_relative(project, c.folder);
        EXPECT_EQ(project.assets[0].path, c.saved) << c.folder << " " << c.stored.value_or("none");
    }
}

}  // namespace
}  // namespace document
