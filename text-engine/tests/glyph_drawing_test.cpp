// Glyph outlines through the pen, and bitmap glyphs of colour emoji faces.
#include <gtest/gtest.h>

#include "font_matching.hpp"
#include "fonts_fixture.hpp"
#include "text-engine/glyph_drawing.hpp"

namespace text_engine {
namespace {

TEST(GlyphPathPen, MapsEveryPointThroughItsTransform) {
    GlyphPathPen identity(Affine{});
    identity.move_to(1.5f, 2);
    identity.curve_to(1, 2, 3, 4, 5, 6);
    identity.close_path();
    ASSERT_EQ(identity.elements().size(), 3u);
    EXPECT_EQ(identity.elements()[1], (PathElement{PathKind::CubicTo, {Point{1, 2}, Point{3, 4}, Point{5, 6}}}));
    // Font units to pixels with y flipped, slanted by t, at the pen position (e, f).
    const double s = 0.5, t = 0.25;
    GlyphPathPen pen(Affine{s, 0, -t * s, -s, 10, 20});
    pen.line_to(4, 8);
    // For (4, 8) this gives x = 2 - 1 + 10 = 11 and y = -4 + 20 = 16.
    EXPECT_EQ(pen.elements()[0].points[0], (Point{s * 4 - t * s * 8 + 10, -s * 8 + 20}));
    GlyphPathPen empty(Affine{});
    EXPECT_TRUE(empty.take_elements().empty());
}

TEST(DrawGlyph, GivesOutlinesOrBitmaps) {
    FontContext& fonts = testing::system_fonts();
    const SharedInstance dejavu = resolve_font(fonts, testing::span_of("DejaVu Sans"));
    const GlyphDrawing letter = draw_glyph(*dejavu, *glyph_for_char(*dejavu, U'A'), Affine{}, 20);
    ASSERT_FALSE(letter.outline.empty());
    EXPECT_EQ(letter.outline.front().kind, PathKind::MoveTo);
    EXPECT_EQ(letter.outline.back().kind, PathKind::Close);
    EXPECT_FALSE(letter.bitmap);

    StyleSpan emoji_span = testing::span_of("Noto Color Emoji");
    const SharedInstance emoji = resolve_font(fonts, emoji_span);
    // An unknown family can resolve to a fallback face, so the name is checked before the glyph
    // lookup relies on the emoji font.
    ASSERT_EQ(emoji->family_name, "Noto Color Emoji");
    const std::uint32_t smile = *glyph_for_char(*emoji, 0x1F600);
    const GlyphDrawing drawn = draw_glyph(*emoji, smile, Affine{}, 20);
    EXPECT_TRUE(drawn.outline.empty()) << "the face has no outlines";
    ASSERT_TRUE(drawn.bitmap) << "it draws through its bitmap";
    EXPECT_FALSE(drawn.bitmap->mask);
    // Four bytes per pixel, with no padding between rows.
    EXPECT_EQ(drawn.bitmap->pixels.size(), std::size_t{drawn.bitmap->width} * drawn.bitmap->height * 4);
    std::size_t painted = 0;
    // Starts at index 3 and steps by 4, so it reads only the last byte of each pixel.
    for (std::size_t i = 3; i < drawn.bitmap->pixels.size(); i += 4) painted += drawn.bitmap->pixels[i] > 0;
    // The size counts bytes, so a sixteenth of it is a quarter of the pixels: a 10 by 10 bitmap
    // has 400 bytes and needs more than 25 painted pixels.
    EXPECT_GT(painted, drawn.bitmap->pixels.size() / 16) << "a good part of the bitmap is painted";
    // The bitmap covers about an em: its placement maps its width to font units.
    const Affine place = drawn.bitmap->placement(Affine{});
    // Subtracting the mapped origin removes the offset of the placement and leaves the width
    // alone, which may differ from the em by up to 30 percent.
    EXPECT_NEAR(place.apply({double(drawn.bitmap->width), 0}).x - place.apply({0, 0}).x, emoji->units_per_em,
                emoji->units_per_em * 0.3);
}

}  // namespace
}  // namespace text_engine
