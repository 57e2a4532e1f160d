// The layer inspector's "Expression" and "Animation" sections in a test window, drawn each
// frame from the editor for layer 1 of a project of two solids (layer 1's opacity has the
// expression "0.5"): typing into the kept expression input, undo under it, the channel
// choice and the ready-made animation chips.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/history/document_session.hpp"
#include "document/history/selection.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "event_driver.hpp"
#include "fake_host_editor.hpp"
#include "gui-kit/root.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "gui_fixture.hpp"
#include "layer_expression_section.hpp"
#include "layer_inspector_frame.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "simple_animation_section.hpp"
#include "test_icons.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

namespace drive = gui::testing;

// Checks how the expression and animation sections write to the project and to the editor's own
// settings. A test draws a section for layer 1, clicks or types, and reads back the layer, the
// undo steps and the toasts. Typing commits to the project through the input the editor keeps, and
// drawing brings that input back in line with the project after an undo or a change of channel.
// undo() and change() do not redraw, so the place of redraw() in a test matters.
model::Project two_solids() {
    model::Layer first = editor::testing::solid_layer(1);
    // `true` is the switch being on. Position has no expression, so the section opens with an
    // empty input.
    first.transform.opacity.expr = animation::Expression{"0.5", true};
    return editor::testing::project_with({std::move(first), editor::testing::solid_layer(2)});
}

// The test icons and the warning triangle of the problem row.
std::optional<std::string> icon_source(std::string_view path) {
    if (path == "icons/triangle-alert.svg") return ui::testing::line_icon(R"(<path d="M12 3l9 17H3zM12 10v4"/>)");
    return ui::testing::test_icon(path);
}

using Section = std::function<gui::AnyElement(const LayerInspectorFrame&)>;

// Keeps one editor with a fake host for a test; a newly opened project becomes the current
// document, and the helpers read that one.
class LayerAnimationSectionsTest : public gui::testing::GuiTest {
protected:
    LayerAnimationSectionsTest() : editor(controller::testing::make_fake_host_editor(app)), weak(editor.downgrade()) {
        gui_kit::init(app);
        app.set_asset_source(icon_source);
        open_project(two_solids());
    }

    void open_project(const model::Project& project) {
        change([&](Editor& e, EditorHost& host) {
            document::add_document(e.documents, host,
                                   document::new_document_session(std::make_shared<const model::Project>(project)),
                                   255);
        });
    }
    void change(const EditorStep& step) { controller::update_editor(app, weak, step); }
    const Editor& state() { return app.read(editor); }
    const document::DocumentSession& session() { return *document::current_session(state().documents); }
    const model::Composition& comp() { return *document::comp_in_view(state().documents); }
    const model::Layer& layer(std::uint64_t id) { return comp().layers[model::position_of(comp().layers, id)]; }
    // Undo steps after the one the document opened with.
    std::size_t steps() { return session().history.steps.size() - 1; }
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() {
        return static_cast<const editor::testing::FakeEditorHost&>(*state().host).toasts();
    }
    // Dereferences the kept input unchecked, so the expression section has to be drawn before this
    // is called.
    std::string input_text() { return app.read(state().expression_input->input).text(); }
    void undo() {
        // `true` chooses undo rather than redo. No redraw follows, so a test can act while the
        // view still shows the old state.
        change([](Editor& e, EditorHost& host) { commands::undo_redo(e, host, true); });
    }

    // `section` of layer 1, drawn from the editor of each frame.
    gui::Window& show(Section section, gui::Size size = {360, 520}) {
        return open(
            [this, section = std::move(section)](gui::Window& w, auto&) {
                // Looked up afresh per drawing, because an edit replaces the project that `c` and
                // `l` point into.
                const Editor& e = state();
                const document::DocumentSession& s = *document::current_session(e.documents);
                const model::Composition& c = *document::comp_in_view(e.documents);
                const model::Layer& l = c.layers[model::position_of(c.layers, 1)];
                const ui::Palette& palette = ui::current_palette(app);
                // The three numbers name the layer by session, composition and layer id, an
                // identity that does not depend on the references beside it.
                const LayerInspectorFrame frame{e,    s, c,   l,       {s.session_number, c.id, l.id},
                                                weak, w, app, palette, true};
                return gui::div().size_full().px(16).bg(palette.background).child(section(frame));
            },
            size);
    }
    gui::Window& show_expression() { return show(layer_expression_section); }
    void redraw(gui::Window& w) {
        w.refresh();
        frame(w);
    }
    void click(gui::Window& w, const std::string& id) {
        ASSERT_NE(w.find(id), nullptr) << "no element " << id;
        drive::click(w, bounds_of(w, id).center());
        redraw(w);
    }
    // Every text painted in the last frame, one after another.
    std::string painted(gui::Window& w) {
        std::string all;
        for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, {{0, 0}, {10000, 10000}}))
            all += gui::testing::painted_text(t) + " ";
        return all;
    }
    // Focuses the text input with its caret at the end of its text.
    void click_into_input(gui::Window& w) {
        for (const gui::ElementRecord& r : w.records()) {
            if (r.role != "textbox") continue;
            // Four pixels in from the right edge and eight down lies past a short first line,
            // which puts the caret at its end.
            drive::click(w, {r.bounds.origin.x + r.bounds.size.width - 4, r.bounds.origin.y + 8});
            frame(w);
            return;
        }
        ADD_FAILURE() << "no text input";
    }
    void type(gui::Window& w, const std::string& text) {
        drive::type(w, text);
        frame(w);
    }
    void erase_all(gui::Window& w) {
        // One backspace per byte, with the count taken before the first key; this suits the ASCII
        // text typed here and a caret at the end.
        for (std::size_t i = input_text().size(); i > 0; --i) drive::key(w, "backspace");
        frame(w);
    }

    controller::EditorEntity editor;
    controller::WeakEditor weak;
};

