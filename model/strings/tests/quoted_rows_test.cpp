// Every row that other code quotes by number and English wording stands in the catalogue
// with that wording. The fixture holds one "row<TAB>text" pair per line.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/ui_strings.hpp"

namespace {

TEST(QuotedRows, EveryQuotedRowHasItsWordingInEnglish) {
    std::ifstream fixture(KINEMA_QUOTED_ROWS);
    ASSERT_TRUE(fixture) << KINEMA_QUOTED_ROWS;
    const model::UiStrings& english = model::ui_strings(0);
    std::size_t pairs = 0;
    for (std::string line; std::getline(fixture, line);) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const auto row = static_cast<std::uint16_t>(std::stoul(line.substr(0, tab)));
        EXPECT_EQ(english.text(row), line.substr(tab + 1)) << "row " << row;
        ++pairs;
    }
    EXPECT_GT(pairs, 0u) << "the fixture is empty";
}

}  // namespace
