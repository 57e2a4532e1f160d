#include "polygon_shapes.hpp"

#include <gtest/gtest.h>

namespace {

using namespace raster_core;
using ClipperLib::cInt;

OffsetPaths square(cInt at, cInt side) {
    return {{{{at, at}, {at + side, at}, {at + side, at + side}, {at, at + side}}}, ClipperLib::etClosedPolygon};
}

// The library throws on points beyond the range it computes in; a caller must be able to
// tell that from an offset that leaves nothing.
TEST(PolygonGrid, OffsetTellsAFailureFromAnEmptyResult) {
    const PolygonGrid grid({0, 0, 1, 1});
    const std::optional<Shapes> grown = grid.offset({square(0, 1 << 20)}, 0.001, {});
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->size(), 1u);
    const std::optional<Shapes> vanished = grid.offset({square(0, 1 << 20)}, -0.01, {});
    ASSERT_TRUE(vanished);
    EXPECT_TRUE(vanished->empty());
    EXPECT_FALSE(grid.offset({square(cInt(1) << 62, 1 << 20)}, 0.001, {}));
}

}  // namespace
