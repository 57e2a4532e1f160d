// The generator's reading of a table's data file: what it keeps, and every broken file it
// refuses with the line, key and language named.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue_rows.hpp"
#include "shell_table.hpp"
#include "table_sources.hpp"

namespace {

using text_tables::read_catalogue;
using text_tables::read_shell_table;

const std::string kRowHead = "row\ten\tde\tfr\tes\thu\tsk\tro\tkept\n";
const std::string kNameHead = "name\ten\tde\tfr\tes\thu\tsk\tro\tkept\n";

// A line of seven texts: the English one, then six translations that `other` names, each
// the translated text with its language code appended unless `other` gives them.
std::string line(const std::string& key, const std::string& english, std::array<std::string, 6> other = {},
                 const std::string& kept = "") {
    // The language order without English, so other[0] is German and other[5] Romanian, one less
    // than their index in a row's texts.
    static constexpr std::array<const char*, 6> kCodes = {"de", "fr", "es", "hu", "sk", "ro"};
    std::string out = key + "\t" + english;
    // An empty entry means the default: "Open" becomes "Open de", which differs from the English
    // text and keeps its placeholders. This helper therefore cannot make an empty translation, and
    // the case that needs one writes its line by hand.
    for (std::size_t i = 0; i < other.size(); ++i)
        out += "\t" + (other[i].empty() ? english + " " + kCodes[i] : other[i]);
    // Without kept languages the last tab is left out too, which gives a line of eight cells
    // instead of nine.
    return out + (kept.empty() ? "" : "\t" + kept) + "\n";
}

TEST(TextTable, KeepsTextsAsWrittenAndTheEnglishOnesItIsToldToKeep) {
    // Row 0 has each language's own quotation marks. Row 1 keeps the English text in German and
    // French only, while the others get defaults. Row 2 ends in a carriage return right after the
    // kept cell, which must not become part of the code "ro".
    const std::string data = kRowHead +
                             line("0", "Save \"{name}\"?",
                                  {"„{name}“ sichern?", "Enregistrer « {name} » ?", "¿Guardar «{name}»?",
                                   "Menti: „{name}”?", "Uložiť „{name}“?", "Salvați „{name}”?"}) +
                             line("1", "{w} x {h}", {"{w} x {h}", "{w} x {h}", "", "", "", ""}, "de fr") +
                             "2\tOK\tOK\tOK\tOK\tOK\tOK\tOK\tde fr es hu sk ro\r\n";
    const auto rows = read_catalogue(data, 3);
    ASSERT_TRUE(rows) << rows.error().display();
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0][0], "Save \"{name}\"?");
    EXPECT_EQ((*rows)[0][2], "Enregistrer « {name} » ?");
    EXPECT_EQ((*rows)[1][1], "{w} x {h}");
    EXPECT_EQ((*rows)[1][6], "{w} x {h} ro");
    EXPECT_EQ((*rows)[2][6], "OK");
}

struct Broken {
    const char* what;
    std::string data;  // after the header unless it starts with "row"
    const char* message;
};

class CatalogueRefusal : public ::testing::TestWithParam<Broken> {};

TEST_P(CatalogueRefusal, NamesWhereTheDataIsBroken) {
    const Broken& c = GetParam();
    // Bodies begin with a row number, so a leading "row" can only be a case's own header.
    const std::string data = c.data.starts_with("row") ? c.data : kRowHead + c.data;
    // The cases about a single line stop at that line, before the absence of rows 1 and 2 could be
    // reported.
    const auto rows = read_catalogue(data, 3);
    ASSERT_FALSE(rows);
    EXPECT_EQ(rows.error().display(), c.message);
}

