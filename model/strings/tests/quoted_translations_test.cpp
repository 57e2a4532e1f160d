// Rows whose translations are given word for word stand in the catalogue as given. The
// fixture holds one "row<TAB>language code<TAB>text" line per translation.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "model/ui_strings.hpp"
#include "platform/ui_language.hpp"

namespace {

// Looks up each fixture line's row in the record of the language its code names and compares the
// two texts. A malformed line or an unknown code ends the test, while a differing text is reported
// and the loop goes on.
TEST(QuotedTranslations, StandInTheirLanguagesRecordsAsGiven) {
    std::ifstream fixture(KINEMA_QUOTED_TRANSLATIONS);
    ASSERT_TRUE(fixture) << KINEMA_QUOTED_TRANSLATIONS;
    const auto& codes = platform::kUiLanguageCodes;
    std::size_t lines = 0;
    for (std::string line; std::getline(fixture, line); ++lines) {
        const std::size_t first = line.find('\t');
        // Without a first tab, first + 1 wraps to 0 and this search finds nothing either, so the
        // one check below covers both tabs.
        const std::size_t second = line.find('\t', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        const auto row = static_cast<std::uint16_t>(std::stoul(line.substr(0, first)));
        const std::string code = line.substr(first + 1, second - first - 1);
        const auto language = std::find(codes.begin(), codes.end(), code);
        // ui_strings wraps its index, so an unknown code has to stop here or it would be compared
        // with some other language's record.
        ASSERT_NE(language, codes.end()) << line;
        EXPECT_EQ(model::ui_strings(static_cast<std::uint8_t>(language - codes.begin())).text(row),
                  line.substr(second + 1))
            << "row " << row << ", " << code;
    }
    // An empty fixture would skip the loop and pass without comparing a single text.
    EXPECT_GT(lines, 0u) << "the fixture is empty";
}

}  // namespace
