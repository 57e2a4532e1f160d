// The generator's reading of the data file: what it keeps, and every broken file it refuses
// with the line, row and language named.

#include <gtest/gtest.h>

#include <string>

#include "catalogue_rows.hpp"

namespace {

using ui_catalogue::read_catalogue;

const std::string kHead = "row\ten\tde\tfr\tes\thu\tsk\tro\n";

TEST(CatalogueRows, KeepsTextsAsWrittenAndLeavesOmittedCellsEmpty) {
    // Row 0 leaves out a cell in the middle and the cells at its end. Row 1 ends in a carriage
    // return that must not reach the text. Row 2 shows that placeholders may change order and
    // repeat: "{n}/{m}/{n}" passes against "{n} of {m}".
    const std::string data = kHead +
                             "0\tSave \"{name}\"?\t\t« {name} » ?\n"
                             "1\tPress {key:[} on [Trim]\r\n"
                             "2\t{n} of {m}\t{m}: {n}\t\t\t\t\t{n}/{m}/{n}\n";
    const auto rows = read_catalogue(data, 3);
    ASSERT_TRUE(rows) << rows.error().display();
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0][0], "Save \"{name}\"?");
    EXPECT_EQ((*rows)[0][1], "");
    EXPECT_EQ((*rows)[0][2], "« {name} » ?");
    EXPECT_EQ((*rows)[1][0], "Press {key:[} on [Trim]");
    // Five tabs after the German cell step over fr, es, hu and sk to ro, which is index 6.
    EXPECT_EQ((*rows)[2][6], "{n}/{m}/{n}");
}

struct Broken {
    const char* what;
    std::string data;  // after the header unless it starts with "row"
    const char* message;
};

class CatalogueRefusal : public ::testing::TestWithParam<Broken> {};

TEST_P(CatalogueRefusal, NamesWhereTheDataIsBroken) {
    const Broken& c = GetParam();
    const std::string data = c.data.starts_with("row") ? c.data : kHead + c.data;
    const auto rows = read_catalogue(data, 3);
    ASSERT_FALSE(rows);
    EXPECT_EQ(rows.error().display(), c.message);
}

// The snippets' rows lie before the guide rows, so of their marks only placeholders count.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueRefusal,
    ::testing::Values(
        Broken{"header", "row\ten\tfr\n0\ta\n",
               "line 1: the first line must be the header \"row en de fr es hu sk ro\", separated by tabs"},
        Broken{"missing", "0\ta\n2\tc\n", "line 3: row 1 is missing"},
        Broken{"last missing", "0\ta\n1\tb\n", "line 4: row 2 is missing"},
        Broken{"order", "0\ta\n1\tb\n1\tc\n", "line 4: row 1 is out of order (row 2 belongs here)"},
        Broken{"past", "0\ta\n1\tb\n2\tc\n3\td\n", "line 5: row 3 is past the last row 2"},
        Broken{"number", "0\ta\nx1\tb\n", "line 3: \"x1\" is not a row number"},
        Broken{"blank", "0\ta\n\n1\tb\n", "line 3: \"\" is not a row number"},
        Broken{"cells", "0\ta\tb\tc\td\te\tf\tg\th\n", "line 2: row 0 has more cells than the seven languages"},
        Broken{"english", "0\t\tAllemand\n", "line 2: row 0 has no English text"},
        Broken{"utf8", "0\ta\t\xC3(\n", "line 2: the text is not UTF-8"},
        Broken{"control", "0\ta\t\t\t\tb\x07\n", "line 2: row 0, hu: the text holds a control character"},
        Broken{"placeholder renamed", "0\t{n} of {name}\t{n} von {nom}\n",
               "line 2: row 0, de: placeholders {nom} {n} where English has {name} {n}"},
        Broken{"placeholder dropped", "0\ta\t\t\t\t\t\t\n1\tSet {prop} at {at}\t\t\t\t{prop}\n",
               "line 3: row 1, hu: placeholders {prop} where English has {at} {prop}"},
        Broken{"placeholder added", "0\tOpen\t\t\t\t\tOtvoriť {app}\n",
               "line 2: row 0, sk: placeholders {app} where English has none"}),
    [](const auto& p) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so "last
        // missing" becomes "last_missing". The names must also stay distinct.
        std::string name = p.param.what;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

// Bracketed names and key marks count in the learn guides' rows only, where a translation
// keeps them as its English row has them.
TEST(CatalogueRows, ChecksMarkupOnlyInTheGuideRows) {
    std::string data = kHead;
    for (int row = 0; row < 470; ++row) data += std::to_string(row) + "\t[0, 1] {key:a}\t[1]\n";
    // Ends in a tab, so that the text appended by the lambda below becomes the German cell.
    const std::string guide = "470\tPress {key:alt-[} in [Layer]\t";
    const auto with = [&](const std::string& translation) { return read_catalogue(data + guide + translation, 471); };

    EXPECT_TRUE(with("[Layer]: {key:alt-[} drücken"));
    // Only the key mark differs here and only the bracket in the next case, so each message has a
    // single cause. The "[" inside the key mark does not count as a bracketed name.
    const auto key = with("{key:alt-]} in [Layer]");
    ASSERT_FALSE(key);
    EXPECT_EQ(key.error().display(), "line 472: row 470, de: key marks {key:alt-]} where English has {key:alt-[}");
    const auto bracket = with("{key:alt-[} in Ebene");
    ASSERT_FALSE(bracket);
    EXPECT_EQ(bracket.error().display(), "line 472: row 470, de: bracketed names none where English has [Layer]");
}

}  // namespace
