// The editor's text input on the canvas: what the input method reads of an edit, and
// composing through the window's input method events.

#include "editor/views/canvas_text_input.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "document/sessions/documents.hpp"
#include "editor/commands/canvas_text.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/paint/viewer_overlay.hpp"
#include "event_driver.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui_fixture.hpp"
#include "model/limits.hpp"

namespace editor::views {
namespace {

using editor::testing::layer_of;
using editor::testing::project_with;

// "a", U+1F600 (four bytes), "b".
const std::string kSmiley =
    "a\xF0\x9F\x98\x80"
    "b";

// Drives the handler from canvas_text_input directly, without a window. Offsets in TextEdit and in
// gui::TextRange are UTF-8 bytes here, so kSmiley is 6 bytes long and its character starts are 0,
// 1 and 5. Call make_editor first in each test: the other helpers dereference what it sets, and
// calling it again replaces both the editor and the handler.
class CanvasTextInputTest : public gui::testing::GuiTest {
protected:
    // An editor with one document holding text layer 1 showing `text`, typed into with
    // `caret`, `anchor` and `marked`.
    void make_editor(const std::string& text, std::size_t caret, std::size_t anchor,
                     std::optional<std::pair<std::size_t, std::size_t>> marked = std::nullopt) {
        model::TextLayer content;
        content.text = text;
        editor.emplace(app.new_entity<Editor>([&](gui::Context<Editor>&) {
            Editor e;
            auto host = std::make_unique<editor::testing::FakeEditorHost>();
            // The document goes in first because current_view below is dereferenced and needs a
            // document to view; the host is lent to this call before it moves into the editor.
            document::add_document(e.documents, *host,
                                   document::new_document_session(
                                       std::make_shared<const model::Project>(project_with({layer_of(1, content)}))),
                                   255);
            e.text_edit = TextEdit{*current_view(e), 1, caret, anchor, marked};
            e.host = std::move(host);
            return e;
        }));
        // The handler gets a weak handle, so it does not keep the editor alive; `editor` above
        // holds the strong one.
        input = canvas_text_input(app, editor->downgrade());
    }

    // Valid only while an edit exists, since the optional is dereferenced unchecked.
    const TextEdit& edit() { return *app.read(*editor).text_edit; }
    // Reads the whole text by asking for a range far past its end, so it relies on the handler
    // clamping the end. It goes through the edit, and therefore gives "" when there is no edit or
    // its layer is missing.
    std::string text() { return input->text_for_range({0, std::numeric_limits<std::size_t>::max()}); }

