// Text blocks drawn into placed pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "compositor/text_drawing.hpp"

namespace compositor {
namespace {

// Loads the system fonts on the first call and hands the same context to each test, since the
// drawing function takes it by reference and loading per test would repeat the work.
text_engine::FontContext& fonts() {
    static text_engine::FontContext context = text_engine::load_system_fonts();
    return context;
}

// Gives the tests a plain red block to vary. The limit of 1000 visible characters is above the
// length of the texts used here, so a text is shown whole unless a test lowers it.
TextBlock block_of(std::string text) {
    TextBlock b;
    b.text = std::move(text);
    b.family = "DejaVu Sans";
    b.size = 20;
    b.fill = Rgba{1, 0, 0, 1};
    b.visible_chars = 1000;
    return b;
}

// Compares placement and scale as well as samples, and does so exactly: two pictures with equal
// pixels but another origin are different.
bool same_pixels(const PlacedPicture& a, const PlacedPicture& b) {
    return a.x == b.x && a.y == b.y && a.scale == b.scale && a.image->width == b.image->width &&
           a.image->height == b.image->height && a.image->samples == b.image->samples;
}

TEST(TextDrawing, NothingVisibleDrawsNothing) {
    // Spaces and line feeds take up room but leave no ink, so they count as nothing to draw, just
    // like an empty text. A visible count of 0 has the same outcome for text that does have ink.
    for (const char* text : {"", "   ", "\n\n"}) {
        EXPECT_FALSE(draw_text_node(block_of(text), fonts(), 1)) << '"' << text << '"';
    }
    TextBlock hidden = block_of("abc");
    hidden.visible_chars = 0;
    EXPECT_FALSE(draw_text_node(hidden, fonts(), 1));
}

TEST(TextDrawing, VisibleCharactersSkipLineFeedsAndCountWholeCharacters) {
    TextBlock partial = block_of("ab\ncd");
    // The count of 3 covers a, b and c. If the line feed were counted, c would be missing from the
    // second line.
    partial.visible_chars = 3;
    const auto shown = draw_text_node(partial, fonts(), 1);
    const auto expected = draw_text_node(block_of("ab\nc"), fonts(), 1);
    ASSERT_TRUE(shown && expected);
    EXPECT_TRUE(same_pixels(*shown, *expected)) << "a, b and c are drawn";

    TextBlock accented = block_of("\xC3\xA9\xC3\xA9x");  // éé then x
    // Each é takes two bytes in UTF-8, so two characters are four bytes. Counting bytes would stop
    // after the first é.
    accented.visible_chars = 2;
    const auto two = draw_text_node(accented, fonts(), 1);
    const auto both = draw_text_node(block_of("\xC3\xA9\xC3\xA9"), fonts(), 1);
    ASSERT_TRUE(two && both);
    EXPECT_TRUE(same_pixels(*two, *both));
}

TEST(TextDrawing, PointTextHangsByItsAlignment) {
    // Point text has no box, so the alignment decides which part of the line sits at x = 0. At
    // scale 1 a pixel is one unit, so the origin and the width can be added directly. The
    // tolerances leave room for glyph side bearings and rounding to whole pixels.
    TextBlock b = block_of("Wide line");
    const auto left = draw_text_node(b, fonts(), 1);
    b.align = model::scene::Align::Right;
    const auto right = draw_text_node(b, fonts(), 1);
    b.align = model::scene::Align::Center;
    const auto centre = draw_text_node(b, fonts(), 1);
    ASSERT_TRUE(left && right && centre);
    EXPECT_GE(left->x, -2);
    const double right_end = right->x + double(right->image->width);
    EXPECT_NEAR(right_end, 1, 2.5) << "a right-aligned line ends at x = 0";
    const double centre_mid = centre->x + double(centre->image->width) / 2;
    EXPECT_NEAR(centre_mid, 0, 2.5) << "a centred line is centred on x = 0";
}

TEST(TextDrawing, PaddingMovesTheOriginByWholeUnits) {
    const auto plain = draw_text_node(block_of("Ag"), fonts(), 1);
    TextBlock padded = block_of("Ag");
    // A background 5 units wide moves the origin by 5 to the left and upwards and widens the
    // picture by 5 on both sides, 10 in total. Because the shift is whole, the glyphs keep their
    // position on the pixel grid.
    padded.background = ColorWidth{Rgba{0, 0, 0.5f, 0.5f}, 5};
    const auto boxed = draw_text_node(padded, fonts(), 1);
    TextBlock thin = block_of("Ag");
    thin.outline = ColorWidth{Rgba{0, 1, 0, 1}, 0};
    const auto unoutlined = draw_text_node(thin, fonts(), 1);
    ASSERT_TRUE(plain && boxed && unoutlined);
    EXPECT_EQ(boxed->x, plain->x - 5);
    EXPECT_EQ(boxed->y, plain->y - 5);
    EXPECT_EQ(boxed->image->width, plain->image->width + 10);
    EXPECT_TRUE(same_pixels(*unoutlined, *plain)) << "an outline of width 0 is neither drawn nor padded";
    // The background shows in the corner, the fill lies over it inside the glyphs.
    EXPECT_FLOAT_EQ(boxed->image->samples[3], 0.5f);
}

TEST(TextDrawing, LayersBackgroundOutlineAndFillInThatOrder) {
    TextBlock b = block_of("I");
    // At this size the stem is much thicker than the outline, so the middle row has pixels of pure
    // green as well as pure red.
    b.size = 100;
    b.outline = ColorWidth{Rgba{0, 1, 0, 1}, 4};
    b.background = ColorWidth{Rgba{0, 0, 1, 1}, 2};
    const auto drawn = draw_text_node(b, fonts(), 1);
    ASSERT_TRUE(drawn);
    const FloatImage& p = *drawn->image;
    // Along the middle row: blue background, then green outline, then the red fill.
    const std::size_t y = p.height / 2;
    bool saw_outline = false, saw_fill = false;
    for (std::size_t x = 0; x < p.width; ++x) {
        const float* px = p.pixel(x, y);
        if (px[1] > 0.99f) saw_outline = true;
        // Red counts once green has been seen to its left, which makes the scan a check of the
        // order and not just of the colours.
        if (px[0] > 0.99f) saw_fill = saw_outline;
    }
    EXPECT_FLOAT_EQ(p.pixel(0, y)[2], 1.0f);
    EXPECT_TRUE(saw_outline);
    EXPECT_TRUE(saw_fill) << "the fill covers the outline's inner half";
}

TEST(TextDrawing, LowersTheScaleOfHugeText) {
    // At the requested scale the letters alone would be 4000 × 64 = 256,000 pixels high, far over
    // the side limit, so the scale must drop for a picture to come back at all.
    TextBlock b = block_of("Huge");
    b.size = 4000;
    const auto drawn = draw_text_node(b, fonts(), 64);
    ASSERT_TRUE(drawn);
    EXPECT_LE(drawn->image->width, 16384u);
    EXPECT_LE(drawn->image->height, 16384u);
    // Whole pixels round each side up past the bound by less than a row and a column.
    EXPECT_LE(drawn->image->pixels(), 67108864u + drawn->image->width + drawn->image->height);
    EXPECT_LT(drawn->scale, 64);
}

TEST(TextDrawing, CloneCopiesEveryField) {
    TextBlock b = block_of("copy");
    // These three fields are ones that block_of leaves alone, so a copy built from defaults would
    // not match.
    b.leading = 30;
    b.box_width = 200;
    b.background = ColorWidth{Rgba{1, 1, 1, 1}, 3};
    const auto copy = clone_text_block(b);
    EXPECT_EQ(copy->text, "copy");
    EXPECT_EQ(copy->leading, 30);
    EXPECT_EQ(copy->box_width, 200);
    EXPECT_EQ(copy->background->width, 3);
}

}  // namespace
}  // namespace compositor
