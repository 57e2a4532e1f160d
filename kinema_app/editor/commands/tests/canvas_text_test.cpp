// Typing into a text layer on the canvas: the text at the playhead, the "Type" steps, the
// caret and the editing keys.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "captured_log.hpp"
#include "document/templates/template_origin.hpp"
#include "editor/commands/canvas_text.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/text_edit_keys.hpp"
#include "model/text.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::layer_of;
using testing::project_with;
using testing::solid_layer;

// Drives text editing on the canvas through set_text_at_playhead, the key handlers and
// typed_characters, and checks text, keys, caret and undo steps. The open edit lives in
// editor.text_edit as a view, a layer, and a caret and anchor counted in bytes of UTF-8, with the
// selection between them. Writing replaces the given range, moves the caret and returns the byte
// range written, or nothing when the edit is not made. Bursts of typing merge into one step by the
// history's last gesture and the host's clock, so the tests clear the one and move the other by
// hand.
model::Layer text_layer(std::uint64_t id, std::string text, std::vector<model::TextKey> keys = {}) {
    model::TextLayer content;
    content.text = std::move(text);
    content.keys = std::move(keys);
    return layer_of(id, std::move(content));
}

struct CanvasTextTest : EditorFixture {
    // A text edit on `layer` of the composition in view.
    TextEdit edit_of(std::uint64_t layer, std::size_t caret, std::size_t anchor) {
        return TextEdit{*current_view(editor), layer, caret, anchor, {}};
    }
    // Opens a text edit on `layer` with the whole text selected, as the canvas does.
    void begin(std::uint64_t layer) {
        editor.text_edit = edit_of(layer, text_at_playhead(editor, layer).value_or("").size(), 0);
        // Without this, typing right after an earlier edit could merge into its step.
        session().history.last_gesture.reset();
    }
    std::optional<TextRange> type(std::string_view text) {
        const TextEdit& e = *editor.text_edit;
        return set_text_at_playhead(editor, host, e.caret, e.anchor, text);
    }
    const model::TextLayer& text_of(std::uint64_t id) { return std::get<model::TextLayer>(layer(id).content); }
    std::pair<std::size_t, std::size_t> caret() { return {editor.text_edit->caret, editor.text_edit->anchor}; }
};

TEST_F(CanvasTextTest, TheTextAtThePlayheadIsTheLatestKeyAtOrBeforeIt) {
    model::Layer keyed = text_layer(1, "static", {{0, "zero"}, {2, "two"}, {2, "two again"}});
    keyed.start = 1;
    open(project_with({keyed, text_layer(2, "plain"), solid_layer(3)}));
    struct Case {
        double playhead;
        std::optional<std::string> text;
    };
    // With the layer starting at 1, its keys lie at composition times 1, 3 and 3. Before the first
    // key the static text shows, and of two keys at one time the later in the list wins.
    for (const Case& c : {Case{0.5, "static"}, Case{1, "zero"}, Case{2.999, "zero"}, Case{3, "two again"}}) {
        session().playhead = c.playhead;
        EXPECT_EQ(text_at_playhead(editor, 1), c.text) << c.playhead;
    }
    EXPECT_EQ(text_at_playhead(editor, 2), "plain");
    EXPECT_EQ(text_at_playhead(editor, 3), std::nullopt);
    EXPECT_EQ(text_at_playhead(editor, 9), std::nullopt);
}

TEST_F(CanvasTextTest, TypingReplacesTheSelectionAsOneTypeStepPerBurst) {
    open(project_with({text_layer(1, "Hello")}));
    session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
    begin(1);
    EXPECT_EQ(type("A"), (TextRange{0, 1}));
    EXPECT_EQ(text_of(1).text, "A");
    EXPECT_EQ(caret(), (std::pair<std::size_t, std::size_t>{1, 1}));
    EXPECT_EQ(last_label(), "Type");
    ASSERT_FALSE(host.tour_steps().empty());
    // A successful write reports the tour step; the refused edit further down must report none.
    EXPECT_EQ(host.tour_steps().back().second, "text");
    for (const char* more : {"x", "y"}) {
        // The pause is measured from the last typing, not the first: y comes 1000 ms after A but
        // 500 ms after x and still joins the step. A full second after y, z starts a new one.
        host.documents.clock += std::chrono::milliseconds(500);
        type(more);
    }
    EXPECT_EQ(steps(), 1u);
    host.documents.clock += std::chrono::seconds(1);
    type("z");
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(text_of(1).text, "Axyz");
}