const std::string kA = line("0", "a");

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueRefusal,
    ::testing::Values(
        Broken{"header", "row\ten\tde\tfr\tes\thu\tsk\tro\n" + kA,
               "line 1: the first line must be the header \"row en de fr es hu sk ro kept\", separated by tabs"},
        Broken{"missing", kA + line("2", "c"), "line 3: row 1 is missing"},
        Broken{"last missing", kA + line("1", "b"), "line 4: row 2 is missing"},
        Broken{"order", kA + line("1", "b") + line("1", "c"), "line 4: row 1 is out of order (row 2 belongs here)"},
        Broken{"past", kA + line("1", "b") + line("2", "c") + line("3", "d"), "line 5: row 3 is past the last row 2"},
        Broken{"number", kA + line("x1", "b"), "line 3: \"x1\" is not a row number"},
        Broken{"blank", kA + "\n" + line("1", "b"), "line 3: the line is empty"},
        Broken{"too few cells", "0\ta\tb\tc\n", "line 2: row 0 needs its seven texts and at most a kept cell"},
        Broken{"too many cells", "0\ta\tb\tc\td\te\tf\tg\tde\tx\n",
               "line 2: row 0 needs its seven texts and at most a kept cell"},
        Broken{"no english", line("0", "", {"x", "x", "x", "x", "x", "x"}), "line 2: row 0, en: the text is empty"},
        Broken{"empty", "0\ta\ta de\ta fr\ta es\t\ta sk\ta ro\n", "line 2: row 0, hu: the text is empty"},
        Broken{"left in english", line("0", "Open", {"", "", "Open"}),
               "line 2: row 0, es: the text is the English one; translate it, or name the language in the kept cell"},
        Broken{"kept but translated", line("0", "Open", {}, "sk"),
               "line 2: row 0, sk: the kept cell names the language, but the text is translated"},
        Broken{"kept english", line("0", "Open", {}, "en"),
               "line 2: row 0: \"en\" in the kept cell is not a translated language's code, or is there twice"},
        Broken{"kept twice", line("0", "Open", {"", "", "Open"}, "es es"),
               "line 2: row 0: \"es\" in the kept cell is not a translated language's code, or is there twice"},
        Broken{"bidi override", line("0", "a", {"", "", "", "", "b\u202Ec"}),
               "line 2: row 0, sk: the text holds a control character"},
        Broken{"utf8", "0\ta\t\xC3(\tc\td\te\tf\tg\n", "line 2: the text is not UTF-8"},
        Broken{"control", line("0", "a", {"", "", "", "b\x07"}), "line 2: row 0, hu: the text holds a control character"},
        Broken{"placeholder renamed", line("0", "{n} of {name}", {"{n} von {nom}"}),
               "line 2: row 0, de: placeholders {nom} {n} where English has {name} {n}"},
        Broken{"placeholder dropped", line("0", "Set {prop} at {at}", {"", "", "", "{prop}"}),
               "line 2: row 0, hu: placeholders {prop} where English has {at} {prop}"},
        Broken{"placeholder added", line("0", "Open", {"", "", "", "", "Otvoriť {app}"}),
               "line 2: row 0, sk: placeholders {app} where English has none"},
        Broken{"foreign quotation mark",
               line("0", "Add \"{text}\"", {"„{text}“", "Ajouter „{text}“", "«{text}»", "„{text}”", "„{text}“", "„{text}”"}),
               "line 2: row 0, fr: „ is not this language's quotation mark"},
        Broken{"plain quotation mark",
               line("0", "Add \"{text}\"", {"„{text}“", "« {text} »", "«{text}»", "„{text}”", "„{text}“", "Adaugă \"{text}\""}),
               "line 2: row 0, ro: plain quotation marks stand only in code"},
        Broken{"french space", line("0", "Close?", {"", "Fermer?"}),
               "line 2: row 0, fr: French sets a space before \"?\""}),
    [](const auto& p) {
        // The spaces are replaced because a parameter name may not hold them; "kept twice" runs as
        // "kept_twice".
        std::string name = p.param.what;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

TEST(TextTable, LetsCodeKeepItsPlainQuotationMarksAndFrenchItsKeyMarks) {
    // The marks in loopOut("cycle") belong to code and may stay plain in a translation. In the
    // French text the colon inside {key:a} needs no space before it, while the one after the mark
    // has its space.
    const std::string data =
        kRowHead + line("0", "Try loopOut(\"cycle\").", {"Probieren Sie loopOut(\"cycle\").", "Essayez loopOut(\"cycle\")."}) +
        line("1", "Press {key:a}: done", {"", "Appuyez sur {key:a} : fini"});
    const auto rows = read_catalogue(data, 2);
    EXPECT_TRUE(rows) << rows.error().display();
}

// Key marks and bracketed names count in the learn guides' rows only: key marks stay as they
// are, and a bracketed name is the language's own text of the control it names.
class GuideMarks : public ::testing::Test {
protected:
    static std::string rows_before_the_guides() {
        // Row 0 supplies the translations of "Layer" that the guide row's [Layer] is checked
        // against. The rows after it bracket "0, 1", which names no control, and pass because they
        // lie before row 470.
        std::string data = kRowHead + line("0", "Layer", {"Ebene", "Calque", "Capa", "Réteg", "Vrstva", "Strat"});
        for (int row = 1; row < 470; ++row) data += line(std::to_string(row), "[0, 1] {key:a}");
        return data;
    }
    static auto with(const std::string& german) {
        return read_catalogue(
            rows_before_the_guides() + line("470", "Press {key:alt-[} in [Layer] or [Start]",
                                            {german, "{key:alt-[} : [Calque], [Démarrer]", "{key:alt-[} [Capa] [Inicio]",
                                             "{key:alt-[} [Réteg] [Indítás]", "{key:alt-[} [Vrstva] [Štart]",
                                             "{key:alt-[} [Strat] [Start]"}),
            471, controls);
    }
    // Stands for the controls whose names come from outside the catalogue, here one control in the
    // language order. "Start" has no catalogue row in this data, so [Start] can be resolved only
    // through this array. Its Romanian name equals the English one, which is why "[Start]" is
    // right in the Romanian cell.
    static constexpr std::array<text_tables::RowTexts, 1> controls = {
        {{"Start", "Los", "Démarrer", "Inicio", "Indítás", "Štart", "Start"}}};
};

TEST_F(GuideMarks, KeepKeyMarksAndNameControlsAsTheLanguageDoes) {
    // The names come before the key mark here, the reverse of the English order, and this must
    // pass.
    const auto kept = with("[Ebene] oder [Los]: {key:alt-[} drücken");
    EXPECT_TRUE(kept) << kept.error().display();

    // Each case breaks one rule. The third and fourth leave one name in English, with the count
    // still right. The last has two brackets as English does, but both read [Ebene], so [Start]
    // has no counterpart: a matching count is not enough.
    const std::array<std::pair<std::string, std::string>, 5> cases = {{
        {"{key:alt-]} in [Ebene] oder [Los]",
         "line 472: row 470, de: key marks {key:alt-]} where English has {key:alt-[}"},
        {"{key:alt-[} in Ebene oder [Los]", "line 472: row 470, de: bracketed names 1 where English has 2"},
        {"{key:alt-[} in [Layer] oder [Los]", "line 472: row 470, de: no bracketed name is this language's name of [Layer]"},
        {"{key:alt-[} in [Ebene] oder [Start]",
         "line 472: row 470, de: no bracketed name is this language's name of [Start]"},
        {"{key:alt-[} in [Ebene] oder [Ebene]",
         "line 472: row 470, de: no bracketed name is this language's name of [Start]"},
    }};
    for (const auto& [german, message] : cases) {
        const auto refused = with(german);
        ASSERT_FALSE(refused) << german;
        EXPECT_EQ(refused.error().display(), message);
    }
}

TEST_F(GuideMarks, NameOnlyControlsThatExist) {
    // "Layers" is neither row 0's "Layer" nor the control "Start", and a near match does not
    // count. The fault lies in the English text, so the message names no language.
    const auto refused = read_catalogue(rows_before_the_guides() + line("470", "Open [Layers]", {"[Ebenen]", "[Calques]",
                                                                                                 "[Capas]", "[Rétegek]",
                                                                                                 "[Vrstvy]", "[Straturi]"}),
                                        471, controls);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().display(), "line 472: row 470: no row or start text reads \"Layers\", which the guide brackets");
}

