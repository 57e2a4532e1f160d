// The widget texts of the seven languages and the plural forms of counted texts.

#include "ui/widget_strings.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui_language.hpp"

namespace ui {
namespace {

// Taken from the platform's count, so the placeholder test goes through each language that can be
// chosen.
constexpr std::uint8_t kLanguages = platform::kUiLanguageCount;

// The order is the same for each language, so index i names the same text in two results and can
// be compared across languages. A text left out of this list goes unchecked by the placeholder
// test.
std::vector<std::string_view> texts_of(std::uint8_t language) {
    const WidgetStrings& w = widget_strings(language);
    const CommonStrings& c = common_strings(language);
    const ColorPickerStrings& p = color_picker_strings(language);
    return {w.step_of_total, w.next,       w.back,      w.done,          w.skip_tour,     w.also_called,
            w.dismiss,       w.reset,      w.not_saved, w.close_tab,     w.close_guide,   w.number_entry_hint,
            w.more,          c.cancel,     c.menu,      p.custom_colour, p.recently_used, p.apply,
            p.hue,           p.saturation, p.brightness};
}

// Keeps the braces and counts repeats but drops the order, since a translation may move a
// placeholder but not lose or double it. "{current}/{total}" gives {"{current}", "{total}"}.
std::multiset<std::string> placeholders(std::string_view text) {
    std::multiset<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // A brace that is never closed adds nothing, so a translation that breaks one shows up as
        // a missing name.
        if (close != std::string_view::npos) names.emplace(text.substr(open, close - open + 1));
    }
    return names;
}

TEST(WidgetStrings, EveryLanguageKeepsThePlaceholdersOfEnglish) {
    // English is the yardstick for the rest, so its two texts with known placeholders are first
    // checked against literals; otherwise a name lost in all languages at once would pass.
    const std::vector<std::string_view> english = texts_of(0);
    EXPECT_EQ(placeholders(widget_strings(0).step_of_total), (std::multiset<std::string>{"{current}", "{total}"}));
    EXPECT_EQ(placeholders(widget_strings(0).also_called), (std::multiset<std::string>{"{name}"}));
    for (std::uint8_t language = 1; language < kLanguages; ++language) {
        const std::vector<std::string_view> texts = texts_of(language);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Most of the check below compares empty sets, which a blank translation would
            // satisfy, so blanks are caught here. The cast makes the language print as a number
            // and not as a character.
            EXPECT_FALSE(texts[i].empty()) << int(language) << " " << i;
            EXPECT_EQ(placeholders(texts[i]), placeholders(english[i])) << int(language) << " " << texts[i];
        }
    }
}

TEST(WidgetStrings, TakeTheLanguageModuloSeven) {
    EXPECT_EQ(widget_strings(9).next, "Suivant");
    // 9 % 7 is 2. Equal addresses show that both calls return the same record, not two equal
    // copies.
    EXPECT_EQ(&widget_strings(9), &widget_strings(2));
    EXPECT_EQ(common_strings(12).menu, "Ponuka");
    EXPECT_EQ(color_picker_strings(255).hue, color_picker_strings(255 % 7).hue);
    EXPECT_EQ(widget_strings(6).step_of_total, "Pasul {current} din {total}");
    EXPECT_EQ(widget_strings(4).step_of_total, "Lépés: {current}/{total}");
    EXPECT_EQ(color_picker_strings(1).apply, "Übernehmen");
}

// Sets the UI language for one test and puts English back.
class CurrentLanguage : public ::testing::Test {
protected:
    // Runs after each test of the fixture, even one that failed, so the language does not leak
    // into later tests.
    ~CurrentLanguage() override { platform::set_current_ui_language(0); }
};

TEST_F(CurrentLanguage, PicksTheRecordsOfTheCurrentLanguage) {
    // Read before any language is set, so this relies on English being current when a test begins.
    EXPECT_EQ(widget_strings().next, "Next");
    platform::set_current_ui_language(1);
    EXPECT_EQ(widget_strings().next, "Weiter");
    EXPECT_EQ(common_strings().cancel, "Abbrechen");
    EXPECT_EQ(color_picker_strings().custom_colour, "Eigene Farbe");
}

TEST(PluralForms, FollowTheRulesOfEachLanguage) {
    using enum PluralForm;
    struct Case {
        std::uint8_t language;
        std::uint32_t n;
        PluralForm form;
    };
    // The rows sit on the edges of each rule: Slovak 22 is Other, as only 2 to 4 count, while
    // Romanian 101 is Few because 101 % 100 is 1. The largest count ends in 95, hence Other.
    const Case cases[] = {
        // en, de, es, hu: one for 1 only.
        {0, 1, One},
        {0, 0, Other},
        {0, 2, Other},
        {0, 21, Other},
        {1, 1, One},
        {1, 0, Other},
        {1, 4, Other},
        {3, 1, One},
        {3, 0, Other},
        {3, 101, Other},
        {4, 1, One},
        {4, 0, Other},
        {4, 2, Other},
        // fr: one for 0 and 1.
        {2, 0, One},
        {2, 1, One},
        {2, 2, Other},
        {2, 100, Other},
        // sk: few for 2 to 4.
        {5, 1, One},
        {5, 2, Few},
        {5, 3, Few},
        {5, 4, Few},
        {5, 0, Other},
        {5, 5, Other},
        {5, 22, Other},
        // ro: few for 0 and for 1 to 19 after the hundreds.
        {6, 1, One},
        {6, 0, Few},
        {6, 2, Few},
        {6, 19, Few},
        {6, 101, Few},
        {6, 119, Few},
        {6, 20, Other},
        {6, 100, Other},
        {6, 120, Other},
        {6, 4294967295u, Other},
        // A language past ro: taken modulo seven (9 is fr).
        {9, 0, One},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plural_form(c.language, c.n), c.form) << int(c.language) << " " << c.n;
    }
}

TEST_F(CurrentLanguage, FormatsTheFormOfTheCurrentLanguageWithTheCount) {
    const PluralForms files{"{n} fișier", "{n} fișiere", "{n} de fișiere"};
    platform::set_current_ui_language(6);
    EXPECT_EQ(format_plural(files, 1), "1 fișier");
    // 119 % 100 is 19, so the second form is used; 1000000 % 100 is 0, which takes the third and
    // prints without digit grouping.
    EXPECT_EQ(format_plural(files, 119), "119 fișiere");
    EXPECT_EQ(format_plural(files, 1000000), "1000000 de fișiere");
    platform::set_current_ui_language(0);
    // English has no Few, so that slot may stay blank. Each {n} is replaced, not just the first.
    EXPECT_EQ(format_plural({"{n} file", "", "{n} files, {n} in all"}, 0), "0 files, 0 in all");
    EXPECT_EQ(format_plural({"one file", "", "{n} files"}, 1), "one file");
    // Only {n} is filled in; other braces pass through as written.
    EXPECT_EQ(format_plural({"", "", "{count} files"}, 3), "{count} files");
}

}  // namespace
}  // namespace ui
