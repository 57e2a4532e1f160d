// Paragraph itemization (spans, bidi levels, scripts, runs) and run shaping (case mapping,
// tracking, superscript, small caps, ligatures, placeholders).
#include <gtest/gtest.h>

#include "bidi_levels.hpp"
#include "fonts_fixture.hpp"
#include "itemization.hpp"
#include "text-engine/face_instance.hpp"

namespace text_engine {
namespace {

TextParagraph paragraph(const std::string& text, StyleSpan span = testing::span_of("DejaVu Sans")) {
    TextParagraph p;
    p.text = text;
    span.end = text.size();
    p.spans.push_back(span);
    return p;
}

std::vector<std::uint8_t> run_levels(const ShapedParagraph& s) {
    std::vector<std::uint8_t> levels;
    for (const ShapedRun& r : s.runs) levels.push_back(r.level);
    return levels;
}

TEST(ResolveSpanStyles, CutsSpansToCharacters) {
    TextParagraph p;
    p.text = "a\u00E9bc";  // é is two bytes: 1 and 2
    StyleSpan a, b, c, d;
    a.end = 2;  // inside é: moves to 3
    b.end = 3;  // not beyond the last kept end: dropped
    c.end = 4;
    d.end = 99;  // cut to the text, and the last reaches the end anyway
    a.size = 1, b.size = 2, c.size = 3, d.size = 4;
    p.spans = {a, b, c, d};
    const auto spans = resolve_span_styles(p);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].end, 3u);
    EXPECT_EQ(spans[1].size, 3);
    EXPECT_EQ(spans[2].end, 5u);
    p.spans.clear();
    EXPECT_EQ(resolve_span_styles(p).front().family, "Helvetica");
}

TEST(ShapeParagraph, AnEmptyTextKeepsOneEmptyRunForItsMetrics) {
    TextParagraph p = paragraph("");
    const ShapedParagraph ltr = shape_paragraph(p, testing::system_fonts());
    ASSERT_EQ(ltr.runs.size(), 1u);
    EXPECT_TRUE(ltr.runs[0].glyphs.empty());
    EXPECT_EQ(ltr.advances, std::vector<float>{0});
    EXPECT_EQ(ltr.base_level, 0);
    p.direction = 2;
    EXPECT_EQ(shape_paragraph(p, testing::system_fonts()).base_level, 1);
}