// The written tables mean the data: quotation marks, backslashes, question marks that
// could start a trigraph and bytes past ASCII are escaped in the literals.
TEST(TableSources, EscapeWhatALiteralCannotHoldAsItIs) {
    const std::vector<text_tables::RowTexts> rows = {{"Why?\?!", "\"a\\b\"", "é", "x", "x", "x", "x"}};
    const std::string source = text_tables::catalogue_source(rows);
    EXPECT_NE(source.find(R"(std::string_view{"Why\?\?!", 6})"), std::string::npos) << source;
    EXPECT_NE(source.find(R"(std::string_view{"\"a\\b\"", 5})"), std::string::npos) << source;
    // "é" is the two bytes C3 A9, in octal 303 and 251. An octal escape ends after three digits,
    // so a digit that follows in the text cannot be drawn into it.
    EXPECT_NE(source.find(R"(std::string_view{"\303\251", 2})"), std::string::npos) << source;

    const std::vector<text_tables::NamedTexts> table = {{"Ends", {"back\\", "x", "x", "x", "x", "x", "x"}}};
    const text_tables::TableNames names{"shell/t.hpp", "shell", "T", "t"};
    // The closing quotation mark after the backslash keeps it from being the last character of the
    // line, where it would join the next line to the comment.
    EXPECT_NE(text_tables::table_header(table, names).find("    Ends,  // \"back\\\"\n"), std::string::npos)
        << "a comment ending in a backslash would run on into the next line";
}

