// Lookups in the language in force, rows that share a wording, and a filled row whose
// placeholders move between languages.

#include <gtest/gtest.h>

#include <string>

#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "platform/ui_language.hpp"

namespace {

using model::ui_strings;
using model::UiRow;

// The stored language outlives a single test, so TearDown puts 0 (English) back. Without it, a
// test that stores 4 would leave later lookups without an argument answering in Hungarian.
class UiStringsTest : public ::testing::Test {
protected:
    void TearDown() override { platform::set_current_ui_language(0); }
};

TEST_F(UiStringsTest, LooksUpEnglishUntilALanguageIsStored) {
    EXPECT_EQ(ui_strings().text(UiRow::Composition1), "Composition 1");
    platform::set_current_ui_language(4);
    EXPECT_EQ(ui_strings().text(UiRow::Composition1), "1. kompozíció");
}

// The two rows must stay separate although English words them alike: merged, they would force one
// German word on both meanings.
TEST_F(UiStringsTest, RowsOfOneWordingDifferInGerman) {
    EXPECT_EQ(ui_strings(0).text(UiRow::LightLayer), "Light");
    EXPECT_EQ(ui_strings(0).text(UiRow::LightWeight), "Light");
    EXPECT_EQ(ui_strings(1).text(UiRow::LightLayer), "Licht");
    EXPECT_EQ(ui_strings(1).text(UiRow::LightWeight), "Leicht");
}

TEST_F(UiStringsTest, ALanguageByteAboveSixWrapsAround) {
    EXPECT_EQ(ui_strings(9).text(1115), "Noir");  // 9 mod 7 is French
    EXPECT_EQ(ui_strings(255).text(1115), "Negra");  // 255 mod 7 is Spanish
}

// Rows count from 0, so kUiRowCount itself is the first number without a text.
TEST_F(UiStringsTest, ARowPastTheLastIsEmpty) { EXPECT_EQ(ui_strings(0).text(model::kUiRowCount), ""); }

TEST_F(UiStringsTest, RowTwelveFillsTheSameThreePairsInEveryLanguage) {
    // Entries stand in language order, 0 to 6, because the loop below uses the language number as
    // the index; a new language needs its own entry here.
    const char* const filled[] = {
        "Set Opacity of Logo at 1.5 s",         "Opacity von Logo bei 1.5 s setzen",
        "Régler Opacity de Logo à 1.5 s",       "Fijar Opacity de Logo en 1.5 s",
        "Logo Opacity beállítása 1.5 s-nál",    "Nastaviť Opacity vrstvy Logo v čase 1.5 s",
        "Setează Opacity pentru Logo la 1.5 s",
    };
    for (std::uint8_t language = 0; language < platform::kUiLanguageCount; ++language) {
        // Pairs are matched by name, not position: Hungarian puts the name before the property.
        // The unit belongs to the row, so the value is a bare 1.5.
        const std::string text = platform::fill_placeholders(ui_strings(language).text(UiRow::SetPropertyAt),
                                                             {{"prop", "Opacity"}, {"name", "Logo"}, {"at", "1.5"}});
        // The cast prints a number; a std::uint8_t would be streamed as a character.
        EXPECT_EQ(text, filled[language]) << "language " << int(language);
    }
}

TEST_F(UiStringsTest, TextsKeepQuotesBracketsAndNonAsciiCharacters) {
    EXPECT_EQ(ui_strings(0).text(11), "Add the text \"{text}\"");
    EXPECT_EQ(ui_strings(0).text(571),
              "Press {key:[} or {key:]} to move the whole layer so that it starts or ends at "
              "the playhead.");
    EXPECT_EQ(ui_strings(3).text(UiRow::SaveBeforeClosing), "¿Guardar los cambios de {name} antes de cerrar?");
}

}  // namespace
