/*
 * Follows masks from their vertices to one plane of coverage between 0 and 1. Vertices become a
 * path, the path is transformed and dropped if it reaches too far, then filled, grown or shrunk,
 * feathered, and finally combined with the other masks in list order. The tests take these stages
 * roughly from last to first, mostly on grids small enough to check single pixels, which are found
 * at y * width + x. Several of them settle what comes out when the input can't be used: zero
 * coverage or an empty path, not an error.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "compositor/masks.hpp"
#include "kernel_pictures.hpp"

namespace compositor {
namespace {

using model::vector::ClosePath;
using model::vector::CurveTo;
using model::vector::LineTo;
using model::vector::MoveTo;

// One row with one value per pixel; the width follows from the number of values, which is how a
// test makes a coverage of the wrong size.
FloatImage plane(std::initializer_list<float> values) { return {std::vector<float>(values), values.size(), 1, 1}; }

MaskCoverage entry(std::initializer_list<float> values, MaskMode mode, float opacity = 1, bool inverted = false) {
    return {SharedImage(plane(values)), opacity, mode, inverted};
}

TEST(CombineMasks, ModesInListOrder) {
    const struct {
        const char* label;
        std::vector<std::vector<float>> masks;  // coverage of (0, 0.5, 1) each
        std::vector<MaskMode> modes;
        std::vector<float> opacities;
        std::vector<bool> inverted;
        std::vector<float> want;
    } cases[] = {
        {"add", {{0, 0.5f, 1}}, {MaskMode::Add}, {0.5f}, {false}, {0, 0.25f, 0.5f}},
        {"subtract", {{0, 0.5f, 1}}, {MaskMode::Subtract}, {0.5f}, {false}, {1, 0.75f, 0.5f}},
        {"intersect", {{0, 0.5f, 1}}, {MaskMode::Intersect}, {0.5f}, {false}, {0, 0.25f, 0.5f}},
        {"none", {{0, 0.5f, 1}}, {MaskMode::None}, {1}, {false}, {1, 1, 1}},
        {"difference", {{0, 0.5f, 1}}, {MaskMode::Difference}, {1}, {false}, {0, 0.5f, 1}},
        {"add then intersect",
         {{0, 0.5f, 1}, {1, 0.5f, 0.5f}},
         {MaskMode::Add, MaskMode::Intersect},
         {1, 1},
         {false, false},
         {0, 0.25f, 0.5f}},
        {"inverted add", {{0, 0.5f, 1}}, {MaskMode::Add}, {1}, {true}, {1, 0.5f, 0}},
        {"add then difference",
         {{0, 0.5f, 1}, {1, 1, 1}},
         {MaskMode::Add, MaskMode::Difference},
         {1, 1},
         {false, false},
         {1, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        std::vector<MaskCoverage> entries;
        for (std::size_t i = 0; i < c.masks.size(); ++i) {
            // The lists of a case run in parallel, so each needs one item per mask; a shorter one
            // would be read past its end.
            entries.push_back(
                {SharedImage(FloatImage{c.masks[i], 3, 1, 1}), c.opacities[i], c.modes[i], c.inverted[i]});
        }
        const SharedImage out = combine_masks(3, 1, std::move(entries));
        // The size must be settled before the loop below reads three samples.
        ASSERT_EQ(out->samples.size(), 3u) << c.label;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(out->samples[i], c.want[i], 1e-6f) << c.label << " at " << i;
    }
}

// A coverage that doesn't match the requested size is left out, neither stretched nor treated as
// an error, so the result is that of the second mask alone. With no masks at all the plane is
// zero, unlike a list holding a single None mask, which gives full coverage.
TEST(CombineMasks, CoveragesOfAnotherSizeAreSkipped) {
    std::vector<MaskCoverage> entries;
    entries.push_back(entry({1, 1}, MaskMode::Add));
    entries.push_back(entry({0.5f, 0.5f, 0.5f}, MaskMode::Add));
    const SharedImage out = combine_masks(3, 1, std::move(entries));
    EXPECT_EQ(out->samples, (std::vector<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(combine_masks(2, 2, {})->samples, (std::vector<float>(4, 0.0f)));
}

// With both handles empty, the edges that meet at this vertex are straight.
animation::Vertex corner(double x, double y) { return {{x, y}, {}, {}}; }

// A closed mask in Add mode at full opacity, with neither feather nor expansion, so a test can
// change one field and put the difference down to it.
RenderMask square(double x0, double y0, double x1, double y1) {
    return {{corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)}, true, 0, 1, 0, false, MaskMode::Add};
}

// The square from 2 to 6 covers pixels 2 to 5 in both directions, so pixel 3 is full while 1 and 6
// are empty.
TEST(RasterizeMasks, FillsExpandsAndFeathers) {
    const Affine identity;
    const RenderMask masks[] = {square(2, 2, 6, 6)};
    const SharedImage sharp = rasterize_masks(masks, 8, 8, identity, 1);
    EXPECT_EQ(sharp->samples[3 * 8 + 3], 1.0f);
    EXPECT_EQ(sharp->samples[1 * 8 + 1], 0.0f);
    EXPECT_EQ(sharp->samples[6 * 8 + 6], 0.0f);

    RenderMask grown = square(2, 2, 6, 6);
    // Growing by 1 moves the upper edge from 2 to 1, which fills row 1; shrinking by 1 moves it to
    // 3, which empties row 2. Column 4 lies mid-edge, away from the corners.
    grown.expansion = 1;
    const RenderMask grown_list[] = {grown};
    EXPECT_EQ(rasterize_masks(grown_list, 8, 8, identity, 1)->samples[1 * 8 + 4], 1.0f);
    grown.expansion = -1;
    const RenderMask shrunk_list[] = {grown};
    EXPECT_EQ(rasterize_masks(shrunk_list, 8, 8, identity, 1)->samples[2 * 8 + 4], 0.0f);

    // A deviation below the blur's minimum leaves the edge sharp.
    RenderMask soft = square(2, 2, 6, 6);
    soft.feather = 0.5f;
    const RenderMask soft_list[] = {soft};
    EXPECT_EQ(rasterize_masks(soft_list, 8, 8, identity, 1)->samples, sharp->samples);
    // A real blur moves coverage across the edge: pixel (1, 1) outside gains some, and pixel (3,
    // 3) inside is no longer full.
    soft.feather = 4;
    const RenderMask feathered[] = {soft};
    const SharedImage blurred = rasterize_masks(feathered, 8, 8, identity, 1);
    EXPECT_GT(blurred->samples[1 * 8 + 1], 0.0f);
    EXPECT_LT(blurred->samples[3 * 8 + 3], 1.0f);

    // Through a transform: layer units at twice the pixels.
    const SharedImage scaled = rasterize_masks(masks, 16, 16, Affine{2, 0, 0, 2, 0, 0}, 2);
    EXPECT_EQ(scaled->samples[11 * 16 + 11], 1.0f);
    EXPECT_EQ(scaled->samples[13 * 16 + 13], 0.0f);
}

// The largest float is about 3.4e38, so merely doubling 3e38 gives infinity, and arithmetic such
// as infinity divided by infinity then gives NaN. One such sample would spread through all later
// blending.
TEST(RasterizeMasks, HugeFeathersStayFinite) {
    for (const float feather : {1e19f, 3e38f, INFINITY}) {
        RenderMask soft = square(2, 2, 6, 6);
        soft.feather = feather;
        const RenderMask list[] = {soft};
        const SharedImage out = rasterize_masks(list, 8, 8, Affine{}, 1);
        for (float v : out->samples) ASSERT_TRUE(std::isfinite(v)) << feather;
    }
}

// A mask reaching past the coordinate limit is dropped whole and not clipped to the picture. The
// first list shows that dropping it doesn't take the next mask along; the second list is needed to
// show that the mask itself adds nothing, since a filled one would also have given 1 in the first.
TEST(RasterizeMasks, RunawayGeometryFillsNothing) {
    const RenderMask masks[] = {square(0, 0, 4e7, 4e7), square(0, 0, 4, 4)};
    const SharedImage out = rasterize_masks(masks, 4, 4, Affine{}, 1);
    for (float v : out->samples) EXPECT_EQ(v, 1.0f);  // only the second one counts
    const RenderMask far[] = {square(0, 0, 4e7, 4e7)};
    const SharedImage none = rasterize_masks(far, 4, 4, Affine{}, 1);
    for (float v : none->samples) EXPECT_EQ(v, 0.0f);
}

TEST(MaskPaths, VerticesBecomeLinesAndCurves) {
    EXPECT_TRUE(path_from_vertices({}, true).elements.empty());
    const animation::Vertex two[] = {corner(0, 0), corner(3, 4)};
    EXPECT_EQ(path_from_vertices(two, false).elements,
              (std::vector<model::vector::PathElement>{MoveTo{{0, 0}}, LineTo{{3, 4}}}));
    // Closing adds an explicit line back to the start before the ClosePath, so the last edge is
    // there as a segment of its own.
    EXPECT_EQ(path_from_vertices(two, true).elements,
              (std::vector<model::vector::PathElement>{MoveTo{{0, 0}}, LineTo{{3, 4}}, LineTo{{0, 0}}, ClosePath{}}));
    // The outgoing handle makes this segment a curve instead of a line. A NaN in the other
    // vertex's incoming handle doesn't undo that, and the start handle and end point keep their
    // values.
    const animation::Vertex curved[] = {{{0, 0}, {}, {1, 0}}, {{4, 4}, {NAN, 0}, {}}};
    const auto elements = path_from_vertices(curved, false).elements;
    ASSERT_EQ(elements.size(), 2u);
    const auto* curve = std::get_if<CurveTo>(&elements[1]);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->p1, (model::vector::Point{1, 0}));
    EXPECT_EQ(curve->p3, (model::vector::Point{4, 4}));
}

// The limit is strict and a path beyond it comes back empty: 9999999.9 passes and exactly 1e7
// doesn't. It applies after the transform, so the line that passes unscaled fails once its x is
// doubled to 19999999.8.
TEST(MaskPaths, TransformedBoundsBelowTenMillionPass) {
    const animation::Vertex line[] = {corner(0, 0), corner(9999999.9, 1)};
    EXPECT_FALSE(transform_path_checked(path_from_vertices(line, false), Affine{}).elements.empty());
    const animation::Vertex far[] = {corner(0, 0), corner(1e7, 1)};
    EXPECT_TRUE(transform_path_checked(path_from_vertices(far, false), Affine{}).elements.empty());
    EXPECT_TRUE(transform_path_checked(path_from_vertices(line, false), Affine{2, 0, 0, 1, 0, 0}).elements.empty());
    // A curve's bulge counts, not only its ends.
    const animation::Vertex bulge[] = {{{0, 0}, {}, {0, 3e7}}, {{1, 0}, {0, 3e7}, {}}};
    EXPECT_TRUE(transform_path_checked(path_from_vertices(bulge, false), Affine{}).elements.empty());
    // So do a point that is not a number and a lone vertex, which makes no segment.
    const animation::Vertex lost[] = {corner(NAN, 1), corner(0, 0)};
    EXPECT_TRUE(transform_path_checked(path_from_vertices(lost, false), Affine{}).elements.empty());
    const animation::Vertex lone[] = {corner(2e7, 0)};
    EXPECT_TRUE(transform_path_checked(path_from_vertices(lone, true), Affine{}).elements.empty());
}

// A width of 0 is kept and gives no samples. A width of 20000 is cut to 16384 and the plane stays
// zero, even though the triangle lies well inside it, so callers can't expect a partial fill at
// the reduced size.
TEST(MaskPaths, ImpossibleSizesGiveZeroCoverage) {
    const animation::Vertex tri[] = {corner(0, 0), corner(4, 0), corner(0, 4)};
    const BezierPath path = path_from_vertices(tri, true);
    const FloatImage none = fill_path_coverage(0, 10, path, Affine{}, 0);
    EXPECT_EQ(none.width, 0u);
    EXPECT_EQ(none.height, 10u);
    const FloatImage wide = fill_path_coverage(20000, 10, path, Affine{}, 0);
    EXPECT_EQ(wide.width, 16384u);
    EXPECT_EQ(wide.height, 10u);
    for (float v : wide.samples) ASSERT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace compositor
