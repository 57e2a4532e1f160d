// Choosing a face per grapheme cluster: the primary face, the emoji family, script and
// locale fallback, the last resort, and the cache of answers.
#include <gtest/gtest.h>

#include "face_handle.hpp"
#include "font_fallback.hpp"
#include "font_matching.hpp"
#include "fonts_fixture.hpp"
#include "platform/utf8.hpp"

namespace text_engine {
namespace {

// The pairs show what tips a cluster over: U+2764 alone is text and becomes emoji with U+FE0F, and
// two regional indicators make a flag. A joiner counts between two symbols but not after a plain
// letter.
TEST(EmojiCluster, FollowsTheCodePointRules) {
    const struct {
        const char* cluster;
        bool emoji;
    } cases[] = {
        {"1\uFE0F\u20E3", true},
        {"1", false},
        {"\u2764", false},
        {"\u2764\uFE0F", true},
        {"\U0001F1E6\U0001F1FA", true},
        {"\U0001F170", false},
        {"\U0001F600", true},
        {"\u2600\u200D\u2640", true},
        {"a\u200D", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_emoji_cluster(c.cluster), c.emoji) << c.cluster;
}

TEST(EmojiCluster, SpacesAndControlsKeepThePrimaryFace) {
    for (char32_t c : {U' ', U'\t', U'\n', char32_t{0xA0}, char32_t{0x3000}, char32_t{0x01}, char32_t{0xAD},
                       char32_t{0xFEFF}, char32_t{0x200D}}) {
        EXPECT_TRUE(keeps_primary_face(c)) << std::hex << static_cast<std::uint32_t>(c);
    }
    // A visible letter is the counter-example, without which a predicate that accepts everything
    // would pass.
    EXPECT_FALSE(keeps_primary_face(U'a'));
}

TEST(FontFallback, FindsAnInstalledFaceForEachScript) {
    FontContext& fonts = testing::system_fonts();
    const SharedInstance primary = resolve_font(fonts, testing::span_of("Helvetica"));
    const struct {
        const char* cluster;
        const char* language;
    } cases[] = {
        {"\u0639", nullptr},  // Arabic
        {"\u05E9", "he"},  // Hebrew
        {"\u0915", "hi"},  // Devanagari
        {"\u6F22", "zh-Hans"},  // Han, Chinese
        {"\u3042", "ja"},  // Hiragana
        {"\uAC00", "ko"},  // Hangul
        {"\u2713", nullptr},  // Common script: the last resort
    };
    for (const auto& c : cases) {
        StyleSpan span = testing::span_of("Helvetica");
        // Where the table has no language, the span keeps its default, so the script alone has to
        // lead to a face.
        if (c.language) span.language = c.language;
        const SharedInstance face = cluster_face(fonts, c.cluster, span, primary);
        ASSERT_TRUE(face) << c.cluster;
        const char32_t first = platform::decode_utf8(c.cluster, 0).value;
        EXPECT_TRUE(has_glyph(*face, first)) << c.cluster << " " << face->family_name;
        // Checked both ways: the primary face must come back exactly when it has the glyph, so a
        // needless switch fails as well as a missed one. This holds whichever fonts are installed.
        EXPECT_EQ(face == primary, has_glyph(*primary, first)) << c.cluster << " " << face->family_name;
    }
}

TEST(FontFallback, EmojiGoToAColourFace) {
    FontContext& fonts = testing::system_fonts();
    const StyleSpan span = testing::span_of("DejaVu Sans");
    const SharedInstance primary = resolve_font(fonts, span);
    // If the primary face lacked the heart, the next check would test coverage instead of the
    // choice between text and emoji presentation.
    ASSERT_TRUE(has_glyph(*primary, 0x2764)) << "DejaVu has a plain heart";
    EXPECT_EQ(cluster_face(fonts, "\u2764", span, primary), primary);
    const SharedInstance emoji = cluster_face(fonts, "\u2764\uFE0F", span, primary);
    EXPECT_TRUE(emoji->face->is_colour()) << emoji->family_name;
}

TEST(FontFallback, CachesAnswersIncludingNone) {
    // A context of its own starts with an empty cache, which the exact entry counts below depend
    // on.
    FontContext fonts = testing::fonts_from({testing::kDejaVuSans});
    StyleSpan span = testing::span_of("DejaVu Sans");
    const SharedInstance primary = resolve_font(fonts, span);
    auto& cache = fonts.state().fallback_cache;
    EXPECT_EQ(cluster_face(fonts, "\U0010FFFD", span, primary), primary) << "nothing covers it: the primary face";
    ASSERT_EQ(cache.size(), 1u);
    // The stored answer is an empty optional although the call returned the primary face. The
    // primary is put in on return, so one cached miss can serve callers with different primary
    // faces.
    EXPECT_FALSE(cache.begin()->second.has_value());
    span.weight = 700;
    cluster_face(fonts, "\U0010FFFD", span, primary);
    span.language = "zh-TW";
    cluster_face(fonts, "\U0010FFFD", span, primary);
    // Only the letter case differs from the previous request, yet it adds the fourth entry after
    // the default, weight 700 and zh-TW.
    span.language = "zh-tw";
    cluster_face(fonts, "\U0010FFFD", span, primary);
    EXPECT_EQ(cache.size(), 4u) << "weight and the raw language text are part of the key";
    EXPECT_EQ(cluster_face(fonts, "\U0010FFFD", span, nullptr), nullptr) << "no primary face: no face";
}

}  // namespace
}  // namespace text_engine
