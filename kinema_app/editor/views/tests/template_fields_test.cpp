// The form of template fields in a test window: a title text layer and an accent shape,
// drawn and compared with a stored picture within two 8-bit levels per channel
// (KINEMA_UPDATE_GOLDENS=1 writes it anew); typing, picking a colour and undoing under
// the input.

#include "editor/views/template_fields.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "document/templates/template_fields.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/text_from_input.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;

// A title (text layer 1, from 1 s, with keys at 0 s and 2 s of its own time) and an accent
// (shape layer 2 with one solid red fill).
model::Project fixture_template() {
    model::TextLayer text;
    text.text = "Hello";
    text.style.size = 40.0;
    // Key times count from the layer's start. With the start at 1 s, the second key is at 3 s of
    // the composition, so a playhead at 3.5 s is 2.5 s into the layer and shows "Goodbye".
    text.keys = {{0, "Welcome"}, {2, "Goodbye"}};
    model::Layer title = editor::testing::layer_of(1, std::move(text));
    title.start = 1;
    // The mark makes the layer a template field, here the one whose input is labelled "Title".
    document::mark_template_field(title, "title");
    model::content::Shape shape;
    shape.items = {{model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}, 1.0, model::FillRule::NonZero}}};
    model::Layer accent = editor::testing::layer_of(2, std::move(shape));
    document::mark_template_field(accent, "accent");
    model::Composition comp = editor::testing::comp(1);
    comp.layers = {std::move(title), std::move(accent)};
    return editor::testing::project_of({std::move(comp)});
}

