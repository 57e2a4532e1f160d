/*
 * Checks how much of each pixel a layer's masks let through, given as one float per pixel of the
 * asked rectangle, row after row. layer_mask_coverage joins the raster and the vector mask of a
 * layer, while vector_mask_coverage takes an outline alone. The later tests look beneath these
 * calls, at the flattening of curves into chords and at the prepared edges that a mask keeps for
 * its next rectangle.
 */
#include <gtest/gtest.h>

#include "raster-core/mask_coverage.hpp"
#include "raster-core/path_flatten.hpp"
#include "raster_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;
using model::vector::ClosePath;
using model::vector::LineTo;
using model::vector::MoveTo;
using model::vector::PathElement;

// The corners are always listed in the same direction, so where two of these rectangles overlap
// their windings add up to 2 instead of cancelling.
std::vector<PathElement> rectangle(double x0, double y0, double x1, double y1) {
    return {MoveTo{{x0, y0}}, LineTo{{x1, y0}}, LineTo{{x1, y1}}, LineTo{{x0, y1}}, ClosePath{}};
}

// The content stands in for any layer, since the tests read just the two masks. Either mask may be
// left out.
raster_core::PsdLayer masked(std::optional<raster_core::UserMask> mask,
                             std::optional<raster_core::LayerVectorMask> vector) {
    raster_core::PsdLayer layer{.content = raster_core::content::UnsupportedAdjustment{}};
    layer.mask = std::move(mask);
    layer.vector_mask = std::move(vector);
    return layer;
}

// No pixels are written to the picture, so the value given here is what the mask reads wherever it
// is asked.
raster_core::UserMask grey_mask(float value, float density, bool enabled = true) {
    TiledImage picture(unlimited_store(), value, false, ColorMode::Gray, pictures::SampleKind::U8);
    return {std::move(picture), density, enabled};
}

TEST(MaskCoverage, RasterMasks) {
    // With no mask, or with a disabled one, the result is an empty optional and not a list of
    // ones, so a caller can skip the masking step.
    EXPECT_FALSE(layer_mask_coverage(masked(std::nullopt, std::nullopt), {0, 0, 2, 2}).value());
    EXPECT_FALSE(layer_mask_coverage(masked(grey_mask(0, 1, false), std::nullopt), {0, 0, 2, 2}).value());
    // Density weakens a mask towards full coverage, as 1 - density * (1 - value). A black mask
    // with density 0 gives 1, and with density 0.5 it gives 0.5.
    EXPECT_EQ(*layer_mask_coverage(masked(grey_mask(0, 0), std::nullopt), {0, 0, 2, 1}).value(),
              (std::vector<float>{1, 1}));
    EXPECT_EQ(*layer_mask_coverage(masked(grey_mask(0, 0.5f), std::nullopt), {0, 0, 1, 1}).value(),
              (std::vector<float>{0.5f}));
    EXPECT_EQ(*layer_mask_coverage(masked(grey_mask(1, 1), std::nullopt), {5, 5, 6, 6}).value(),
              (std::vector<float>{1}));
}