TEST(ShellTable, ReadsNamedTextsAndTheirPluralForms) {
    // Home is entry 0 and the three forms follow in the order One, Few, Other. Few and Other read
    // alike in German, French, Spanish and Hungarian, which have no few form, and differ in Slovak
    // and Romanian.
    const std::string data = kNameHead + line("Home", "Home") + line("StepsOne", "{n} step", {"{n} Schritt"}) +
                             line("StepsFew", "{n} steps", {"{n} Schritte", "{n} étapes", "{n} pasos", "{n} lépés",
                                                            "{n} kroky", "{n} pași"}) +
                             line("StepsOther", "{n} steps", {"{n} Schritte", "{n} étapes", "{n} pasos", "{n} lépés",
                                                              "{n} krokov", "{n} de pași"});
    const auto table = read_shell_table(data);
    ASSERT_TRUE(table) << table.error().display();
    ASSERT_EQ(table->size(), 4u);
    EXPECT_EQ((*table)[1].name, "StepsOne");
    // Index 5 is Slovak, whose Other form "krokov" must not be mixed up with the Few form "kroky".
    EXPECT_EQ((*table)[3].texts[5], "{n} krokov");
}

TEST(ShellTable, RefusesBadNamesAndBrokenPluralForms) {
    // Only the German text departs from the defaults. Placed before a StepsOther made of defaults,
    // it reads "{n} Schritte" against "{n} steps de", while the other languages agree, so German
    // is the one named.
    const std::string few = line("StepsFew", "{n} steps", {"{n} Schritte"});
    const std::array<std::pair<std::string, std::string>, 6> cases = {{
        {line("home", "Home"), "line 2: \"home\" is not a name (letters and digits, a capital first)"},
        {line("Home", "Home") + line("Home", "Start"), "line 3: Home is named twice"},
        {line("StepsOne", "{n} step") + line("StepsOther", "{n} steps"),
         "line 2: StepsOne is a plural form out of its order One, Few, Other"},
        {line("StepsFew", "{n} steps"), "line 2: StepsFew is a plural form out of its order One, Few, Other"},
        {line("StepsOne", "{n} step") + few + line("StepsOther", "{n} steps"),
         "line 3: StepsFew, de: the language has no few form, so it must read as the Other form"},
        {line("Open", "Open") + line("StepsOther", "{n} steps"),
         "line 3: StepsOther is a plural form out of its order One, Few, Other"},
    }};
    for (const auto& [body, message] : cases) {
        const auto refused = read_shell_table(kNameHead + body);
        ASSERT_FALSE(refused) << body;
        EXPECT_EQ(refused.error().display(), message);
    }
}

}  // namespace
