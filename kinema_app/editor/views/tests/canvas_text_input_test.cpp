// The editor's text input on the canvas: what the input method reads of an edit, and
// composing through the window's input method events.

#include "editor/views/canvas_text_input.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "document/sessions/documents.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/paint/viewer_overlay.hpp"
#include "event_driver.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui_fixture.hpp"

namespace editor::views {
namespace {

using editor::testing::layer_of;
using editor::testing::project_with;

// "a", U+1F600 (four bytes), "b".
const std::string kSmiley =
    "a\xF0\x9F\x98\x80"
    "b";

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
            document::add_document(e.documents, *host,
                                   document::new_document_session(
                                       std::make_shared<const model::Project>(project_with({layer_of(1, content)}))),
                                   255);
            e.text_edit = TextEdit{*current_view(e), 1, caret, anchor, marked};
            e.host = std::move(host);
            return e;
        }));
        input = canvas_text_input(app, editor->downgrade());
    }

    const TextEdit& edit() { return *app.read(*editor).text_edit; }
    std::string text() { return input->text_for_range({0, 1000}); }

    std::optional<controller::EditorEntity> editor;
    std::shared_ptr<gui::InputHandler> input;
};

TEST_F(CanvasTextInputTest, RangesReadBackOnCharacterStartsWithinTheText) {
    using Marked = std::optional<std::pair<std::size_t, std::size_t>>;
    struct Case {
        const char* name;
        std::size_t caret, anchor;
        Marked marked;
        gui::TextRange selected;
        std::optional<gui::TextRange> marked_range;
    };
    for (const Case& c : {
             Case{"caret after the smiley", 5, 0, {}, {0, 5}, {}},
             Case{"caret before the anchor", 1, 6, {{1, 5}}, {1, 6}, gui::TextRange{1, 5}},
             Case{"caret inside the smiley", 3, 6, {}, {1, 6}, {}},
             Case{"marked ends inside the smiley", 0, 0, {{4, 2}}, {0, 0}, gui::TextRange{1, 1}},
             Case{"stored past the end of the text", 40, 9, {{7, 50}}, {6, 6}, gui::TextRange{6, 6}},
         }) {
        make_editor(kSmiley, c.caret, c.anchor, c.marked);
        EXPECT_EQ(input->selected_range(), c.selected) << c.name;
        EXPECT_EQ(input->marked_range(), c.marked_range) << c.name;
    }
}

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

TEST_F(CanvasTextInputTest, WithoutAnEditOrAnEditorNothingIsAnsweredOrChanged) {
    // No edit, and an edit of a layer that is not there.
    for (const bool edit_kept : {false, true}) {
        make_editor(kSmiley, 5, 0, {{1, 5}});
        app.update(*editor, [&](Editor& e, gui::Context<Editor>&) {
            if (edit_kept) e.text_edit->layer = 9;
            else e.text_edit.reset();
        });
        EXPECT_EQ(input->selected_range(), gui::TextRange{}) << edit_kept;
        EXPECT_EQ(input->marked_range(), std::nullopt) << edit_kept;
        EXPECT_EQ(text(), "") << edit_kept;
        input->replace_text(std::nullopt, "x");
        input->replace_and_mark_text(std::nullopt, "y", std::nullopt);
        app.update(*editor, [](Editor& e, gui::Context<Editor>&) {
            e.text_edit = TextEdit{*current_view(e), 1, 0, 0, {}};
        });
        EXPECT_EQ(text(), kSmiley) << edit_kept;
    }

    editor.reset();
    EXPECT_EQ(input->selected_range(), gui::TextRange{});
    EXPECT_EQ(input->text_for_range({0, 3}), "");
    input->replace_and_mark_text(std::nullopt, "x", std::nullopt);
    input->unmark_text();
}

// The handler registered by the viewer's paint while typing, driven by real input method events.
class ComposingTest : public CanvasTextInputTest {
protected:
    gui::Window& open_viewer() {
        paint::OverlayPainter state{focus, editor->downgrade(), {}, true, input};
        gui::Window& w = open([this, state](gui::Window&, gui::Context<gui::testing::Sketch>&) {
            return gui::AnyElement(gui::div().size_full().track_focus(focus).child(
                gui::canvas({}, [state](gui::Bounds b, gui::Window& win, gui::App& a) {
                    paint::paint_viewer_overlay(state, {}, b, {}, win, a);
                }).size_full()));
        });
        w.focus(focus);
        w.refresh();
        frame(w);
        return w;
    }

    gui::FocusHandle focus = app.focus_handle();
};

TEST_F(ComposingTest, ComposedTextReplacesTheSelectionThenItselfUntilCommitted) {
    make_editor(kSmiley, 6, 5);  // "b" selected
    gui::Window& w = open_viewer();
    ASSERT_EQ(w.input_handler(), input.get());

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

TEST_F(ComposingTest, ACancelledCompositionLeavesTheTextAsItWas) {
    make_editor(kSmiley, 1, 1);
    gui::Window& w = open_viewer();
    gui::testing::ime_preedit(w, "e\xCC\x81", 2);
    EXPECT_EQ(text(),
              "ae\xCC\x81\xF0\x9F\x98\x80"
              "b");
    gui::testing::ime_preedit(w, "", 0);
    EXPECT_EQ(text(), kSmiley);
    EXPECT_EQ(input->marked_range(), std::nullopt);
    EXPECT_EQ(input->selected_range(), (gui::TextRange{1, 1}));
}

}  // namespace
}  // namespace editor::views