TEST_F(CanvasTextTest, TypingOnAKeyChangesItAndBetweenKeysAddsOne) {
    open(project_with({text_layer(1, "static", {{0, "zero"}, {2, "two"}})}));
    // A playhead this little past the key counts as on it: the key at 2 changes its text and keeps
    // its time.
    session().playhead = 2 + 5e-7;
    begin(1);
    type("2");
    EXPECT_EQ(text_of(1).keys, (std::vector<model::TextKey>{{0, "zero"}, {2, "2"}}));
    end_text_edit(editor, host);
    session().playhead = 1;
    begin(1);
    set_text_at_playhead(editor, host, 4, 4, "!");
    // Between keys the text showing there, zero, is edited and becomes a key of its own at 1; the
    // neighbours and the static text stay.
    EXPECT_EQ(text_of(1).keys, (std::vector<model::TextKey>{{0, "zero"}, {1, "zero!"}, {2, "2"}}));
    EXPECT_EQ(text_of(1).text, "static");
}

TEST_F(CanvasTextTest, RangeEndsAreOrderedLimitedAndMovedToCharacterStarts) {
    open(project_with({text_layer(1, "a\xC3\xA9"
                                     "b")}));  // a, é (two bytes), b
    begin(1);
    // The ends 40 and 2 are put in order and 40 is cut to the length of 4. Byte 2 lies inside é,
    // which starts at 1, so bytes 1 to 4 are replaced and the result covers 1 to 2.
    EXPECT_EQ(set_text_at_playhead(editor, host, 40, 2, "X"), (TextRange{1, 2}));
    EXPECT_EQ(text_of(1).text, "aX");
}