TEST(MaskCoverage, VectorMasksHaveExactHorizontalCoverage) {
    const auto coverage =
        layer_mask_coverage(masked(std::nullopt, raster_core::LayerVectorMask{rectangle(10.25, 0, 20.75, 1)}),
                            {0, 0, 24, 1})
            .value();
    ASSERT_TRUE(coverage);
    for (std::size_t x = 0; x < 24; ++x) {
        // The left edge at 10.25 leaves 0.75 of pixel 10 inside, and the right edge at 20.75
        // covers 0.75 of pixel 20. Pixels between them are full.
        const float expected = x == 10 || x == 20 ? 0.75f : (x > 10 && x < 20 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ((*coverage)[x], expected) << x;
    }
    // Half of the sub-scanlines of a row cross an edge at y = 0.5.
    const auto half = vector_mask_coverage({rectangle(0, 0.5, 4, 3)}, {0, 0, 4, 1}).value();
    EXPECT_FLOAT_EQ(half[2], 0.5f);
}

TEST(MaskCoverage, FillRulesAndInversion) {
    // The rectangles overlap from x = 3 to x = 6, where the winding is 2: not zero, so filled
    // under one rule, and even, so empty under the other.
    std::vector<PathElement> two = rectangle(0, 0, 6, 4);
    const std::vector<PathElement> second = rectangle(3, 0, 9, 4);
    two.insert(two.end(), second.begin(), second.end());
    const PixelRect row{0, 1, 10, 2};
    const auto non_zero = vector_mask_coverage({two, model::vector::FillRule::NonZero}, row).value();
    const auto even_odd = vector_mask_coverage({two, model::vector::FillRule::EvenOdd}, row).value();
    EXPECT_FLOAT_EQ(non_zero[4], 1.0f);  // the overlap is covered once
    EXPECT_FLOAT_EQ(even_odd[4], 0.0f);
    EXPECT_FLOAT_EQ(even_odd[1], 1.0f);
    // A lone starting point encloses nothing, so it covers no pixel. The inverted mask turns this
    // into full coverage, so an empty outline must not be treated as no mask at all.
    const std::vector<PathElement> point{MoveTo{{3, 0}}};
    EXPECT_EQ(vector_mask_coverage({point}, {0, 0, 2, 1}).value(), (std::vector<float>{0, 0}));
    EXPECT_EQ(vector_mask_coverage({point, model::vector::FillRule::NonZero, true, true}, {0, 0, 2, 1}).value(),
              (std::vector<float>{1, 1}));
}

TEST(MaskCoverage, CurvesAndBothMasks) {
    // A circle of radius 8 from four cubic arcs: its area is close to 64π.
    constexpr double k = 0.5522847498 * 8;
    const std::vector<PathElement> circle{
        MoveTo{{18, 10}},
        model::vector::CurveTo{{18, 10 + k}, {10 + k, 18}, {10, 18}},
        model::vector::CurveTo{{10 - k, 18}, {2, 10 + k}, {2, 10}},
        model::vector::CurveTo{{2, 10 - k}, {10 - k, 2}, {10, 2}},
        model::vector::CurveTo{{10 + k, 2}, {18, 10 - k}, {18, 10}},
    };
    const auto coverage = vector_mask_coverage({circle}, {0, 0, 20, 20}).value();
    // A pixel has area 1, so the sum of the coverage is the area of the shape, about 201 here.
    float area = 0;
    for (float v : coverage) area += v;
    EXPECT_NEAR(area, 64 * 3.14159265f, 1.0f);  // chords within 0.02 of the arcs
    const auto both =
        layer_mask_coverage(masked(grey_mask(0, 0.5f), raster_core::LayerVectorMask{circle}), {0, 0, 20, 20}).value();
    // The pixel at column 10 of row 10, inside the circle: the masks multiply, 1 * 0.5. The corner
    // pixel lies outside the circle and gives 0 whatever the raster mask says.
    EXPECT_FLOAT_EQ((*both)[10 * 20 + 10], 0.5f);
    EXPECT_FLOAT_EQ((*both)[0], 0.0f);
}

TEST(MaskCoverage, FlatteningIsBoundedWhateverTheCurvesAndTolerance) {
    std::vector<PathElement> path{MoveTo{{0, 0}}};
    for (int i = 0; i < 40; ++i) {
        // Handles this far out would call for an enormous number of chords, and a tolerance of
        // zero or less could never be met. The limit on points has to hold in both cases.
        path.push_back(model::vector::CurveTo{{1e12, -1e12}, {-1e12, 1e12}, {0, 0}});
        path.push_back(model::vector::QuadTo{{1e15, 1e15}, {0, 0}});
    }
    for (const double tolerance : {0.02, 0.0, -1.0}) {
        std::size_t points = 0;
        for (const Polyline& line : flatten_path(path, tolerance)) points += line.size();
        EXPECT_LE(points, kMaxFlattenedPoints) << tolerance;
        EXPECT_GE(points, path.size()) << tolerance;  // every curve still reaches its end point
    }
}

TEST(MaskCoverage, AVectorMaskIsFlattenedOnceForAllItsRectangles) {
    raster_core::LayerVectorMask mask{rectangle(1, 0, 3, 8)};
    // The edges come as a shared pointer, so the comparisons below ask whether it is the same
    // object and not whether the contents are alike.
    const auto prepared = mask.outline.edges(mask.path);
    EXPECT_EQ(vector_mask_coverage(mask, {0, 0, 4, 1}).value(), (std::vector<float>{0, 1, 1, 0}));
    EXPECT_EQ(vector_mask_coverage(mask, {0, 7, 4, 8}).value(), (std::vector<float>{0, 1, 1, 0}));
    raster_core::LayerVectorMask copy = mask;
    EXPECT_EQ(copy.outline.edges(copy.path), prepared);  // copies share what was prepared
    copy.path = rectangle(0, 0, 1, 1);  // a changed path is prepared again
    EXPECT_NE(copy.outline.edges(copy.path), prepared);
    EXPECT_EQ(vector_mask_coverage(copy, {0, 0, 4, 1}).value(), (std::vector<float>{1, 0, 0, 0}));
    // Preparing the changed copy must leave the original's edges alone, although the two shared
    // them until then.
    EXPECT_EQ(vector_mask_coverage(mask, {0, 0, 4, 1}).value(), (std::vector<float>{0, 1, 1, 0}));
}

TEST(MaskCoverage, ALargeOutlineIsNotKeptBetweenCalls) {
    // The rectangle from 1 to 3 with its left side cut into more pieces than an outline keeps.
    raster_core::LayerVectorMask mask{{MoveTo{{1, 0}}, LineTo{{3, 0}}, LineTo{{3, 8}}, LineTo{{1, 8}}}};
    const std::size_t pieces = kMaxKeptMaskEdges + 10;
    // Walks the left side from y = 8 up to y = 0 in equal steps. The last step has k equal to
    // pieces and lands on the starting point, so the shape is still the plain rectangle.
    for (std::size_t k = 1; k <= pieces; ++k) mask.path.push_back(LineTo{{1, 8 - 8 * double(k) / double(pieces)}});
    const auto prepared = mask.outline.edges(mask.path);
    EXPECT_GT(prepared->edges.size(), kMaxKeptMaskEdges);
    EXPECT_EQ(prepared.use_count(), 1);  // nothing else holds it
    // The first result is still held by prepared, so a new one cannot sit at the same address, and
    // a different pointer proves that the edges were made again.
    EXPECT_NE(mask.outline.edges(mask.path), prepared);
    EXPECT_EQ(vector_mask_coverage(mask, {0, 3, 4, 4}).value(), (std::vector<float>{0, 1, 1, 0}));
}

}  // namespace