// Opens fixture_template() in the constructor. Tests place the playhead, show the forms, act on
// them through the window, and check both the layer and the number of undo steps.
class TemplateFieldsTest : public gui::testing::GuiTest {
protected:
    // weak is made from editor and so relies on editor being declared above it.
    TemplateFieldsTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(ui::testing::test_icon);
        change([&](Editor& e, EditorHost& host) {
            document::add_document(
                e.documents, host,
                document::new_document_session(std::make_shared<const model::Project>(fixture_template())), 255);
        });
    }

    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }

    // The forms of every layer of the composition in view, top to bottom.
    gui::Window& show_fields(gui::Size size = {240, 190}) {
        return open(
            [this](gui::Window& w, auto&) {
                gui::Div column =
                    gui::div().size_full().p(8).flex().flex_col().gap(12).bg(ui::current_palette(app).background);
                // The composition is read on each draw, so an edit or a newly opened document
                // shows after a redraw. A form is asked for every layer, in list order.
                for (const model::Layer& layer : comp().layers)
                    column.child(render_template_fields(app.read(editor), layer, weak, w, app));
                return column;
            },
            size);
    }

    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }

    // Focuses the input named `label` with its caret at the end of its text.
    void click_end_of(gui::Window& w, const std::string& label) {
        // Inputs are found by role and label, not by id. A press 2 pixels inside the right edge
        // lands behind a short text and so puts the caret at its end; a text that fills the width
        // would not allow this.
        for (const gui::ElementRecord& r : w.records()) {
            if (r.role != "textbox" || r.label != label) continue;
            drive::click(w, {r.bounds.origin.x + r.bounds.size.width - 2, r.bounds.center().y});
            frame(w);
            return;
        }
        // Records the failure but does not stop the test, so later checks may fail as a
        // consequence.
        ADD_FAILURE() << "no input named " << label;
    }

    const Editor& state() { return app.read(editor); }
    const model::Composition& comp() { return *document::comp_in_view(state().documents); }
    // The id must be in the composition in view. The reference is into the project as it is now,
    // so take it again after an edit.
    const model::Layer& layer(std::uint64_t id) { return comp().layers[model::position_of(comp().layers, id)]; }
    const model::TextLayer& title() { return std::get<model::TextLayer>(layer(1).content); }
    // Reads at a fixed 3.5 s of the composition, not at the playhead; tests that use it set the
    // playhead to 3.5 as well.
    std::string shown_title() { return commands::layer_text_at(layer(1), 3.5); }
    std::size_t steps() { return document::current_session(state().documents)->history.steps.size(); }
    std::string_view last_label() {
        return document::current_session(state().documents)->history.steps.back().label.text();
    }
    void set_playhead(double t) {
        // Written straight into the session, with no undo step, so it does not disturb the step
        // counts.
        change([t](Editor& e, EditorHost&) { document::current_session(e.documents)->playhead = t; });
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

TEST_F(TemplateFieldsTest, DrawsTheLabelsTheTextAtThePlayheadAndTheColour) {
    // Past the second key, so the picture holds "Goodbye" and neither the layer's plain text
    // "Hello" nor the first key's "Welcome".
    set_playhead(3.5);
    gui::Window& w = show_fields();
    EXPECT_NE(w.find("field-colour-1"), nullptr) << "the text's fill";
    EXPECT_NE(w.find("field-colour-2"), nullptr) << "the shape's solid fill";
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/template_fields.png", 2);
}

TEST_F(TemplateFieldsTest, TypingSetsTheTextAtThePlayheadAsOneStep) {
    set_playhead(3.5);
    gui::Window& w = show_fields();
    const std::size_t before = steps();
    click_end_of(w, "Title");
    // Two separate inputs, each reported as a change; they have to merge into one step.
    drive::type(w, "!");
    drive::type(w, "?");
    frame(w);
    // The playhead at 3.5 s minus the start of 1 s gives the new key's time of 2.5 s. It takes the
    // text shown there plus what was typed, and the key at 2 s keeps "Goodbye".
    EXPECT_EQ(title().keys, (std::vector<model::TextKey>{{0, "Welcome"}, {2, "Goodbye"}, {2.5, "Goodbye!?"}}));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(last_label(), "Type");
}

TEST_F(TemplateFieldsTest, AnUndoUnderTheInputRefillsIt) {
    set_playhead(3.5);
    gui::Window& w = show_fields();
    click_end_of(w, "Title");
    drive::type(w, "!");
    frame(w);
    ASSERT_EQ(shown_title(), "Goodbye!");
    // Counted after typing, not before: the undo leaves the undone step in the list, so the number
    // stays equal unless the refill commits something.
    const std::size_t typed = steps();

    change([](Editor& e, EditorHost& host) { commands::undo_redo(e, host, true); });
    redraw(w);
    ASSERT_EQ(shown_title(), "Goodbye");
    EXPECT_EQ(steps(), typed) << "refilling commits nothing";
    // The input is not clicked again; focus and caret must survive the refill. If the input had
    // kept its old text, the result would be "Goodbye!?".
    drive::type(w, "?");  // still focused
    frame(w);
    EXPECT_EQ(shown_title(), "Goodbye?") << "typed onto the refilled text, not the undone one";
}

TEST_F(TemplateFieldsTest, TypingIntoATitleOfTwoLinesKeepsItsLineBreak) {
    change([](Editor& e, EditorHost& host) {
        // The break is put in through the command, not typed, so the input starts from a text of
        // two lines.
        const commands::LayerControl title{document::current_session(e.documents)->session_number, 1, 1};
        TextBasis basis{0, "Hello"};
        commands::set_text_from_input(e, host, title, "Two\nlines", basis);
    });
    gui::Window& w = show_fields({240, 240});
    click_end_of(w, "Title");
    drive::type(w, "!");
    frame(w);
    // The "!" follows the second line. Had the input dropped or replaced the break, writing its
    // text back would lose it here.
    EXPECT_EQ(commands::layer_text_at(layer(1), 0), "Two\nlines!");
}

// Filling an input reports a change as typing does; a text the input cannot hold as it is (a
// line break) or a layer that refuses it (locked) must not make a step or a toast from that.
TEST_F(TemplateFieldsTest, ShowingAFieldCommitsNothing) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        model::Project project = fixture_template();
        // The title is the first layer of composition 1 in the fixture. The project is changed
        // before it is opened, so none of this counts as a step.
        model::Layer& title_layer = model::mut(model::find_comp_mut(project.comps, 1)->layers, 0);
        title_layer.locked = locked;
        std::get<model::TextLayer>(title_layer.content).keys = {{0, "Two\nlines"}};
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
        const std::size_t before = steps();
        gui::Window& w = show_fields();
        // A second draw, as a commit may come from refilling the input and not just from creating
        // it.
        redraw(w);
        EXPECT_EQ(steps(), before);
        EXPECT_EQ(title().keys, (std::vector<model::TextKey>{{0, "Two\nlines"}}));
        // The cast is unchecked and relies on the constructor having made the editor with the fake
        // host.
        EXPECT_TRUE(static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts().empty());
    }
}

TEST_F(TemplateFieldsTest, APickedColourRecoloursTheLayerAsOneStep) {
    gui::Window& w = show_fields({320, 640});
    const std::size_t before = steps();
    // Layer 2 is the accent, whose one fill is solid red. The picker opens with this click and can
    // be found only after the frame.
    drive::click(w, bounds_of(w, "field-colour-2").center());
    frame(w);
    const gui::Bounds field = bounds_of(w, "color-field");
    drive::click(w, {field.origin.x + 2, field.origin.y + 2});  // white
    frame(w);
    drive::click(w, bounds_of(w, "color-apply").center());
    frame(w);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(last_label(), "Colour");
    const auto& shape = std::get<model::content::Shape>(layer(2).content);
    // Checks that the red is gone rather than naming the new colour, so the exact pixel hit in the
    // field does not matter.
    EXPECT_NE(std::get<model::FillItem>(shape.items[0].v).paint,
              model::Paint(model::SolidPaint{model::Color{1, 0, 0, 1}}));
}

}  // namespace
}  // namespace editor::views