    std::optional<controller::EditorEntity> editor;
    std::shared_ptr<gui::InputHandler> input;
};

// Stored offsets may be stale or fall inside a character. An offset inside one moves forward to
// the next character start, and one past the end becomes the length: caret 3 reads as 5, and 40
// reads as 6. The third member of the range is true when the caret lies before the anchor, because
// the range itself is given in ascending order.
TEST_F(CanvasTextInputTest, RangesReadBackOnCharacterStartsWithinTheText) {
    using Marked = std::optional<std::pair<std::size_t, std::size_t>>;
    struct Case {
        const char* name;
        std::size_t caret, anchor;
        Marked marked;
        gui::TextRange selected;
        std::optional<gui::TextRange> marked_range;
    };
    // In the fourth case both marked ends, 4 and 2, lie within the smiley's bytes 1 to 5, so both
    // move to 5 and the range is empty but still present.
    for (const Case& c : {
             Case{"caret after the smiley", 5, 0, {}, {0, 5, false}, {}},
             Case{"caret before the anchor", 1, 6, {{1, 5}}, {1, 6, true}, gui::TextRange{1, 5}},
             Case{"caret inside the smiley", 3, 6, {}, {5, 6, true}, {}},
             Case{"marked ends inside the smiley", 0, 0, {{4, 2}}, {0, 0}, gui::TextRange{5, 5}},
             Case{"stored past the end of the text", 40, 9, {{7, 50}}, {6, 6}, gui::TextRange{6, 6}},
         }) {
        make_editor(kSmiley, c.caret, c.anchor, c.marked);
        EXPECT_EQ(input->selected_range(), c.selected) << c.name;
        EXPECT_EQ(input->marked_range(), c.marked_range) << c.name;
    }
}

// Both ends of a range follow the same forward rounding. {1, 2} ends inside the smiley and grows
// to {1, 5}, the whole character; {2, 6} starts inside it and shrinks to {5, 6}, just "b"; {3, 4}
// collapses to {5, 5}. A range whose start lies after its end gives an empty text.
TEST_F(CanvasTextInputTest, TextForARangeTakesWholeCharacters) {
    make_editor(kSmiley, 0, 0);
    struct Case {
        gui::TextRange range;
        std::string text;
    };
    for (const Case& c : {Case{{1, 2}, "\xF0\x9F\x98\x80"}, Case{{0, 1}, "a"}, Case{{2, 6}, "b"},
                          Case{{0, 99}, kSmiley}, Case{{5, 1}, ""}, Case{{3, 4}, ""}}) {
        EXPECT_EQ(input->text_for_range(c.range), c.text) << c.range.start << "-" << c.range.end;
    }
}

// An input method may call at any moment, so the handler has to answer with empty values and drop
// changes when the edit, its layer or the editor itself is gone.
TEST_F(CanvasTextInputTest, WithoutAnEditOrAnEditorNothingIsAnsweredOrChanged) {
    // No edit, and an edit of a layer that is not there.
    for (const bool edit_kept : {false, true}) {
        make_editor(kSmiley, 5, 0, {{1, 5}});
        app.update(*editor, [&](Editor& e, gui::Context<Editor>&) {
            // Layer 9 does not exist in the document, which holds layer 1 alone.
            if (edit_kept) e.text_edit->layer = 9;
            else e.text_edit.reset();
        });
        EXPECT_EQ(input->selected_range(), gui::TextRange{}) << edit_kept;
        EXPECT_EQ(input->marked_range(), std::nullopt) << edit_kept;
        EXPECT_EQ(text(), "") << edit_kept;
        input->replace_text(std::nullopt, "x");
        input->replace_and_mark_text(std::nullopt, "y", std::nullopt);
        // A fresh edit of layer 1 is put back because text() can read the document only through an
        // edit; it then shows that neither replacement above reached the layer.
        app.update(*editor, [](Editor& e, gui::Context<Editor>&) {
            e.text_edit = TextEdit{*current_view(e), 1, 0, 0, {}};
        });
        EXPECT_EQ(text(), kSmiley) << edit_kept;
    }

    // Releases the strong handle while the handler still holds its weak one. The last two calls
    // have no result to compare; they pass by returning normally.
    editor.reset();
    EXPECT_EQ(input->selected_range(), gui::TextRange{});
    EXPECT_EQ(input->text_for_range({0, 3}), "");
    input->replace_and_mark_text(std::nullopt, "x", std::nullopt);
    input->unmark_text();
}

// With no range given, the new text replaces the marked range if there is one, else the selection
// as it reads back after rounding. The selection passed along counts from the start of the
// composed text, not of the layer: {0, 0} with a composition at 1 gives caret 1, and {99, 99} over
// 3 bytes is cut to 3, giving 1 + 3 = 4. Without one the caret goes to the composition's end.
TEST_F(CanvasTextInputTest, ACompositionReplacesWhatReadsBackAndKeepsItsCaretInside) {
    using Marked = std::optional<std::pair<std::size_t, std::size_t>>;
    struct Case {
        const char* name;
        std::size_t caret, anchor;
        Marked marked;
        std::optional<gui::TextRange> selection;
        std::string text;
        gui::TextRange marked_range, selected;
    };
    const std::string ka = "\xE3\x81\x8B", kana = "\xE3\x81\x8B\xE3\x81\xAA";  // か, かな
    for (const Case& c : {
             Case{"in the middle, its caret past its end",
                  1,
                  1,
                  {},
                  gui::TextRange{99, 99},
                  "a" + ka + "\xF0\x9F\x98\x80" + "b",
                  {1, 4},
                  {4, 4}},
             Case{"at a caret stored inside the smiley", 3, 3, {}, {}, "a\xF0\x9F\x98\x80" + ka + "b", {5, 8}, {8, 8}},
             Case{"over the composition, its caret at its start",
                  5,
                  5,
                  {{1, 5}},
                  gui::TextRange{0, 0},
                  "a" + kana + "b",
                  {1, 7},
                  {1, 1}},
         }) {
        make_editor(kSmiley, c.caret, c.anchor, c.marked);
        // The case that starts with a composition gets the longer kana, so its marked range must
        // grow from {1, 5} to {1, 7}: 6 bytes in place of 4.
        input->replace_and_mark_text(std::nullopt, c.marked.has_value() ? kana : ka, c.selection);
        EXPECT_EQ(text(), c.text) << c.name;
        EXPECT_EQ(input->marked_range(), c.marked_range) << c.name;
        EXPECT_EQ(input->selected_range(), c.selected) << c.name;
    }
}

// The limit counts characters, not bytes: one place is left, and the three-byte か fits in it. かな
// would take the text one character over, so the whole replacement is refused, leaving both the
// text and the mark. な is accepted afterwards because it takes the place of か.
TEST_F(CanvasTextInputTest, ARefusedCompositionKeepsTheOneTheTextHolds) {
    const std::string full(model::kMaxTextChars - 1, 'a');
    make_editor(full, full.size(), full.size());
    // The text from its last "a" on, and its length.
    const auto tail = [&] {
        // Comparing the tail and the length avoids printing the very long text on a mismatch. The
        // substr needs the text to keep at least full.size() - 1 bytes.
        const std::string t = text();
        return std::pair{t.substr(full.size() - 1), t.size()};
    };
    input->replace_and_mark_text(std::nullopt, "\xE3\x81\x8B", std::nullopt);  // か fills the text
    const gui::TextRange composed{full.size(), full.size() + 3};
    ASSERT_EQ(input->marked_range(), composed);

    input->replace_and_mark_text(std::nullopt, "\xE3\x81\x8B\xE3\x81\xAA", std::nullopt);  // かな is too long
    EXPECT_EQ(tail(), std::pair(std::string("a\xE3\x81\x8B"), full.size() + 3));
    EXPECT_EQ(input->marked_range(), composed);

    input->replace_and_mark_text(std::nullopt, "\xE3\x81\xAA", std::nullopt);  // な replaces か
    EXPECT_EQ(tail(), std::pair(std::string("a\xE3\x81\xAA"), full.size() + 3));
    EXPECT_EQ(input->marked_range(), composed);

    // An empty composition removes the marked text and ends the marking, so there is no marked
    // range, rather than an empty one.
    input->replace_and_mark_text(std::nullopt, "", std::nullopt);
    EXPECT_EQ(tail(), std::pair(std::string("a"), full.size()));
    EXPECT_EQ(input->marked_range(), std::nullopt);
}

// The handler registered by the viewer's paint while typing, driven by real input method events.
class ComposingTest : public CanvasTextInputTest {
protected:
    // Needs make_editor first, since the painter state copies the handler and a weak editor
    // handle. That state is captured by value because the paint callback runs again in later
    // frames, after this function has returned.
    gui::Window& open_viewer() {
        paint::OverlayPainter state{focus, editor->downgrade(), {}, true, input};
        gui::Window& w = open([this, state](gui::Window&, gui::Context<gui::testing::Sketch>&) {
            return gui::AnyElement(gui::div().size_full().track_focus(focus).child(
                gui::canvas({}, [state](gui::Bounds b, gui::Window& win, gui::App& a) {
                    paint::paint_viewer_overlay(state, {}, b, {}, win, a);
                }).size_full()));
        });
        // The handler is registered during paint, so the window is made to draw another frame once
        // the focus is on the canvas; the tests send their events after that.
        w.focus(focus);
        w.refresh();
        frame(w);
        return w;
    }