TEST_F(CanvasTextTest, EditsThatDoNothing) {
    open(project_with({text_layer(1, "static", {{0, "zero"}}), solid_layer(2)}));
    session().playhead = 1;
    EXPECT_EQ(set_text_at_playhead(editor, host, 0, 0, "a"), std::nullopt);  // no edit open
    begin(1);
    EXPECT_EQ(set_text_at_playhead(editor, host, 2, 2, ""), std::nullopt);  // would only add a key
    EXPECT_EQ(set_text_at_playhead(editor, host, 4, 4, "\xC3"), std::nullopt);  // not UTF-8
    EXPECT_EQ(set_text_at_playhead(editor, host, 4, 4, "\xED\xA0\x80"), std::nullopt);  // a lone surrogate
    // "zero" and the added characters: one past the longest text, then the longest.
    EXPECT_EQ(set_text_at_playhead(editor, host, 4, 4, std::string(19997, 'x')), std::nullopt);
    // Four bytes of zero plus 19996 make exactly 20000, which is still accepted; one more was
    // refused above.
    EXPECT_EQ(set_text_at_playhead(editor, host, 4, 4, std::string(19996, 'x')), (TextRange{4, 20000}));
    EXPECT_EQ(steps(), 1u);
    editor.text_edit->layer = 2;
    EXPECT_EQ(set_text_at_playhead(editor, host, 0, 0, "a"), std::nullopt);
    EXPECT_EQ(steps(), 1u);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(CanvasTextTest, ARefusedEditIsToastedUnloggedAndKeepsTheCaretInTheText) {
    model::Layer locked = text_layer(1, "\xC3\xA9z");  // é, z
    locked.locked = true;
    open(project_with({locked}));
    session().template_origin = document::template_origin_of(document::TemplateKind::Logo);
    begin(1);
    auto& log = platform::testing::CapturedLog::instance();
    log.take();
    // Writing would put the caret at 1, but the text did not change and 1 is no character start
    // there, so it goes back to 0. The second try would give 6 and is cut to the length of 3.
    EXPECT_EQ(set_text_at_playhead(editor, host, 0, 0, "a"), std::nullopt);
    EXPECT_EQ(caret(), (std::pair<std::size_t, std::size_t>{0, 0}));  // 1 falls inside é
    EXPECT_EQ(set_text_at_playhead(editor, host, 0, 3, "abcdef"), std::nullopt);
    EXPECT_EQ(caret(), (std::pair<std::size_t, std::size_t>{3, 3}));
    EXPECT_EQ(toasts(), (std::vector<std::string>(2, "This layer is locked. Unlock it to change it.")));
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(steps(), 0u);
    EXPECT_TRUE(host.tour_steps().empty());
}

TEST_F(CanvasTextTest, AnEditLeftInAnotherViewHasNoTextAndEnds) {
    // Both compositions hold a layer with id 1, and the second document repeats them, so just the
    // view tells the edit's own layer from another.
    const auto project = [](const char* text) {
        model::Composition one = testing::comp(1);
        one.layers.push_back(text_layer(1, text));
        model::Composition two = testing::comp(2);
        two.layers.push_back(text_layer(1, "other"));
        return testing::project_of({one, two});
    };
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"another composition", [&] { session().comp_in_view = 2; }},
        {"another document", [&] { open(project("mine")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.documents = {};
        open(project("mine"));
        begin(1);
        c.leave();
        EXPECT_EQ(type("x"), std::nullopt);
        EXPECT_FALSE(editor.text_edit.has_value());
        begin(1);
        // A key press on an edit whose view does not match must close it as well, and returns
        // false because the key was not used.
        editor.text_edit->view.comp = 9;
        EXPECT_FALSE(text_edit_key(editor, host, "backspace", {}));
        EXPECT_FALSE(editor.text_edit.has_value());
        EXPECT_EQ(steps(), 0u);
    }
}

struct KeyCase {
    const char* name;
    std::string text;
    // The offsets in the table are bytes, so é counts two and 😀 four.
    std::size_t caret, anchor;
    std::string key;
    gui::Modifiers modifiers;
    std::string text_after;
    std::size_t caret_after, anchor_after;
};

constexpr gui::Modifiers kShift{.shift = true};
constexpr gui::Modifiers kCmd{.control = true};

TEST_F(CanvasTextTest, EditingKeys) {
    const std::string two_lines = "ab\ncd";
    // The literals are split because b is a hex digit and would be read as part of the escape
    // before it.
    const std::string accent = "a\xC3\xA9"
                               "b";  // a, é, b
    const std::string emoji =
        "a\xF0\x9F\x98\x80"
        "b";  // a, 😀, b
    // Up and down act as home and end within the caret's line. A plain left or right collapses a
    // selection to its edge instead of stepping: caret 3 and anchor 1 both become 1. The stale
    // caret 99 is first cut to 4 and the anchor 2 moved to 1, then shift left steps to 3.
    // Backspace takes a whole visible character, such as the 18 bytes of the family from 19 back
    // to 1.
    const KeyCase cases[] = {
        {"home", two_lines, 4, 4, "home", {}, two_lines, 3, 3},
        {"up", two_lines, 4, 4, "up", {}, two_lines, 3, 3},
        {"end", two_lines, 4, 4, "end", {}, two_lines, 5, 5},
        {"down on the first line", two_lines, 1, 1, "down", {}, two_lines, 2, 2},
        {"shift home keeps the anchor", two_lines, 4, 5, "home", kShift, two_lines, 3, 5},
        {"right over a two-byte character", accent, 1, 1, "right", {}, accent, 3, 3},
        {"left over a two-byte character", accent, 3, 3, "left", {}, accent, 1, 1},
        {"left collapses to the start", accent, 3, 1, "left", {}, accent, 1, 1},
        {"right collapses to the end", accent, 1, 3, "right", {}, accent, 3, 3},
        {"shift left extends", accent, 1, 4, "left", kShift, accent, 0, 4},
        {"a stale caret is brought back in", accent, 99, 2, "left", kShift, accent, 3, 1},
        {"select all", accent, 1, 1, "a", kCmd, accent, 4, 0},
        {"backspace after é", accent, 3, 3, "backspace", {}, "ab", 1, 1},
        {"backspace a selection", accent, 0, 3, "backspace", {}, "b", 0, 0},
        {"delete before é", accent, 1, 1, "delete", {}, "ab", 1, 1},
        {"enter replaces the selection", accent, 1, 3, "enter", {}, "a\nb", 2, 2},
        {"right over an emoji", emoji, 1, 1, "right", {}, emoji, 5, 5},
        {"backspace after an emoji", emoji, 5, 5, "backspace", {}, "ab", 1, 1},
        {"delete before an emoji", emoji, 1, 1, "delete", {}, "ab", 1, 1},
        {"backspace takes e with its combining acute", "xe\xCC\x81", 4, 4, "backspace", {}, "x", 1, 1},
        {"backspace takes both halves of a flag",
         "x\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",
         9,
         9,
         "backspace",
         {},
         "x",
         1,
         1},
        // Man, ZWJ, woman, ZWJ, girl: one family.
        {"backspace takes a whole family emoji",
         "x\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
         19,
         19,
         "backspace",
         {},
         "x",
         1,
         1},
        {"backspace after a flag takes only what follows it",
         "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
         "ab",
         10,
         10,
         "backspace",
         {},
         "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
         "a",
         9,
         9},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor.documents = {};
        open(project_with({text_layer(1, c.text)}));
        editor.text_edit = edit_of(1, c.caret, c.anchor);
        const std::size_t redraws = host.documents.notified;
        EXPECT_TRUE(text_edit_key_down(editor, host, gui::KeyDownEvent{{c.modifiers, c.key, {}}}));
        EXPECT_EQ(text_of(1).text, c.text_after);
        EXPECT_EQ(caret(), (std::pair<std::size_t, std::size_t>{c.caret_after, c.anchor_after}));
        EXPECT_EQ(host.documents.notified, redraws + 1);
    }
}

TEST(TypedCharacters, KeepLineFeedsAndDropOtherControlCharacters) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // The explicit length keeps the zero byte inside the string, which would otherwise end at it.
    // Dropping works on whole characters: the pair C2 85 is a control character and goes, while C2
    // A0, just past that range, stays.
    const Case cases[] = {
        {"a\tb", "ab"},
        {"a\r\nb", "a\nb"},
        {std::string("a\0b\x1B", 4), "ab"},
        {"\x7F"
         "a",
         "a"},
        {"a\xC2\x85\xC2\x9F"
         "b",
         "ab"},  // U+0085 and U+009F
        {"\xC2\xA0\xC3\xA9 \xF0\x9F\x98\x80", "\xC2\xA0\xC3\xA9 \xF0\x9F\x98\x80"},  // from U+00A0 on
        {"\xFF"
         "a",
         "\xFF"
         "a"},  // not UTF-8: left for the write to refuse
    };
    for (const Case& c : cases) EXPECT_EQ(typed_characters(c.typed), c.kept) << c.typed;
}

TEST_F(CanvasTextTest, KeysThatTravelOn) {
    open(project_with({text_layer(1, "ab"), solid_layer(2)}));
    EXPECT_FALSE(text_edit_key(editor, host, "left", {}));  // no edit open
    editor.text_edit = edit_of(1, 1, 1);
    // A letter without the command modifier is typed text and not an editing key, so it is passed
    // on, as is a key the edit has no use for.
    for (const char* key : {"a", "x", "f5"}) EXPECT_FALSE(text_edit_key(editor, host, key, {})) << key;
    editor.text_edit->layer = 2;
    // A layer without text leaves the key unhandled but keeps the edit open, in contrast to a view
    // that no longer matches.
    EXPECT_FALSE(text_edit_key(editor, host, "left", {}));
    EXPECT_EQ(editor.text_edit, edit_of(2, 1, 1));
}

TEST_F(CanvasTextTest, EscapeAndCmdEnterCloseTheEditAndTheNextTypingIsANewStep) {
    struct Close {
        const char* key;
        gui::Modifiers modifiers;
    };
    for (const Close& c : {Close{"escape", {}}, Close{"enter", kCmd}}) {
        SCOPED_TRACE(c.key);
        editor.documents = {};
        open(project_with({text_layer(1, "ab"), solid_layer(2)}));
        begin(1);
        type("x");
        EXPECT_TRUE(text_edit_key(editor, host, c.key, c.modifiers));
        EXPECT_FALSE(editor.text_edit.has_value());
        editor.text_edit = edit_of(1, 1, 1);  // opened again without clearing anything
        type("y");  // the clock stands still
        // No time has passed and the test did not clear the gesture, so the second step shows that
        // closing the edit ended the burst.
        EXPECT_EQ(steps(), 2u);
        editor.text_edit = edit_of(2, 0, 0);  // a layer that shows no text still closes
        EXPECT_TRUE(text_edit_key(editor, host, c.key, c.modifiers));
        EXPECT_FALSE(editor.text_edit.has_value());
    }
}

}  // namespace
}  // namespace editor::commands
