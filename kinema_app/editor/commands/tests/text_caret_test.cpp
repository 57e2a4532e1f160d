// Where the caret of a canvas text edit lies: on its line of the drawn text box, placed by
// the box's transform, or beside the layer's position without a box.

#include "editor/commands/text_caret.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "editor/commands/testing/editor_fixture.hpp"
#include "model/text.hpp"

namespace editor::commands {
namespace {

using Segment = std::pair<CompPoint, CompPoint>;

struct TextCaretTest : testing::EditorFixture {
    void open_text(const std::string& text, model::TextAlign align) {
        model::TextLayer content;
        content.text = text;
        content.style.align = align;
        content.style.size = 50.0;
        model::Layer layer = testing::layer_of(1, std::move(content));
        layer.transform.position.value = animation::Vec3{100, 200, 0};
        editor.documents = {};
        open(testing::project_with({layer}));
    }
    // A drawn box of 100 by 30 at the layer's origin, twice as wide and moved by (5, 7).
    void draw_box() {
        render::LayerOutline box;
        box.width = 100;
        box.height = 30;
        box.a = 2;
        box.e = 5;
        box.f = 7;
        box.layer = 1;
        editor.layer_boxes = {box};
        editor.layer_boxes_of = *current_view(editor);
    }
    void edit_at(std::size_t caret) { editor.text_edit = TextEdit{*current_view(editor), 1, caret, caret, {}}; }
};

TEST_F(TextCaretTest, TheCaretSitsOnItsLineOfTheDrawnBoxByItsAlignment) {
    // Lines of 3, 4 and 10 characters; the caret after "ab" of the second.
    const std::string three_lines = "abc\nabcd\nabcdefghij";
    struct Case {
        const char* name;
        std::string text;
        model::TextAlign align;
        std::size_t caret;
        double x, top, bottom;  // before the box's transform
    };
    const Case cases[] = {
        {"centred: the box's middle", three_lines, model::TextAlign::Center, 6, 50, 10, 20},
        {"left", three_lines, model::TextAlign::Left, 6, 20, 10, 20},
        {"right", three_lines, model::TextAlign::Right, 6, 80, 10, 20},
        {"the end of the longest line", three_lines, model::TextAlign::Left, 19, 100, 20, 30},
        {"an empty last line, centred", "abcd\n", model::TextAlign::Center, 5, 50, 15, 30},
        {"an empty text", "", model::TextAlign::Left, 0, 0, 0, 30},
        {"past the end and inside a character", "a\xC3\xA9", model::TextAlign::Left, 99, 100, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_text(c.text, c.align);
        draw_box();
        edit_at(c.caret);
        const Segment want{{2 * c.x + 5, c.top + 7}, {2 * c.x + 5, c.bottom + 7}};
        EXPECT_EQ(text_caret_geometry(editor), want);
    }
}

TEST_F(TextCaretTest, WithoutADrawnBoxTheCaretStandsAtThePosition) {
    open_text("ab", model::TextAlign::Center);
    edit_at(1);
    EXPECT_EQ(text_caret_geometry(editor), (Segment{{100, 160}, {100, 210}}));
    draw_box();
    editor.layer_boxes_of.comp += 1;  // drawn for another view
    EXPECT_EQ(text_caret_geometry(editor), (Segment{{100, 160}, {100, 210}}));
}

TEST_F(TextCaretTest, NoCaretWithoutAnEditOrItsText) {
    open_text("ab", model::TextAlign::Left);
    EXPECT_EQ(text_caret_geometry(editor), std::nullopt);
    edit_at(1);
    editor.text_edit->layer = 9;
    EXPECT_EQ(text_caret_geometry(editor), std::nullopt);
    edit_at(1);
    editor.text_edit->view.comp += 1;
    EXPECT_EQ(text_caret_geometry(editor), std::nullopt);
}

}  // namespace
}  // namespace editor::commands
