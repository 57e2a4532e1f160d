/*
 * Checks parse_inline_markup from three sides: marks that are read, marks that stay plain text,
 * and which closer ends a mark. The expected keystrokes are built with the same glyph function
 * that the parser calls, so the tests fix the spaces and runs around the glyphs but not the glyphs
 * themselves. The display name likewise comes from the test app.
 */
#include "shell/learn/inline_markup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_app.hpp"
#include "ui/kbd.hpp"

namespace shell::learn {
namespace {

constexpr std::string_view kNarrow = "\u202F";

std::string keystroke(std::string_view binding) {
    return std::string(kNarrow) + ui::components::kbd::keystroke_glyphs(binding) + std::string(kNarrow);
}

// An input, the text it should show and the byte ranges expected in that text.
struct Case {
    std::string input;
    std::string text;
    std::vector<MarkupRun> runs;
};

TEST(InlineMarkupTest, NamesKeystrokesAndTheAppName) {
    const std::string app_name(shell::testing::test_app().display_name);
    // The length of the glyphs is not assumed, so run ends and the offsets after a keystroke are
    // worked out from size().
    const std::string save_key = keystroke("secondary-s");
    const std::string export_key = keystroke("secondary-shift-e");
    const std::string bracket_key = keystroke("alt-[");
    // In the first case "Text" runs from 33 to 37 of the shown text: the "[" stood at 33 of the
    // input and leaves no trace in the output.
    const Case cases[] = {
        {"Select a text layer and open the [Text] tab.",
         "Select a text layer and open the Text tab.",
         {{33, 37, RunKind::Name}}},
        {"Click [Export] at the top right, or press {key:secondary-shift-e}.",
         "Click Export at the top right, or press " + export_key + ".",
         {{6, 12, RunKind::Name}, {40, 40 + export_key.size(), RunKind::Keystroke}}},
        {"Save with {key:secondary-s}. While you work, {app} keeps a recovery copy.",
         "Save with " + save_key + ". While you work, " + app_name + " keeps a recovery copy.",
         {{10, 10 + save_key.size(), RunKind::Keystroke}}},
        // Nothing is read inside brackets.
        {"[{app} {key:a}]", "{app} {key:a}", {{0, 13, RunKind::Name}}},
        // A bracket inside a keystroke belongs to the keystroke.
        {"{key:alt-[} in [Layer]",
         bracket_key + " in Layer",
         {{0, bracket_key.size(), RunKind::Keystroke},
          {bracket_key.size() + 4, bracket_key.size() + 9, RunKind::Name}}},
        {"An [] here", "An  here", {{3, 3, RunKind::Name}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const MarkupText parsed = parse_inline_markup(c.input);
        EXPECT_EQ(parsed.text, c.text);
        EXPECT_EQ(parsed.runs, c.runs);
    }
}

TEST(InlineMarkupTest, UnclosedOrStrayMarksArePlainText) {
    // The parser asks app() for the display name on every call, even when the text has no app
    // mark.
    shell::testing::test_app();
    const std::string plain[] = {
        "Open [Layer and go",
        "Press {key:space to play",
        "A ] and a } close nothing",
        "{app without a close, {ap}, {APP}",
        "Größe [",
        std::string("bad \xFF\xFE bytes {"),
    };
    // Each string is both input and expected output; the last shows that bytes which are not valid
    // UTF-8 pass through unchanged.
    for (const std::string& text : plain) {
        SCOPED_TRACE(text);
        const MarkupText parsed = parse_inline_markup(text);
        EXPECT_EQ(parsed.text, text);
        EXPECT_TRUE(parsed.runs.empty());
    }
}

TEST(InlineMarkupTest, MarksCloseAtTheFirstLaterCloser) {
    const std::string app_name(shell::testing::test_app().display_name);
    const MarkupText parsed = parse_inline_markup("a [ b {app} [c]");
    // The first "[" finds the "]" at the end, so everything up to it is one name.
    EXPECT_EQ(parsed.text, "a  b {app} [c");
    // The name starts at 2, where the "[" stood, and its 11 bytes, inner "[" and app mark
    // included, end at 13.
    EXPECT_EQ(parsed.runs, (std::vector<MarkupRun>{{2, 13, RunKind::Name}}));

    // A keystroke also ends at the first "}", so "a {app" is handed on whole and the app mark in
    // it is not read.
    const MarkupText key_first = parse_inline_markup("{key:a {app}");
    EXPECT_EQ(key_first.text,
              std::string(kNarrow) + ui::components::kbd::keystroke_glyphs("a {app") + std::string(kNarrow));
}

}  // namespace
}  // namespace shell::learn
