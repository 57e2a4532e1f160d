// The shell's text tables: looked up in the language in force, taken modulo the number of
// languages, with the texts that are given word for word standing as given.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui_language.hpp"
#include "shell/ai_connect_text.hpp"
#include "shell/core_text.hpp"
#include "shell/models_text.hpp"
#include "shell/start_text.hpp"

namespace {

// The language in force is shared by the whole process, so each test puts language 0 back for
// whichever test runs next.
class ShellTextsTest : public ::testing::Test {
protected:
    void TearDown() override { platform::set_current_ui_language(0); }

    // The text `lookup` gives with `language` in force.
    template <typename Lookup>
    static std::string_view in(std::uint8_t language, Lookup lookup) {
        // The language stays set after the return; a later direct lookup still sees it until
        // another call changes it.
        platform::set_current_ui_language(language);
        return lookup();
    }
};

TEST_F(ShellTextsTest, GivenTextsStandAsGiven) {
    using shell::AiConnectText;
    using shell::CoreText;
    using shell::StartText;
    // The lookup is a plain function pointer, which lets lambdas without captures bring the
    // differently typed tables into one list.
    struct Given {
        std::uint8_t language;
        std::string_view (*lookup)();
        std::string_view text;
    };
    // Placeholders such as {language}, {version} and {client} are expected unfilled, because the
    // lookup hands out the raw pattern. A translation that drops or renames one fails here.
    const Given cases[] = {
        {1, [] { return shell::core_text(CoreText::Window); }, "Fenster"},
        {1, [] { return shell::core_text(CoreText::File); }, "Ablage"},
        {1, [] { return shell::core_text(CoreText::View); }, "Darstellung"},
        {1, [] { return shell::core_text(CoreText::SameAsSystem); }, "Wie System ({language})"},
        {3, [] { return shell::core_text(CoreText::Version); }, "Versión {version}"},
        {4, [] { return shell::core_text(CoreText::Version); }, "Verzió: {version}"},
        {6, [] { return shell::core_text(CoreText::Version); }, "Versiunea {version}"},
        {1, [] { return shell::start_text(StartText::Home); }, "Start"},
        {1, [] { return shell::start_text(StartText::Open); }, "Öffnen"},
        {1, [] { return shell::ai_connect_text(AiConnectText::ApprovalTitle); }, "{client} möchte Folgendes tun"},
        {1, [] { return shell::ai_connect_text(AiConnectText::DontAllow); }, "Nicht erlauben"},
        {1, [] { return shell::ai_connect_text(AiConnectText::AllowSession); }, "Für diese Sitzung erlauben"},
        {1, [] { return shell::ai_connect_text(AiConnectText::AllowOnce); }, "Einmal erlauben"},
        {5, [] { return shell::ai_connect_text(AiConnectText::Title); }, "AI Connect"},
        {2, [] { return shell::ai_connect_text(AiConnectText::Codex); }, "Codex"},
    };
    // `int{...}` makes the language print as a number; a `std::uint8_t` would be streamed as a
    // character.
    for (const Given& c : cases) EXPECT_EQ(in(c.language, c.lookup), c.text) << int{c.language} << " " << c.text;
}

TEST_F(ShellTextsTest, LooksUpTheLanguageInForceModuloSeven) {
    // Kept as a callable, not as a text, so that each use looks the entry up again in the language
    // then in force.
    const auto home = [] { return shell::start_text(shell::StartText::Home); };
    EXPECT_EQ(in(0, home), "Home");
    // Language 2 has to differ from language 0 here, or a match with it below could not be told
    // from a fall back to the first language.
    EXPECT_NE(in(2, home), "Home");
    platform::detail::ui_language_cell.store(9);  // past the last language: record 9 mod 7
    EXPECT_EQ(shell::start_text(shell::StartText::Home), in(2, home));
    const auto dont_allow = [] { return shell::ai_connect_text(shell::AiConnectText::DontAllow); };
    // The escapes are the typographic apostrophe and the one-character ellipsis; a plain ' or
    // three dots would not match.
    EXPECT_EQ(in(0, dont_allow), "Don\u2019t Allow");
    EXPECT_EQ(in(0, [] { return shell::ai_connect_text(shell::AiConnectText::Settings); }), "AI Connect Settings\u2026");
    EXPECT_EQ(in(0, [] { return shell::models_text(shell::ModelsText::Title); }), "On-device models");
}

// This platform shows the folder text; the Explorer text is kept in every language and
// names the Explorer, not the folder.
TEST_F(ShellTextsTest, TheRevealTextsNameWhatTheyOpen) {
    using shell::StartText;
    EXPECT_EQ(in(0, [] { return shell::start_text(StartText::ShowInFolder); }), "Show in Folder");
    // Runs up to `kUiLanguageCount`, so an added language is checked without a change here.
    for (std::uint8_t language = 0; language < platform::kUiLanguageCount; ++language) {
        const std::string_view folder = in(language, [] { return shell::start_text(StartText::ShowInFolder); });
        const std::string_view explorer = in(language, [] { return shell::start_text(StartText::ShowInExplorer); });
        // Checked apart from the comparison below, since an empty text would also differ from the
        // folder text and pass there.
        EXPECT_FALSE(explorer.empty()) << int{language};
        EXPECT_NE(explorer, folder) << int{language};
    }
}

// Dates pick their month out of the list by position.
TEST_F(ShellTextsTest, EveryLanguageNamesTwelveMonths) {
    for (std::uint8_t language = 0; language < platform::kUiLanguageCount; ++language) {
        std::string_view names = in(language, [] { return shell::core_text(shell::CoreText::MonthNames); });
        // Starts at 1 because commas stand between names: "a,b,c" has two commas and three names.
        // Twelve months therefore need eleven commas.
        int count = 1;
        for (std::size_t comma = names.find(','); comma != std::string_view::npos; comma = names.find(',')) {
            // A comma at position 0 means an empty name, from a comma at the start of the list or
            // two in a row.
            EXPECT_NE(comma, 0u) << int{language} << " month " << count;
            // Drops the name and its comma, so the next search starts at the following name. After
            // the last comma, `names` holds just the final name.
            names.remove_prefix(comma + 1);
            ++count;
        }
        // Empty when the list ends in a comma, which the count alone would take for one more
        // month.
        EXPECT_FALSE(names.empty()) << int{language};
        EXPECT_EQ(count, 12) << int{language};
    }
}

// Other parts of the program count some texts by their place in the table.
TEST(ShellTexts, StandAtTheirPlacesInTheTables) {
    // The entry's actual position, the position it must have, and a label for the failure message,
    // as the numbers alone don't say which entry moved.
    struct Place {
        std::size_t at;
        std::size_t expected;
        const char* what;
    };
    // An entry inserted earlier in a table moves those after it: one new text ahead of
    // `ShowInFolder` would make it 23 instead of 22 and fail here. The numbers may change only
    // together with the code that counts on them.
    const Place places[] = {
        {static_cast<std::size_t>(shell::StartText::ShowInFolder), 22, "start ShowInFolder"},
        {static_cast<std::size_t>(shell::StartText::ShowInExplorer), 23, "start ShowInExplorer"},
        {static_cast<std::size_t>(shell::StartText::MinutesReadOne), 51, "start MinutesReadOne"},
        {static_cast<std::size_t>(shell::StartText::Simple), 66, "start Simple"},
        {static_cast<std::size_t>(shell::StartText::FindAnythingNote), 85, "start FindAnythingNote"},
        {static_cast<std::size_t>(shell::AiConnectText::ClaudeDesktop), 27, "AI Connect ClaudeDesktop"},
        {static_cast<std::size_t>(shell::AiConnectText::DontAllow), 43, "AI Connect DontAllow"},
        {static_cast<std::size_t>(shell::ModelsText::AskAssistant), 13, "models AskAssistant"},
        {static_cast<std::size_t>(shell::ModelsText::Acknowledgements), 49, "models Acknowledgements"},
    };
    // Expects rather than asserts, so one run lists each pinned entry that has moved.
    for (const Place& p : places) EXPECT_EQ(p.at, p.expected) << p.what;
}

}  // namespace