TEST(ShapeParagraph, CutsRunsAtBidiLevelsAndScripts) {
    FontContext& fonts = testing::system_fonts();
    const ShapedParagraph mixed = shape_paragraph(paragraph("abc \u05D0\u05D1\u05D2 def"), fonts);
    // The space after the Hebrew word takes its script but not its level: a run of its own.
    EXPECT_EQ(run_levels(mixed), (std::vector<std::uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(mixed.runs[1].start, 4u);
    EXPECT_EQ(mixed.runs[2].start, 10u);

    // In a right-to-left paragraph the space after an Arabic word joins its run; digits get a level of their own.
    TextParagraph arabic = paragraph("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643 123");
    arabic.direction = 0;
    const ShapedParagraph rtl = shape_paragraph(arabic, fonts);
    EXPECT_EQ(rtl.base_level, 1);
    EXPECT_EQ(run_levels(rtl), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(rtl.runs[0].end, arabic.text.size() - 3);
    EXPECT_GT(rtl.runs[0].glyphs.front().cluster, rtl.runs[0].glyphs.back().cluster) << "visual order";
}

TEST(BidiLevels, ResolveWithoutTheLineRule) {
    const auto levels = [](const char* text, std::uint8_t direction) { return bidi_levels(text, direction).levels; };
    using Levels = std::vector<std::uint8_t>;
    // A tab between left-to-right words of a right-to-left paragraph keeps their level.
    EXPECT_EQ(levels("ab\tc", 2), (Levels{2, 2, 2, 2}));
    // A space and a tab between two Hebrew letters of a left-to-right paragraph keep the letters' level.
    EXPECT_EQ(levels("\u05D0 \t\u05D1", 1), (Levels{1, 1, 1, 1, 1, 1}));
    // Trailing spaces resolve by the paragraph's direction at its end.
    EXPECT_EQ(levels("\u05D0 ", 2), (Levels{1, 1, 1}));
    EXPECT_EQ(levels("a\u05D0 ", 1), (Levels{0, 1, 1, 0}));
    // An embedding control takes the level of the byte before it.
    EXPECT_EQ(levels("a\u202Bb", 1), (Levels{0, 0, 0, 0, 2}));
}

TEST(ShapeParagraph, AdvancesSumGlyphsBeforeEachByte) {
    const ShapedParagraph s = shape_paragraph(paragraph("ab"), testing::system_fonts());
    ASSERT_EQ(s.advances.size(), 3u);
    EXPECT_FLOAT_EQ(s.advances[1], s.runs[0].glyphs[0].advance);
    EXPECT_FLOAT_EQ(s.advances[2], s.advances[1] + s.runs[0].glyphs[1].advance);
}

TEST(ShapeRun, UpperCasesWithFullMappingsAndTurkishDottedI) {
    FontContext& fonts = testing::system_fonts();
    StyleSpan caps = testing::span_of("DejaVu Sans");
    caps.caps = kCapsAll;
    const ShapedParagraph strasse = shape_paragraph(paragraph("stra\u00DFe", caps), fonts);
    const FaceInstance& face = *strasse.runs[0].instance;
    std::vector<std::uint64_t> s_clusters;
    for (const ShapedGlyph& g : strasse.runs[0].glyphs) {
        if (g.glyph_id == *glyph_for_char(face, U'S')) s_clusters.push_back(g.cluster);
    }
    EXPECT_EQ(s_clusters, (std::vector<std::uint64_t>{0, 4, 4})) << "\u00DF becomes SS at its own offset";

    caps.language = "tr";
    const ShapedParagraph turkish = shape_paragraph(paragraph("i", caps), fonts);
    EXPECT_EQ(turkish.runs[0].glyphs[0].glyph_id, *glyph_for_char(face, 0x130));
    caps.language = "en";
    EXPECT_EQ(shape_paragraph(paragraph("i", caps), fonts).runs[0].glyphs[0].glyph_id, *glyph_for_char(face, U'I'));
}

TEST(ShapeRun, AddsTrackingAfterEachCluster) {
    FontContext& fonts = testing::system_fonts();
    StyleSpan span = testing::span_of("DejaVu Sans", 20);
    const ShapedParagraph plain = shape_paragraph(paragraph("ab\n", span), fonts);
    span.tracking = 100;
    const ShapedParagraph tracked = shape_paragraph(paragraph("ab\n", span), fonts);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(tracked.runs[0].glyphs[i].advance, plain.runs[0].glyphs[i].advance + 2);
    }
    EXPECT_EQ(tracked.runs[0].glyphs[2].advance, 0) << "a line feed keeps no advance";
}

TEST(ShapeRun, RaisesAndShrinksSuperscript) {
    StyleSpan span = testing::span_of("DejaVu Sans", 20);
    span.position = 1;
    span.baseline_shift = 1;
    const ShapedParagraph s = shape_paragraph(paragraph("x", span), testing::system_fonts());
    const ShapedRun& run = s.runs[0];
    EXPECT_FLOAT_EQ(run.size, 20 * run.instance->superscript_scale);
    EXPECT_FLOAT_EQ(run.baseline_offset, -1 - run.instance->superscript_offset * 20);
}

TEST(ShapeParagraph, SynthesisesSmallCapsForLowerCaseOnly) {
    StyleSpan span = testing::span_of("DejaVu Sans", 20);
    span.caps = kCapsSmall;
    const ShapedParagraph small = shape_paragraph(paragraph("aA", span), testing::system_fonts());
    ASSERT_EQ(small.runs.size(), 2u) << "DejaVu Sans has no smcp: 'a' is synthesised, 'A' is not";
    EXPECT_LT(small.runs[0].size, 20);
    EXPECT_EQ(small.runs[1].size, 20);
    span.caps = kCapsAllSmall;
    EXPECT_EQ(shape_paragraph(paragraph("aA", span), testing::system_fonts()).runs.size(), 1u);
}

TEST(ShapeRun, LigaturesCanBeTurnedOff) {
    FontContext& fonts = testing::system_fonts();
    StyleSpan span = testing::span_of("DejaVu Serif");
    const ShapedParagraph joined = shape_paragraph(paragraph("fi", span), fonts);
    ASSERT_EQ(joined.runs[0].glyphs.size(), 1u) << "DejaVu Serif joins f and i";
    span.ligatures = false;
    EXPECT_EQ(shape_paragraph(paragraph("fi", span), fonts).runs[0].glyphs.size(), 2u);
}

TEST(ShapeParagraph, PlaceholdersBecomeInvisibleBoxes) {
    StyleSpan span = testing::span_of("DejaVu Sans");
    span.placeholder = Placeholder{10, 30};
    const ShapedParagraph s = shape_paragraph(paragraph("ab", span), testing::system_fonts());
    ASSERT_EQ(s.runs[0].glyphs.size(), 2u);
    for (const ShapedGlyph& g : s.runs[0].glyphs) {
        EXPECT_EQ(g.glyph_id, kPlaceholderGlyph);
        EXPECT_EQ(g.advance, 10);
    }
    span.placeholder = Placeholder{-5, 0};
    EXPECT_EQ(shape_paragraph(paragraph("a", span), testing::system_fonts()).runs[0].glyphs[0].advance, 0);
}

}  // namespace
}  // namespace text_engine
