// Hyphenation languages, the built-in dictionaries and the Romanian syllable rules.
#include <gtest/gtest.h>

#include "hyphenation_rules.hpp"
#include "unicode_text.hpp"

namespace text {
namespace {

TEST(HyphenationLanguage, TakesTwoLetterCodesOfTheTable) {
    EXPECT_EQ(hyphenation_language("en"), HyphenLanguage::English);
    EXPECT_EQ(hyphenation_language("sk"), HyphenLanguage::Slovak);
    EXPECT_EQ(hyphenation_language("eng"), std::nullopt);
    EXPECT_EQ(hyphenation_language("ro"), std::nullopt) << "Romanian has its own rules";
    EXPECT_EQ(hyphenation_language("ja"), std::nullopt);
}

// German and Hungarian are left out here: their dictionaries take seconds to load.
TEST(HyphenationDictionaries, AreBuiltIn) {
    const struct {
        HyphenLanguage language;
        const char* word;
        std::vector<std::size_t> syllables;
    } cases[] = {
        {HyphenLanguage::English, "hyphenation", {2, 4, 5}},
        {HyphenLanguage::French, "hyphénation", {2, 3, 2, 4}},
        {HyphenLanguage::Slovak, "rozdeľovanie", {3, 4, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(dictionary_syllables(c.language, to_utf32(c.word)), c.syllables) << c.word;
    for (HyphenLanguage l : {HyphenLanguage::Czech, HyphenLanguage::Dutch, HyphenLanguage::Italian, HyphenLanguage::Polish,
                             HyphenLanguage::Spanish}) {
        EXPECT_GT(dictionary_syllables(l, to_utf32("abecadlo")).size(), 1u) << static_cast<int>(l);
    }
    EXPECT_TRUE(dictionary_syllables(HyphenLanguage::Czech, U"\u6F22\u5B57").empty()) << "not in the dictionary's encoding";
}

TEST(RomanianHyphenation, FollowsTheSyllableRules) {
    const struct {
        const char* word;
        std::vector<std::size_t> points;
    } cases[] = {
        {"aplicare", {1, 4, 6}}, {"arta", {2}},  {"astm\u0103", {3}}, {"echipa", {1, 4}},
        {"aer", {}},              {"ARTA", {2}},  {"ama", {1}},       {"abla", {1}},
        {"ochi", {1}},            {"\u00EEmp\u021Bit", {3}},
    };
    for (const auto& c : cases) EXPECT_EQ(romanian_hyphen_points(to_utf32(c.word)), c.points) << c.word;
}

}  // namespace
}  // namespace text