    gui::FocusHandle focus = app.focus_handle();
};

// The selection is consumed by the first preedit alone. Each later preedit replaces the marked
// bytes, so sending the same 9-byte text four times keeps the range at {5, 14} instead of adding
// to it.
TEST_F(ComposingTest, ComposedTextReplacesTheSelectionThenItselfUntilCommitted) {
    make_editor(kSmiley, 6, 5);  // "b" selected
    gui::Window& w = open_viewer();
    ASSERT_NE(w.input_handler(), nullptr);

    gui::testing::ime_preedit(w, "\xE3\x81\x8B", 1);  // か, the caret after it
    EXPECT_EQ(text(), "a\xF0\x9F\x98\x80\xE3\x81\x8B");
    EXPECT_EQ(input->marked_range(), (gui::TextRange{5, 8}));
    EXPECT_EQ(input->selected_range(), (gui::TextRange{8, 8}));

    // A longer composition, é か U+1F600 (2, 3 and 4 bytes; 1, 1 and 2 UTF-16 units), replaces
    // the first, not the selection; its caret, counted in UTF-16 units, lands on the
    // character start it names.
    struct Step {
        int cursor;
        std::size_t caret;
    };
    // The cursors 0, 1, 2 and 4 are UTF-16 units into the composition, and lie 0, 2, 5 and 9 bytes
    // in; added to the start at 5 they give 5, 7, 10 and 14.
    for (const Step s : {Step{0, 5}, Step{1, 7}, Step{2, 10}, Step{4, 14}}) {
        gui::testing::ime_preedit(w, "\xC3\xA9\xE3\x81\x8B\xF0\x9F\x98\x80", s.cursor);
        EXPECT_EQ(text(), "a\xF0\x9F\x98\x80\xC3\xA9\xE3\x81\x8B\xF0\x9F\x98\x80");
        EXPECT_EQ(input->marked_range(), (gui::TextRange{5, 14}));
        EXPECT_EQ(input->selected_range(), (gui::TextRange{s.caret, s.caret})) << s.cursor;
    }

    gui::testing::ime_commit(w, "\xE6\xBC\xA2");  // 漢
    EXPECT_EQ(text(), "a\xF0\x9F\x98\x80\xE6\xBC\xA2");
    EXPECT_EQ(input->marked_range(), std::nullopt);
    EXPECT_EQ(input->selected_range(), (gui::TextRange{8, 8}));
}

// Composed text is already in the layer, yet the answers to the input method leave it out, and
// they count in UTF-16 units while the edit counts bytes.
TEST_F(ComposingTest, TheInputMethodReadsTheLayerBeingTypedInUtf16) {
    make_editor(kSmiley, 5, 5);  // the caret after the smiley
    gui::Window& w = open_viewer();
    const std::string kana = "\xE3\x81\x8B\xE3\x81\xAA";  // かな
    const std::string composed = "a\xF0\x9F\x98\x80" + kana + "b";
    // Reads the layer through the document rather than the handler, so it checks what is really
    // stored there.
    const auto layer_text = [&] { return std::string(*commands::text_at_playhead(app.read(*editor), 1)); };

    gui::testing::ime_preedit(w, "\xE3\x81\x8B", 1);
    EXPECT_EQ(layer_text(),
              "a\xF0\x9F\x98\x80\xE3\x81\x8B"
              "b");
    gui::testing::ime_preedit(w, kana, 2);
    EXPECT_EQ(layer_text(), composed);
    EXPECT_EQ(edit().caret, 11u);
    EXPECT_EQ(edit().marked, (std::pair<std::size_t, std::size_t>{5, 11}));
    // The composition is not typed yet: the input method reads the text without it, the
    // caret and the anchor where it starts.
    const gui::testing::ImeAnswers composing = gui::testing::ime_query(w);
    // Byte 5, where the composition starts, is unit 3: one for "a" and two for the smiley.
    EXPECT_EQ(composing.cursor, 3);
    EXPECT_EQ(composing.anchor, 3);
    EXPECT_EQ(composing.surrounding, kSmiley);
    EXPECT_EQ(composing.selection, "");

    // The commit carries the same text as the composition, so the layer does not change; what
    // changes is that the mark goes and the text now counts as typed.
    gui::testing::ime_commit(w, kana);
    EXPECT_EQ(layer_text(), composed);
    EXPECT_EQ(edit().caret, 11u);
    EXPECT_EQ(edit().anchor, 11u);
    EXPECT_EQ(edit().marked, std::nullopt);
    app.update(*editor, [](Editor& e, gui::Context<Editor>&) { e.text_edit->anchor = 0; });
    const gui::testing::ImeAnswers committed = gui::testing::ime_query(w);
    // The caret at byte 11 is unit 1 + 2 + 1 + 1 = 5, now that the two kana are included.
    EXPECT_EQ(committed.cursor, 5);
    EXPECT_EQ(committed.anchor, 0);
    EXPECT_EQ(committed.absolute_cursor, 5);
    EXPECT_EQ(committed.selection, "a\xF0\x9F\x98\x80" + kana);
}

// The replacement range of a commit is counted from the caret without the composition. か is
// removed first, then the three units before byte 6, which are bytes 1 to 6, and "Q" goes in at 1,
// leaving the caret at 2.
TEST_F(ComposingTest, ACommitReplacesTheTypedTextBeforeTheComposition) {
    make_editor(kSmiley, 6, 6);  // the caret after "b"
    gui::Window& w = open_viewer();
    gui::testing::ime_preedit(w, "\xE3\x81\x8B", 1);
    // The smiley and "b", three UTF-16 units before the composition, give way to "Q".
    gui::testing::ime_commit(w, "Q", -3, 3);
    EXPECT_EQ(text(), "aQ");
    EXPECT_EQ(input->marked_range(), std::nullopt);
    EXPECT_EQ(input->selected_range(), (gui::TextRange{2, 2}));
}

TEST_F(ComposingTest, ACancelledCompositionLeavesTheTextAsItWas) {
    make_editor(kSmiley, 1, 1);
    gui::Window& w = open_viewer();
    // "e" and a combining acute accent: 3 bytes and 2 units, so cursor 2 is the end of the
    // composition.
    gui::testing::ime_preedit(w, "e\xCC\x81", 2);
    EXPECT_EQ(text(),
              "ae\xCC\x81\xF0\x9F\x98\x80"
              "b");
    gui::testing::ime_preedit(w, "", 0);
    EXPECT_EQ(text(), kSmiley);
    EXPECT_EQ(input->marked_range(), std::nullopt);
    EXPECT_EQ(input->selected_range(), (gui::TextRange{1, 1}));
}

// The line feed is kept while the tab and the carriage return go, so "b\tc\r\nd" adds "bc\nd". The
// key, the commits and the composition all fall into one history step.
TEST_F(ComposingTest, TypingDropsTabsAndCarriageReturnsAndABurstIsOneTypeStep) {
    make_editor("", 0, 0);
    gui::Window& w = open_viewer();
    gui::testing::key(w, "a", {}, "a");
    gui::testing::ime_commit(w, "b\tc\r\nd");
    gui::testing::ime_preedit(w, "\xE3\x81\x8B", 1);  // か, composed
    gui::testing::ime_commit(w, "\xE6\xBC\xA2");  // 漢 in its place
    EXPECT_EQ(text(), "abc\nd\xE6\xBC\xA2");
    const document::DocumentSession& session = *document::current_session(app.read(*editor).documents);
    // An assertion that stops the test, as the next line reads the last step; that last step holds
    // the whole burst.
    ASSERT_EQ(session.history.steps.size(), 2u) << "the clock stands still: one step";
    EXPECT_EQ(session.history.steps.back().label.text(), "Type");
}

}  // namespace
}  // namespace editor::views
