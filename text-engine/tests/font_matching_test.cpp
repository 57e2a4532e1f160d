// Resolving a span's font request to a face instance, with synthesis and caching.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "font_matching.hpp"
#include "fonts_fixture.hpp"
#include "platform/private_folder.hpp"

namespace text_engine {
namespace {

using testing::span_of;

// The family fontconfig itself picks for a name on this machine.
std::string fontconfig_pick(const char* family) {
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // first and then the defaults, so these calls must stay in this order.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return {};
    FcChar8* name = nullptr;
    std::string picked;
    // The string belongs to the match pattern, so it is copied into picked before that pattern is
    // destroyed.
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) picked = reinterpret_cast<const char*>(name);
    FcPatternDestroy(match);
    return picked;
}

std::string path_of(FontContext& fonts, const SharedInstance& instance) {
    // The path tells apart files that share a family name, which family_name cannot do.
    return fonts.state().collection.path(instance->font_id);
}

TEST(ResolveFont, MacFamiliesResolveToInstalledFaces) {
    FontContext& fonts = testing::system_fonts();
    // Which face stands in for a Mac family depends on the fonts installed.
    EXPECT_EQ(resolve_font(fonts, span_of("Helvetica"))->family_name, fontconfig_pick("Helvetica"));
    const SharedInstance mono = resolve_font(fonts, span_of("Menlo"));
    ASSERT_TRUE(mono);
    EXPECT_NE(mono->family_name.find("Mono"), std::string::npos) << mono->family_name;
    EXPECT_TRUE(resolve_font(fonts, span_of("No Such Family"))) << "falls back to the sans-serif families";
}

TEST(ResolveFont, PicksTheFaceForWeightAndStyle) {
    FontContext& fonts = testing::system_fonts();
    StyleSpan bold = span_of("DejaVu Sans");
    bold.weight = 700;
    const SharedInstance b = resolve_font(fonts, bold);
    EXPECT_NE(path_of(fonts, b).find("DejaVuSans-Bold.ttf"), std::string::npos);
    // Zero shows that the weight comes from the bold file itself and that no synthetic emboldening
    // is added on top.
    EXPECT_EQ(b->embolden, 0);
    StyleSpan italic = span_of("DejaVu Sans");
    italic.style = 1;
    EXPECT_NE(path_of(fonts, resolve_font(fonts, italic)).find("DejaVuSans-Oblique.ttf"), std::string::npos);
}

TEST(ResolveFont, SynthesisesWhatTheFamilyLacks) {
    // The only file here is the regular upright face, so both the slant and the weight requested
    // below have to be synthesised.
    FontContext fonts = testing::fonts_from({testing::kDejaVuSans});
    const SharedInstance upright = resolve_font(fonts, span_of("DejaVu Sans"));
    StyleSpan italic = span_of("DejaVu Sans");
    italic.style = 1;
    const SharedInstance slanted = resolve_font(fonts, italic);
    EXPECT_EQ(slanted->oblique, 1u);
    EXPECT_EQ(slanted->oblique_angle, 14);
    EXPECT_EQ(upright->oblique, 0u);
    // Both instances come from the same file, so sharing one would slant upright text as well.
    EXPECT_NE(slanted, upright) << "cached apart";
    StyleSpan bold = span_of("DejaVu Sans");
    bold.weight = 700;
    EXPECT_EQ(resolve_font(fonts, bold)->embolden, 1);
}

TEST(ResolveFont, CachesEachRequestAsMade) {
    FontContext fonts = testing::fonts_from({testing::kDejaVuSans});
    auto& cache = fonts.state().family_query_cache;
    // The three spans differ in letter case, weight and width but lead to one instance. The cache
    // still gets three entries, because its key holds the request before case folding and
    // clamping.
    StyleSpan a = span_of("DejaVu Sans"), b = span_of("dejavu sans"), c = span_of("DejaVu Sans");
    c.weight = 0;
    c.width = 30;
    const SharedInstance first = resolve_font(fonts, a);
    EXPECT_EQ(resolve_font(fonts, b), first);
    EXPECT_EQ(resolve_font(fonts, c), first) << "weight 0 queries as 1, width 30 as 50";
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(resolve_font(fonts, a), first);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_FALSE(resolve_font(fonts, span_of("Missing"))) << "no generic families here";
    // The key is the family as written followed by the settings span_of() leaves at their
    // defaults: 400, 0 and 100.
    EXPECT_EQ(cache.count({"Missing", 400, 0, 100}), 1u) << "the miss is cached too";
}

TEST(ResolveFont, ADuplicateFamilyTakesTheLaterCopyOnEqualGlyphCounts) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("text-engine").value();
    // An exact copy has the same family name and glyph count, so only the order of the file list
    // can decide between the two.
    std::filesystem::copy_file(testing::kDejaVuSans, folder / "copy.ttf");
    FontContext fonts = testing::fonts_from({testing::kDejaVuSans, folder / "copy.ttf"});
    // The copy is listed second and wins. Swapping the two paths above would make the installed
    // file the expected answer.
    EXPECT_EQ(path_of(fonts, resolve_font(fonts, span_of("DejaVu Sans"))), folder / "copy.ttf");
}

}  // namespace
}  // namespace text_engine
