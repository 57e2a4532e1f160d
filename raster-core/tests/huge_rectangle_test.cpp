// Calls that allocate pictures by their caller's rectangle refuse one too large to hold.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "address_sanitizer.hpp"
#include "raster-core/composite.hpp"
#include "raster-core/fill.hpp"
#include "raster-core/mask_coverage.hpp"
#include "raster-core/tiled_region.hpp"
#include "raster_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;

// Runs the calls on one rectangle and expects the same error value from all of them, so a caller
// can handle the refusal in one way whichever call it made.
TEST(HugeRectangle, EveryCallGivesTheMemoryError) {
    // Each side is 4294967295 pixels long, which does not fit in a signed 32-bit integer. Sizes
    // therefore have to be worked out in a wider type before the limit can be checked.
    const PixelRect huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    const RasterError memory{
        RasterError::Picture{pictures::PictureError{pictures::PictureError::TooLarge{pictures::too_large::kMemory}}}};
    PsdDocument doc = rgb_document(64, 64);
    const TiledImage picture = rgba_picture(doc.store, 0, 0, solid(2, 2, {1, 0, 0, 1}));
    const PsdLayer fill{.content = content::Fill{SolidFill{{0, 1, 0}}}};
    PsdLayer masked = pixel_layer(picture);
    // Two elements are enough here. With so small a path, the refusal has to come from the
    // rectangle and not from the amount of outline.
    masked.vector_mask = LayerVectorMask{{model::vector::MoveTo{{0, 0}}, model::vector::LineTo{{9, 9}}}};
    struct Row {
        const char* call;
        // The calls return different value types. Mapping each result to void drops the value and
        // keeps the error, so they fit one table.
        std::function<tl::expected<void, RasterError>()> run;
    } rows[] = {
        {"read_region", [&] { return read_region(picture, huge).map([](auto&&) {}); }},
        {"render_fill",
         [&] {
             return render_fill(SolidFill{{0, 1, 0}}, huge, 3, 64, 64).map([](auto&&) {});
         }},
        {"transparent_backdrop", [&] { return transparent_backdrop(doc, huge).map([](auto&&) {}); }},
        {"render_layer_pixels", [&] { return render_layer_pixels(doc, fill, huge).map([](auto&&) {}); }},
        {"layer_mask_coverage", [&] { return layer_mask_coverage(masked, huge).map([](auto&&) {}); }},
        {"vector_mask_coverage", [&] { return vector_mask_coverage(*masked.vector_mask, huge).map([](auto&&) {}); }},
    };
    for (const Row& row : rows) {
        const auto result = row.run();
        // Must stop the test here, since reading the error of a result that holds a value is not
        // allowed.
        ASSERT_FALSE(result) << row.call;
        EXPECT_EQ(result.error(), memory) << row.call;
    }
}

// The tile list of the whole coordinate range reaches the allocator, which refuses it.
TEST(HugeRectangle, TheTilesOfTheWholeRangeAreRefused) {
    // That allocator aborts on an oversized request by default instead of throwing, so there would
    // be no error to look at.
    if (platform::testing::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator ends the program instead";
    const auto tiles = tiles_in_rect({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    ASSERT_FALSE(tiles);
    EXPECT_EQ(tiles.error().display(), "the image is too large: decoded pixels exceed the memory limit");
}

// Checks that an error from rendering one layer comes out of the whole compositing call. The error
// text is compared here, not the error value.
TEST(HugeRectangle, CompositingReportsWhatItsLayersCannotHold) {
    PsdDocument doc = rgb_document(64, 64);
    doc.layers.push_back(PsdLayer{.content = content::Fill{SolidFill{{0, 1, 0}}}});
    // The backdrop is just 4 by 4 pixels, so the memory error expected below concerns the layer's
    // own picture and not this one.
    pictures::FloatImage backdrop = pictures::new_float_image(4, 4, 4, 0);
    // The fill is rendered over the whole rectangle, far more than can be held.
    const auto done = composite_layers(doc, doc.layers, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, backdrop,
                                       transparent_source(doc));
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().display(), "the image is too large: decoded pixels exceed the memory limit");
}

}  // namespace
