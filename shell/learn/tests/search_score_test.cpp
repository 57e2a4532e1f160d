#include "shell/learn/search_score.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/white_space.hpp"

namespace shell::learn {
namespace {

TEST(FoldSearchTextTest, LowerCasesAndDropsAccents) {
    const struct {
        std::string text;
        std::string folded;
    } cases[] = {
        {"LOGO Reveal 42", "logo reveal 42"},
        {"Über ÀÉÎÕÜ Ÿ", "uber aeiou y"},
        // Latin-1 signs and letters outside the table stay; × is no capital.
        {"× ÷ ß Æ æ Þ ¿", "× ÷ ß æ æ þ ¿"},
        {"ĂĄĆČĎĘĚĹĽŁŃŇŐŘŚŞŠȘŢŤȚŮŰŹŻŽ", "aaccdeelllnnorsssstttuuzzz"},
        {"ŕ Ŕ", "ŕ ŕ"},
        {"ășțőű ı ſ Ÿ", "astou ı ſ y"},
        {"ΣΑΣ", "σασ"},  // one character at a time: no final form
        {"İ", "i\u0307"},  // a mapping of two characters
        {std::string("a\xFF") + "b", "a\uFFFDb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fold_search_text(c.text), c.folded);
    }
}

TEST(SearchScoreTest, WeighsEveryWordAndTheTitlePrefix) {
    const struct {
        std::string query, title, body;
        SearchMatch match;
    } cases[] = {
        {"", "Logo", "", {}},
        {" \t\u3000 ", "Logo", "", {}},
        {"LOGO", "Logo", "", {true, 5}},
        {"über", "Uber", "", {true, 5}},
        {"rev", "Logo reveal", "", {true, 3}},
        {"eal", "Logo reveal", "", {true, 2}},
        {"spin", "Logo reveal", "make it spin", {true, 1}},
        {"logo xyz", "Logo reveal", "a mark", {}},
        {"logo rev", "Logo reveal", "", {true, 3 + 3 + 2}},
        {"logo rev", "Logo and reveal", "", {true, 3 + 3}},
        {"  logo  ", "Logo", "", {true, 5}},
        // Words start after any sign that is no letter or digit, in any script.
        {"reveal", "Logo-reveal", "", {true, 3}},
        {"zwei", "Schritt·zwei", "", {true, 3}},
        {"ég", "Szín és ég", "", {true, 3}},
        {"2", "Intro 1920x1080", "", {true, 2}},
        {"1080", "1920×1080", "", {true, 3}},
        // A word longer than every title word is no prefix, only a part.
        {"logos", "Logo", "logos", {true, 1}},
        {"logo reveal", "Logo reveal", "", {true, 3 + 3 + 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query + " / " + c.title);
        EXPECT_EQ(search_score(c.query, c.title, c.body), c.match);
        // Folded once for many items, the trimmed query scores the same.
        const FoldedQuery folded(platform::trim_white_space(c.query));
        EXPECT_EQ(search_score(folded, c.title, c.body), c.match);
    }
}

}  // namespace
}  // namespace shell::learn
