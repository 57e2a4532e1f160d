// What the platform's input method reads of the focused element's text input: positions
// in UTF-16 units from the element's byte offsets, the text around the caret, bounded for
// a long text, without the text being composed, and the selection with the caret on either
// end; what it changes in the text around the caret; when it is told to read again.

#include <algorithm>
#include <memory>
#include <string>

#include "gui/element/media.hpp"
#include "gui_fixture.hpp"

namespace {

using namespace gui;
using gui::testing::GuiTest;
namespace drive = gui::testing;

// A text with a caret, an anchor and a composition, as an element keeps them; edits change
// nothing.
class FixedText final : public InputHandler {
public:
    FixedText(std::string text, std::size_t caret, std::size_t anchor, std::optional<TextRange> marked = {})
        : text_(std::move(text)), caret_(caret), anchor_(anchor), marked_(marked) {}

    TextRange selected_range() override {
        return {std::min(caret_, anchor_), std::max(caret_, anchor_), caret_ < anchor_};
    }
    std::optional<TextRange> marked_range() override { return marked_; }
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
    std::optional<TextRange> marked_;
};

// A text that edits as a text input does: an edit replaces the range, else the composition,
// else the selection, and leaves the caret after what it put.
class EditedText final : public InputHandler {
public:
    EditedText(std::string initial, std::size_t at) : text(std::move(initial)), caret(at), anchor(at) {}

    TextRange selected_range() override { return {std::min(caret, anchor), std::max(caret, anchor), caret < anchor}; }
    std::optional<TextRange> marked_range() override { return marked; }
    std::string text_for_range(TextRange r) override {
        const std::size_t a = std::min(r.start, text.size()), b = std::clamp(r.end, a, text.size());
        return text.substr(a, b - a);
    }
    void replace_text(std::optional<TextRange> range, const std::string& put) override {
        const TextRange r = replace(range, put);
        caret = anchor = r.start + put.size();
        marked.reset();
    }
    void replace_and_mark_text(std::optional<TextRange> range, const std::string& put,
                               std::optional<TextRange> selection) override {
        const TextRange r = replace(range, put);
        marked = TextRange{r.start, r.start + put.size()};
        caret = anchor = r.start + (selection ? std::min(selection->end, put.size()) : put.size());
    }
    void unmark_text() override { marked.reset(); }
    std::optional<Bounds> bounds_for_range(TextRange) override { return std::nullopt; }

    std::string text;
    std::size_t caret, anchor;
    std::optional<TextRange> marked;

private:
    TextRange replace(std::optional<TextRange> range, const std::string& put) {
        const TextRange r = range ? *range : marked ? *marked : selected_range();
        const std::size_t a = std::min(r.start, text.size()), b = std::clamp(r.end, a, text.size());
        text.replace(a, b - a, put);
        return {a, b};
    }
};

// "a", U+1F600 (four bytes, two UTF-16 units), "b".
const std::string kSmiley =
    "a\xF0\x9F\x98\x80"
    "b";
const std::string kE = "\xC3\xA9";  // é, two bytes
const std::string kKa = "\xE3\x81\x8B";  // か, three bytes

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

TEST_F(InputMethodTest, TheTextBeingComposedIsNotReadAsTyped) {
    // "a", the composition U+1F600, "b"; the caret inside the composition.
    input = std::make_shared<FixedText>(kSmiley, 3, 1, TextRange{1, 5});
    const drive::ImeAnswers expected{true, 1, 1, 1, "ab", "", std::nullopt, false};
    EXPECT_EQ(drive::ime_query(open_input()), expected);
}

TEST_F(InputMethodTest, ACommitReplacesTheTextAroundTheCaretItNames) {
    // "x", U+1F600 (two UTF-16 units), "yz".
    const std::string text = "x\xF0\x9F\x98\x80yz";
    struct Case {
        const char* name;
        std::size_t caret;
        bool composing;  // a composition at the caret
        std::string commit;
        int from, length;  // UTF-16 units from the caret
        std::string result;
        std::size_t caret_after;
    };
    for (const Case& c : {
             Case{"a replacement before the caret", 7, false, "Q", -4, 2, "xQyz", 2},
             Case{"a deletion before the caret", 7, false, "", -2, 2, "x\xF0\x9F\x98\x80", 5},
             Case{"a deletion after the caret", 1, false, "", 0, 2, "xyz", 1},
             Case{"a replacement with a composition", 7, true, "Q", -2, 2, "x\xF0\x9F\x98\x80Q", 6},
             Case{"units beyond the text's ends", 5, false, "Q", -99, 200, "Q", 1},
             Case{"no replacement, over a composition", 7, true, "Q", 0, 0, "x\xF0\x9F\x98\x80yzQ", 8},
         }) {
        const auto edited = std::make_shared<EditedText>(text, c.caret);
        if (c.composing) edited->replace_and_mark_text(std::nullopt, kKa, std::nullopt);
        input = edited;
        Window& w = open_input();
        drive::ime_commit(w, c.commit, c.from, c.length);
        EXPECT_EQ(edited->text, c.result) << c.name;
        EXPECT_EQ(edited->caret, c.caret_after) << c.name;
        EXPECT_EQ(edited->marked, std::nullopt) << c.name;
    }
}

TEST_F(InputMethodTest, TheInputMethodIsToldWhenTheTextOrTheCaretChanges) {
    const auto edited = std::make_shared<EditedText>("", 0);
    input = edited;
    Window& w = open_input();
    const std::size_t focused = w.input_reports();
    EXPECT_GE(focused, 1u);
    const auto reports_after = [&](auto step) {
        const std::size_t before = w.input_reports();
        step();
        w.refresh();
        frame(w);
        return w.input_reports() - before;
    };
    EXPECT_EQ(reports_after([&] { drive::type(w, "a"); }), 1u);
    EXPECT_EQ(reports_after([&] { drive::type(w, "b"); }), 1u);
    EXPECT_EQ(reports_after([] {}), 0u);
    EXPECT_EQ(reports_after([&] { edited->caret = edited->anchor = 1; }), 1u);
    EXPECT_EQ(reports_after([&] { edited->anchor = 0; }), 1u);  // a selection
    EXPECT_EQ(reports_after([&] { drive::ime_preedit(w, kKa, 1); }), 1u);  // over the selected "a"
    EXPECT_EQ(reports_after([&] { drive::ime_commit(w, kKa); }), 1u);  // the same length, not composed
    EXPECT_EQ(edited->text, kKa + "b");
    // A correction of the same length, caret and selection still changes the text.
    EXPECT_EQ(reports_after([&] { edited->caret = edited->anchor = edited->text.size(); }), 1u);
    EXPECT_EQ(reports_after([&] { drive::ime_commit(w, "c", -1, 1); }), 1u);
    EXPECT_EQ(edited->text, kKa + "c");
    EXPECT_EQ(reports_after([&] { w.blur(); }), 1u);
}

TEST_F(InputMethodTest, KeysThatNoOneTakesTypeUnlessACommandModifierIsHeld) {
    struct Case {
        const char* name;
        Modifiers modifiers;
        std::string typed;
    };
    for (const Case& c : {
             Case{"plain", {}, "v"},
             Case{"shift", {.shift = true}, "v"},
             Case{"control", {.control = true}, ""},
             Case{"alt", {.alt = true}, ""},
             Case{"the platform key", {.platform = true}, ""},
         }) {
        const auto edited = std::make_shared<EditedText>("", 0);
        input = edited;
        drive::key(open_input(), "v", c.modifiers, "v");
        EXPECT_EQ(edited->text, c.typed) << c.name;
    }
}

}  // namespace
