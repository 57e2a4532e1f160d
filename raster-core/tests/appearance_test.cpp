/*
 * Renders one path on a 20 × 20 picture and probes single pixels to see which fills and strokes
 * reached it. Each test builds an appearance, wraps it in a document and renders it afresh, so no
 * state passes between renders. Probes sit well inside or outside the painted areas, away from
 * antialiased edges.
 */
#include <gtest/gtest.h>

#include "document_builders.hpp"

namespace {

using namespace raster_core;
using namespace raster_core::testing;

// Horizontal, 16 long and centred on y = 10, so a stroke of width 2 covers pixel rows 9 and 10
// completely.
const Path kBar{MoveTo{{2, 10}}, LineTo{{18, 10}}};

TEST(PaintAppearance, EntriesPaintInOrder) {
    const mv::Appearance look = appearance({fill(solid(kRed)), stroke(solid(kGreen), 4), fill(solid(kBlue))});
    const VectorPicture p = render(document({path_node(rect_path(4, 4, 16, 16), look)}), 20, 20);
    // The stroke covers x from 2 to 6 around the edge at 4: pixel 5 lies under the later blue
    // fill, pixel 3 outside it.
    EXPECT_EQ(pixel(p, 5, 10), rgba(0, 0, 255, 255));  // the last fill covers the stroke's inner half
    EXPECT_EQ(pixel(p, 3, 10), rgba(0, 255, 0, 255));

    mv::Fill hidden = fill(solid(kRed));
    hidden.visible = false;
    const VectorPicture none =
        render(document({path_node(rect_path(4, 4, 16, 16), appearance({hidden, stroke(solid(kGreen), 0)}))}), 20, 20);
    EXPECT_EQ(pixel(none, 10, 10)[3], 0);
    EXPECT_EQ(pixel(none, 4, 10)[3], 0);
}

TEST(PaintAppearance, StrokesThatLookPlainDrawAsPlain) {
    const auto picture = [](mv::Stroke s) {
        return render(document({path_node(kBar, appearance({s}))}), 20, 20).pixels;
    };
    const std::vector<std::uint8_t> plain = picture(stroke(solid(kRed), 4));
    mv::Stroke ones = stroke(solid(kRed), 4);
    ones.profile = mv::WidthProfile{{{0, 1}, {1, 1 + 1e-10}}};
    EXPECT_EQ(picture(ones), plain);
    // Inside alignment on an open path is centred; drawn as an area it matches closely.
    mv::Stroke inside = stroke(solid(kRed), 4);
    inside.align = mv::StrokeAlign::Inside;
    const std::vector<std::uint8_t> area = picture(inside);
    // The largest difference of any sample, since the two drawing routes may round coverage
    // differently.
    int worst = 0;
    for (std::size_t i = 0; i < area.size(); ++i) worst = std::max(worst, std::abs(int(area[i]) - int(plain[i])));
    EXPECT_LE(worst, 2);
}

TEST(PaintAppearance, StrokeAreasAndDashes) {
    mv::Stroke outside = stroke(solid(kRed), 4);
    outside.align = mv::StrokeAlign::Outside;
    const VectorPicture framed = render(document({path_node(rect_path(6, 6, 14, 14), appearance({outside}))}), 20, 20);
    EXPECT_EQ(pixel(framed, 4, 10), rgba(255, 0, 0, 255));
    // Outside alignment covers x from 2 to 6. A centred stroke would reach from 4 to 8 and paint
    // pixel 7.
    EXPECT_EQ(pixel(framed, 7, 10)[3], 0);

    mv::Stroke dashed = stroke(solid(kRed), 2);
    dashed.dashes = {4, 4};
    const VectorPicture dashes = render(document({path_node(kBar, appearance({dashed}))}), 20, 20);
    // From x = 2 the first dash runs to 6 and the gap to 10.
    EXPECT_EQ(pixel(dashes, 4, 10)[3], 255);
    EXPECT_EQ(pixel(dashes, 8, 10)[3], 0);
    // A pattern that would cut the path too often is dropped: the line is solid.
    dashed.dashes = {1e-4, 1e-4};
    EXPECT_EQ(pixel(render(document({path_node(kBar, appearance({dashed}))}), 20, 20), 8, 10)[3], 255);
    // A path refused for its coordinates paints nothing.
    const Path far{MoveTo{{2, 10}}, LineTo{{18, 10}}, LineTo{{NAN, 10}}};
    // One NaN coordinate drops the whole path, its finite first segment included.
    EXPECT_EQ(pixel(render(document({path_node(far, appearance({stroke(solid(kRed), 2)}))}), 20, 20), 8, 10)[3], 0);
}

}  // namespace