const std::optional<animation::Expression>& position_expression(const model::Layer& l) {
    return l.transform.position.expr;
}

TEST_F(LayerAnimationSectionsTest, TypingMakesOneExpressionStepAndShowsTheSwitch) {
    gui::Window& w = show_expression();
    EXPECT_EQ(input_text(), "");
    EXPECT_EQ(w.find("sw-expr-on"), nullptr) << "no expression, no switch";
    click_into_input(w);
    // Two bursts of typing on the same property still join into one undo step.
    type(w, "wiggle(2,");
    type(w, " 30)");
    redraw(w);
    ASSERT_TRUE(position_expression(layer(1)).has_value());
    EXPECT_EQ(*position_expression(layer(1)), (animation::Expression{"wiggle(2, 30)", true}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(last_label(), "Expression");
    EXPECT_NE(w.find("sw-expr-on"), nullptr);

    click(w, "sw-expr-on");
    // The switch keeps the source and turns off its flag, as a step of its own.
    EXPECT_EQ(*position_expression(layer(1)), (animation::Expression{"wiggle(2, 30)", false}));
    EXPECT_EQ(steps(), 2u);

    // Clearing the text removes the expression, and with it the switch.
    click_into_input(w);
    erase_all(w);
    // A lone space counts as no expression: blank text is not stored as a source.
    type(w, " ");
    redraw(w);
    EXPECT_EQ(position_expression(layer(1)), std::nullopt);
    EXPECT_EQ(w.find("sw-expr-on"), nullptr);
    EXPECT_EQ(input_text(), " ") << "the input keeps what was typed";
    EXPECT_TRUE(toasts().empty());
}

// After an undo the input shows the expression the project holds again; a key that came
// before the view drew sets nothing.
TEST_F(LayerAnimationSectionsTest, AnUndoRefillsTheInputAndAKeyBeforeThatSetsNothing) {
    gui::Window& w = show_expression();
    click_into_input(w);
    type(w, "time");
    ASSERT_EQ(steps(), 1u);

    undo();
    // The input still reads "time" here, so a commit of "time!" would bring the undone text back.
    type(w, "!");
    EXPECT_EQ(position_expression(layer(1)), std::nullopt) << "the undone text did not come back";
    // An undo leaves its step in the history, so the count is still 1 and not 0.
    EXPECT_EQ(steps(), 1u);

    redraw(w);
    // This drawing refills the input from the project, and from then on typing commits again.
    EXPECT_EQ(input_text(), "");
    EXPECT_EQ(steps(), 1u) << "refilling commits nothing";
    click_into_input(w);
    type(w, "7");
    EXPECT_EQ(*position_expression(layer(1)), (animation::Expression{"7", true}));
}

// Redrawing and choosing channels keep one input and one subscription in the editor: the
// input made for another property replaces the kept one.
TEST_F(LayerAnimationSectionsTest, TheChannelChoiceMakesNoStepAndShowsThatPropertysText) {
    gui::Window& w = show_expression();
    click_into_input(w);
    type(w, "time * 90");
    const std::size_t typed = steps();
    // Holding the handle keeps the first input alive after the editor lets go of it, so that its
    // late change can be tried below.
    const gui::Entity<gui_kit::InputState> first = state().expression_input->input;
    redraw(w);
    // A redraw for the same property reuses the input; a new one would lose its caret and focus
    // while the user types.
    EXPECT_TRUE(state().expression_input->input == first);

    // The choice is a view setting and adds no step; it swaps the input for one filled with the
    // stored text of opacity, the "0.5" of two_solids().
    click(w, "expr-channel/3");  // "Opacity"
    EXPECT_EQ(state().inspector_property, "/transform/opacity");
    EXPECT_EQ(steps(), typed);
    EXPECT_FALSE(state().expression_input->input == first);
    EXPECT_EQ(state().expression_input->path, "/transform/opacity");
    EXPECT_EQ(input_text(), "0.5");
    EXPECT_NE(w.find("sw-expr-on"), nullptr);
    EXPECT_EQ(position_expression(layer(1))->source, "time * 90") << "the position text stays stored";

    // The input dropped by the choice no longer commits.
    app.update(first, [](gui_kit::InputState& s, gui::Context<gui_kit::InputState>& cx) { s.set_text("1", cx); });
    // Were the old input still subscribed, its "1" would have been committed to a property and
    // counted as a step.
    EXPECT_EQ(position_expression(layer(1))->source, "time * 90");
    EXPECT_EQ(steps(), typed);
}

TEST_F(LayerAnimationSectionsTest, TheProblemRowShowsOnlyForItsChannel) {
    // A problem names its layer and channel; with position shown at first, one for rotation stays
    // hidden until that channel is chosen.
    change([](Editor& e, EditorHost&) { e.expression_problems = {{1, "rotation", "wiggle is not defined"}}; });
    gui::Window& w = show_expression();
    EXPECT_EQ(w.find("expr-problem"), nullptr);
    click(w, "expr-channel/2");  // "Rotation"
    EXPECT_NE(w.find("expr-problem"), nullptr);
    EXPECT_NE(painted(w).find("wiggle is not defined"), std::string::npos);
    // Same channel, other layer: matching by channel alone would keep the row on screen.
    change([](Editor& e, EditorHost&) { e.expression_problems = {{2, "rotation", "wiggle is not defined"}}; });
    redraw(w);
    EXPECT_EQ(w.find("expr-problem"), nullptr) << "another layer's problem";
}

TEST_F(LayerAnimationSectionsTest, AnExpressionOfALockedLayerIsRefusedAndTheTextStays) {
    open_project(editor::testing::project_with({editor::testing::locked(editor::testing::solid_layer(1))}));
    gui::Window& w = show_expression();
    click_into_input(w);
    type(w, "time");
    EXPECT_EQ(position_expression(layer(1)), std::nullopt);
    // The refusal may come once per key, so the number of toasts is left open and their text is
    // checked.
    ASSERT_FALSE(toasts().empty());
    for (const std::string& toast : toasts()) EXPECT_EQ(toast, "This layer is locked. Unlock it to change it.");
    redraw(w);
    // In contrast to an undo, a refusal does not make the next drawing refill the input.
    EXPECT_EQ(input_text(), "time");
}

// The movement and length are editor settings, applied by the next chip to every selected layer.
TEST_F(LayerAnimationSectionsTest, AChipAppliesItsAnimationWithTheChosenMovementAndLength) {
    // Both layers are selected although the section is drawn for layer 1, which shows that a chip
    // follows the selection.
    change([](Editor& e, EditorHost& host) {
        document::Selection selection;
        selection.layers = {1, 2};
        document::set_selection(e.documents, host, std::move(selection));
        document::current_session(e.documents)->playhead = 2;
        e.preset_duration = 0.5;
    });
    gui::Window& w = show(simple_animation_section);
    const std::size_t before = steps();
    click(w, "movement/2");  // "Bouncy"
    EXPECT_EQ(state().preset_ease, 2);
    EXPECT_EQ(steps(), before);

    click(w, "chip-fade-in");
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(last_label(), "Fade in");
    // A copy, since the undo below replaces the project the layer lives in.
    const model::Layer bouncy = layer(1);
    for (const std::uint64_t id : {1u, 2u}) {
        // The fade runs from the playhead at 2 s for the chosen 0.5 s, so it reaches 1 at 2.5 s.
        // The track's own value is read, which leaves layer 1's expression out.
        EXPECT_DOUBLE_EQ(animation::animated_value_at_number(layer(id).transform.opacity.value, 2), 0.0);
        EXPECT_DOUBLE_EQ(animation::animated_value_at_number(layer(id).transform.opacity.value, 2.5), 1.0);
    }

    undo();
    redraw(w);
    // Playhead, length and selection are as before, so a different track can come from the
    // movement alone.
    click(w, "movement/1");  // "Smooth"
    click(w, "chip-fade-in");
    EXPECT_NE(layer(1).transform.opacity.value, bouncy.transform.opacity.value) << "the movement applies";
}

TEST_F(LayerAnimationSectionsTest, TheAnimationSectionOffersItsChips) {
    gui::Window& w = show(simple_animation_section);
    for (const char* id : {"chip-fade-in", "chip-slide-up", "chip-pop", "chip-slide-left", "chip-spin-in",
                           "chip-fade-out", "chip-shrink", "chip-slide-down", "anim-length", "movement-label"})
        EXPECT_NE(w.find(id), nullptr) << id;
    EXPECT_EQ(w.find("chip-bounce"), nullptr);
}

TEST_F(LayerAnimationSectionsTest, TheSectionsLookRight) {
    // The problem is for position, the channel shown at first, so the picture includes its row.
    change([](Editor& e, EditorHost&) { e.expression_problems = {{1, "position", "wiggle is not defined"}}; });
    gui::Window& w = show(
        [](const LayerInspectorFrame& f) {
            return gui::div().flex().flex_col().child(simple_animation_section(f)).child(layer_expression_section(f));
        },
        {360, 760});
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/layer_animation_sections.png", 2);
}

}  // namespace
}  // namespace editor::views
