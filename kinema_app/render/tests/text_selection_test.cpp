/*
 * Checks three steps that text layers rest on: the weight a range selector gives to a glyph, the
 * preparation of a string before layout, and the placement of a distance along a path. The
 * selection tests use hand-made units in place of a real layout, so the expected weights follow
 * from arithmetic alone. Preparation and the polyline return an empty optional when there is
 * nothing usable, and placement needs a polyline that passed that check.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/glyph_layout.hpp"
#include "text/path_polyline.hpp"
#include "text/range_selection.hpp"

namespace render {
namespace {

using model::RangeSelector;
using model::SelectorBasis;
using model::SelectorShape;

// One glyph per character of `text`: words split at spaces, one line.
std::vector<GlyphUnits> units_of(const std::string& text) {
    std::vector<GlyphUnits> out;
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool space = text[i] == ' ';
        // The word number rises at the first letter after a space, so a space belongs to the word
        // before it and a run of spaces counts once. "ab cd" gives 0, 0, 0, 1, 1.
        if (!space && i > 0 && text[i - 1] == ' ') ++word;
        out.push_back({i, word, 0, space});
    }
    return out;
}

RangeSelector selector(SelectorShape shape, double start, double end, SelectorBasis basis = SelectorBasis::Characters) {
    RangeSelector s;
    s.shape = shape;
    s.start = start;
    s.end = end;
    s.based_on = basis;
    return s;
}

TEST(TextSelection, ShapesOverFourCharacters) {
    // With four characters, a unit is 0.25 wide and the centres lie at 0.125, 0.375, 0.625 and
    // 0.875. Square weighs by coverage: a start of 0.125 leaves half of the first unit, hence 0.5.
    // The other shapes take their value at the centre: triangle gives 1 - |2 * 0.125 - 1| = 0.25.
    // A ramp whose start equals its end becomes a step, with no division by the zero length.
    const struct {
        const char* label;
        RangeSelector selector;
        std::vector<double> weights;
    } cases[] = {
        {"square first half", selector(SelectorShape::Square, 0, 0.5), {1, 1, 0, 0}},
        {"square cuts a unit", selector(SelectorShape::Square, 0.125, 0.5), {0.5, 1, 0, 0}},
        {"ramp up at one point", selector(SelectorShape::RampUp, 0.5, 0.5), {0, 0, 1, 1}},
        {"ramp down at one point", selector(SelectorShape::RampDown, 0.5, 0.5), {1, 1, 0, 0}},
        {"ramp up", selector(SelectorShape::RampUp, 0, 1), {0.125, 0.375, 0.625, 0.875}},
        {"triangle", selector(SelectorShape::Triangle, 0, 1), {0.25, 0.75, 0.75, 0.25}},
        {"round",
         selector(SelectorShape::Round, 0, 1),
         {std::sqrt(1 - 0.5625), std::sqrt(1 - 0.0625), std::sqrt(1 - 0.0625), std::sqrt(1 - 0.5625)}},
        {"smooth",
         selector(SelectorShape::Smooth, 0, 1),
         {0.5 - 0.5 * std::cos(M_PI / 4), 0.5 - 0.5 * std::cos(3 * M_PI / 4), 0.5 - 0.5 * std::cos(5 * M_PI / 4),
          0.5 - 0.5 * std::cos(7 * M_PI / 4)}},
        {"triangle outside its range", selector(SelectorShape::Triangle, 0, 0.25), {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::vector<double> got = range_selection(c.selector, units_of("abcd"), 0);
        ASSERT_EQ(got.size(), c.weights.size()) << c.label;
        // The tolerance is for the square roots and cosines in the expected values.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.weights[i], 1e-12) << c.label << " " << i;
    }
}

TEST(TextSelection, AmountOffsetAndBases) {
    // The offset moves the range 0 to 0.5 to 0.25 to 0.75, which covers "b" and "c". The amount
    // multiplies the weight, and a negative one is kept as it is.
    RangeSelector half = selector(SelectorShape::Square, 0, 0.5);
    half.amount = -0.5;
    half.offset = 0.25;
    EXPECT_EQ(range_selection(half, units_of("abcd"), 0), (std::vector<double>{0, -0.5, -0.5, 0}));

    // "ab cd": words are "ab " and "cd".
    EXPECT_EQ(range_selection(selector(SelectorShape::Square, 0, 0.5, SelectorBasis::Words), units_of("ab cd"), 0),
              (std::vector<double>{1, 1, 1, 0, 0}));
    // Without spaces there are four units; the space itself is never selected.
    EXPECT_EQ(range_selection(selector(SelectorShape::Square, 0, 0.5, SelectorBasis::CharactersWithoutSpaces),
                              units_of("ab cd"), 0),
              (std::vector<double>{1, 1, 0, 0, 0}));
}

TEST(TextSelection, RandomOrderFollowsTheSeed) {
    const std::vector<GlyphUnits> units = units_of("abcdefghijklmnop");
    // A quarter of 16 units is four whole ones. Shuffling changes which four are chosen but cuts
    // none, so the weights add up to exactly 4 in any order.
    RangeSelector r = selector(SelectorShape::Square, 0, 0.25);
    r.randomize = true;
    r.seed = 11;
    const std::vector<double> first = range_selection(r, units, 0);
    // The same seed must give the same order again, or the selection would flicker from one
    // evaluation to the next.
    EXPECT_EQ(range_selection(r, units, 0), first);
    double selected = 0;
    for (const double w : first) selected += w;
    EXPECT_EQ(selected, 4);
    EXPECT_NE(first, range_selection(selector(SelectorShape::Square, 0, 0.25), units, 0));
    r.seed = 12;
    EXPECT_NE(range_selection(r, units, 0), first);
}

TEST(TextPreparation, LimitsCapsAndBlanks) {
    const std::optional<std::string> long_text = prepared_text(std::string(25000, 'x'), false);
    ASSERT_TRUE(long_text);
    // The string is ASCII, so its size in bytes equals its number of characters.
    EXPECT_EQ(long_text->size(), kMaxTextCharacters);
    // Upper-casing can lengthen a text: one "ß" becomes two letters.
    EXPECT_EQ(prepared_text("straße", true), "STRASSE");
    EXPECT_FALSE(prepared_text("  \t \n ", false));
    EXPECT_FALSE(prepared_text("", false));
    EXPECT_EQ(prepared_text("a\xff", false), "a\xef\xbf\xbd");  // ill-formed bytes replaced
}

TEST(TextPath, PolylineChecksAndPlacement) {
    using platform::geometry::ClosePath;
    using platform::geometry::LineTo;
    using platform::geometry::MoveTo;
    // A path needs a finite, measurable length: a single point, a line of 1e-7 and a NaN
    // coordinate are all turned down.
    EXPECT_FALSE(path_polyline(TextPath{{MoveTo{{3, 3}}}, false}));
    EXPECT_FALSE(path_polyline(TextPath{{MoveTo{{0, 0}}, LineTo{{1e-7, 0}}}, false}));
    EXPECT_FALSE(path_polyline(TextPath{{MoveTo{{0, 0}}, LineTo{{NAN, 0}}}, false}));

    const auto open = path_polyline(TextPath{{MoveTo{{0, 0}}, LineTo{{100, 0}}}, false});
    ASSERT_TRUE(open);
    const PathPlace beyond = place_along(*open, 150);
    EXPECT_NEAR(beyond.point.x, 150, 1e-9);  // continues the last line
    // Before the start, an open path runs on backwards along its first line.
    EXPECT_NEAR(place_along(*open, -20).point.x, -20, 1e-9);

    const auto square = path_polyline(
        TextPath{{MoveTo{{0, 0}}, LineTo{{100, 0}}, LineTo{{100, 100}}, LineTo{{0, 100}}, ClosePath{}}, true});
    ASSERT_TRUE(square);
    // Four corners plus the return to the start, which makes the closing side count towards the
    // length of 400.
    EXPECT_EQ(square->points.size(), 5u);
    // 410 - 400 = 10, on the top side.
    const PathPlace wrapped = place_along(*square, 410);
    EXPECT_NEAR(wrapped.point.x, 10, 1e-9);
    EXPECT_NEAR(wrapped.point.y, 0, 1e-9);
    // 100 along the top, then 50 down the right side; y grows downwards, so heading down is a
    // positive quarter turn.
    const PathPlace down = place_along(*square, 150);
    EXPECT_NEAR(down.angle, M_PI / 2, 1e-12);
    // -10 becomes 390, which is 10 short of the start on the side that runs up from (0, 100).
    EXPECT_NEAR(place_along(*square, -10).point.y, 10, 1e-9);  // wraps backwards onto the last side
}

}  // namespace
}  // namespace render
