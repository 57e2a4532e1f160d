// What the platform's input method reads of the focused element's text input: positions
// in UTF-16 units from the element's byte offsets, the text around the caret, bounded for
// a long text, and the selection with the caret on either end.

#include <algorithm>
#include <memory>
#include <string>

#include "gui/element/media.hpp"
#include "gui_fixture.hpp"

namespace {

using namespace gui;
using gui::testing::GuiTest;
namespace drive = gui::testing;

// A text with a caret and an anchor, as an element keeps them; edits change nothing.
class FixedText final : public InputHandler {
public:
    FixedText(std::string text, std::size_t caret, std::size_t anchor)
        : text_(std::move(text)), caret_(caret), anchor_(anchor) {}

    TextRange selected_range() override {
        return {std::min(caret_, anchor_), std::max(caret_, anchor_), caret_ < anchor_};
    }
    std::optional<TextRange> marked_range() override { return std::nullopt; }
    std::string text_for_range(TextRange r) override {
        const std::size_t a = std::min(r.start, text_.size()), b = std::clamp(r.end, a, text_.size());
        return text_.substr(a, b - a);
    }
    void replace_text(std::optional<TextRange>, const std::string&) override {}
    void replace_and_mark_text(std::optional<TextRange>, const std::string&, std::optional<TextRange>) override {}
    void unmark_text() override {}
    std::optional<Bounds> bounds_for_range(TextRange) override { return std::nullopt; }

private:
    std::string text_;
    std::size_t caret_, anchor_;
};

// "a", U+1F600 (four bytes, two UTF-16 units), "b".
const std::string kSmiley =
    "a\xF0\x9F\x98\x80"
    "b";
const std::string kE = "\xC3\xA9";  // é, two bytes

std::string repeated(const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

class InputMethodTest : public GuiTest {
protected:
    // A focused element that registers `input` as its text input while it paints.
    Window& open_input() {
        Window& w = open([this](Window&, Context<gui::testing::Sketch>&) -> AnyElement {
            return div().size_full().track_focus(focus).child(canvas({}, [this](Bounds, Window& win, App&) {
                                                                  if (input) win.handle_input(focus, input);
                                                              }).size_full());
        });
        w.focus(focus);
        w.refresh();
        frame(w);
        return w;
    }

    FocusHandle focus = app.focus_handle();
    std::shared_ptr<InputHandler> input;
};

TEST_F(InputMethodTest, PositionsAndTextsAreReadInUtf16) {
    struct Case {
        const char* name;
        std::size_t caret, anchor;
        int cursor, anchor16;
        std::string selection;
    };
    for (const Case& c : {
             Case{"caret after the smiley", 5, 0, 3, 0, "a\xF0\x9F\x98\x80"},
             Case{"caret before the anchor", 1, 6, 1, 4,
                  "\xF0\x9F\x98\x80"
                  "b"},
             Case{"no selection", 6, 6, 4, 4, ""},
         }) {
        input = std::make_shared<FixedText>(kSmiley, c.caret, c.anchor);
        Window& w = open_input();
        const drive::ImeAnswers expected{true,    c.cursor,    c.anchor16,   c.cursor,
                                         kSmiley, c.selection, std::nullopt, false};
        EXPECT_EQ(drive::ime_query(w), expected) << c.name;
    }
}

TEST_F(InputMethodTest, WithoutATextInputOnlyTheAnswerThatThereIsNoneIsGiven) {
    Window& w = open_input();
    drive::ImeAnswers none;
    none.enabled = false;
    EXPECT_EQ(drive::ime_query(w), none);
}

TEST_F(InputMethodTest, TheTextAroundTheCaretIsBoundedToWholeCharacters) {
    // A kilobyte either side of the caret (between "b" and "c") cuts an é on each side.
    const std::string before = "a" + repeated(kE, 1000) + "\xF0\x9F\x98\x80" + "b";
    input = std::make_shared<FixedText>(before + "c" + repeated(kE, 1000), before.size(), 0);
    const drive::ImeAnswers answers = drive::ime_query(open_input());
    EXPECT_EQ(answers.surrounding, repeated(kE, 510) + "\xF0\x9F\x98\x80" + "bc" + repeated(kE, 512));
    EXPECT_EQ(answers.cursor, 510 + 2 + 1);
    EXPECT_EQ(answers.anchor, 0);  // the anchor is beyond the text given
    EXPECT_EQ(answers.absolute_cursor, 1 + 1000 + 2 + 1);
    EXPECT_EQ(answers.selection, before);
}

}  // namespace
