// The glyphs a line takes of a shaped run: the paragraph's own, or freshly shaped ones where
// the line's edge falls on a glyph the shaper marked unsafe to break.
#include <gtest/gtest.h>

#include "fonts_fixture.hpp"
#include "glyph_slices.hpp"

namespace text_engine {
namespace {

ShapedParagraph shaped(const std::string& text) {
    TextParagraph p;
    p.text = text;
    StyleSpan span = testing::span_of("DejaVu Sans");
    span.end = text.size();
    p.spans.push_back(span);
    return shape_paragraph(p, testing::system_fonts());
}

std::vector<std::uint32_t> ids(const std::vector<ShapedGlyph>& glyphs) {
    std::vector<std::uint32_t> out;
    for (const ShapedGlyph& g : glyphs) out.push_back(g.glyph_id);
    return out;
}

bool unsafe_at(const ShapedRun& run, std::uint64_t cluster) {
    for (const ShapedGlyph& g : run.glyphs) {
        if (g.cluster == cluster && g.unsafe_to_break) return true;
    }
    return false;
}

TEST(GlyphSlices, ReuseTheParagraphsGlyphsUnlessTheCutIsUnsafe) {
    // A and V are kerned: the V is marked unsafe, and an A cut off before it loses the kerning.
    const ShapedParagraph kerned = shaped("AVA");
    const ShapedRun& run = kerned.runs.at(0);
    EXPECT_EQ(ids(slice_run_glyphs(kerned.text, run, 0, 99)), ids(run.glyphs)) << "the whole run, and more";
    EXPECT_TRUE(slice_run_glyphs(kerned.text, run, 3, 5).empty()) << "a range beside the run";
    ASSERT_TRUE(unsafe_at(run, 1));
    const std::vector<ShapedGlyph> a = slice_run_glyphs(kerned.text, run, 0, 1);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_GT(a[0].advance, run.glyphs[0].advance) << "shaped again, without the kerning";
    // A range that starts inside the run looks at its first glyph as well.
    EXPECT_EQ(slice_run_glyphs(kerned.text, run, 1, 3).size(), shape_slice(kerned.text, 1, 3, run).size());

    // Between two H nothing is kerned: the line takes the paragraph's glyph as it is.
    const ShapedParagraph plain = shaped("HH");
    const ShapedRun& hh = plain.runs.at(0);
    ASSERT_FALSE(unsafe_at(hh, 1));
    const std::vector<ShapedGlyph> h = slice_run_glyphs(plain.text, hh, 0, 1);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].glyph_id, hh.glyphs[0].glyph_id);
    EXPECT_EQ(h[0].advance, hh.glyphs[0].advance);
}

TEST(GlyphSlices, TakeTheClustersOfTheRangeInTheRunsOrder) {
    const ShapedParagraph hebrew = shaped("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");  // two words
    const ShapedRun& run = hebrew.runs.at(0);
    ASSERT_EQ(run.level % 2, 1) << "right to left: clusters descend";
    for (const auto& [lo, hi] : {std::pair{0, 9}, std::pair{9, 17}, std::pair{2, 6}}) {
        std::vector<std::uint32_t> expected;
        for (const ShapedGlyph& g : run.glyphs) {
            if (g.cluster >= static_cast<std::uint64_t>(lo) && g.cluster < static_cast<std::uint64_t>(hi))
                expected.push_back(g.glyph_id);
        }
        ASSERT_FALSE(unsafe_at(run, static_cast<std::uint64_t>(lo)) || unsafe_at(run, static_cast<std::uint64_t>(hi)));
        EXPECT_EQ(ids(slice_run_glyphs(hebrew.text, run, lo, hi)), expected) << lo << ".." << hi;
    }
}

}  // namespace
}  // namespace text_engine
