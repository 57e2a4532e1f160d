// The layer inspector's masks in a test window: a card per mask with what it shows, the
// edits its controls make through real clicks, the refusals on a locked layer, where the
// focused mask goes when a mask is deleted, and the card menu on a right press. The drawn
// section is compared with a stored picture within two 8-bit levels per channel
// (KINEMA_UPDATE_GOLDENS=1 writes it anew).

#include "layer_masks_section.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "animation/kind_functions.hpp"
#include "editor/actions.hpp"
#include "editor/commands/mask_edits.hpp"
#include "layer_section_fixture.hpp"
#include "window_golden.hpp"

namespace editor::views {
namespace {

using model::MaskMode;

// The two numbers become constant values of animated properties, which is why the tests read them
// back by evaluating at time 0.
model::Mask mask(MaskMode mode, bool inverted = false, double feather = 0, double expansion = 0) {
    model::Mask m;
    m.mode = mode;
    m.inverted = inverted;
    m.feather = feather;
    m.expansion = expansion;
    return m;
}

// No two masks are alike, so an edit that lands on the wrong index, or a deletion that removes the
// wrong mask, cannot pass unnoticed.
std::vector<model::Mask> three_masks() {
    return {mask(MaskMode::Add, false, 12), mask(MaskMode::Intersect, true, 0, -20), mask(MaskMode::None)};
}

// 1: a solid with three masks; 2: a solid without masks; 3: a locked solid with three masks;
// 4: a text with three masks that runs along the last one.
model::Project masks_project() {
    model::Layer masked = editor::testing::solid_layer(1);
    masked.masks = three_masks();
    model::Layer locked = editor::testing::locked(editor::testing::solid_layer(3));
    locked.masks = three_masks();
    model::TextLayer words;
    words.text = "Along";
    // The path names its mask by index, counted from 0, so 2 is the last of the three. A deletion
    // before it therefore has to change this number.
    words.path = model::TextOnPath{2, 0.0};
    model::Layer text = editor::testing::layer_of(4, std::move(words));
    text.masks = three_masks();
    return editor::testing::project_with(
        {std::move(masked), editor::testing::solid_layer(2), std::move(locked), std::move(text)});
}

// Adds the masks project and shortcuts to the shared section fixture. The base constructor has
// already made the editor and set up the kit, so a project can be opened in this one.
class LayerMasksSectionTest : public testing::LayerSectionTest {
protected:
    LayerMasksSectionTest() { open_project(masks_project()); }

    // The section is wrapped in an optional because the fixture also serves sections that may have
    // nothing to draw.
    gui::Window& show_masks(std::uint64_t id = 1, gui::Size size = {360, 900}) {
        return show(
            id, [](const LayerInspectorFrame& f) { return std::optional(layer_masks_section(f)); }, size);
    }
    void focus_mask(std::optional<document::MaskFocus> focus) {
        change([&focus](Editor& e, EditorHost& host) {
            // Starts from a copy of the current selection, so that only the focus changes and the
            // selected layers stay as they are.
            document::Selection selection = document::current_session(e.documents)->selection;
            selection.focus = focus;
            document::set_selection(e.documents, host, selection);
        });
    }
    // The reference belongs to the document as it is now. Call this again after an edit and do not
    // keep the result across one.
    const std::vector<model::Mask>& masks(std::uint64_t id = 1) { return layer(id).masks; }
};

TEST_F(LayerMasksSectionTest, ALayerWithoutMasksShowsTheHintAndTheNewMaskButtonOnly) {
    gui::Window& w = show_masks(2, {800, 300});  // wide enough for the hint on one line
    EXPECT_NE(painted(w).find("No masks. Draw a shape on the layer with a shape tool or the pen."), std::string::npos)
        << painted(w);
    EXPECT_NE(w.find("mask-new"), nullptr);
    EXPECT_EQ(w.find("mask-card-0"), nullptr);
}

TEST_F(LayerMasksSectionTest, EachCardShowsItsMask) {
    struct Card {
        const char* index;
        const char* title;
        const char* mode;
        bool inverted;
        double feather;
        double grow;
    };
    // Titles count from 1 and element ids from 0, so "mask-card-0" is headed "Mask 1". The shown
    // mode names differ from the enum's: Intersect appears as "Overlap" and None as "Off".
    const Card cards[] = {
        {"0", "Mask 1", "Add", false, 12, 0},
        {"1", "Mask 2", "Overlap", true, 0, -20},
        {"2", "Mask 3", "Off", false, 0, 0},
    };
    gui::Window& w = show_masks();
    EXPECT_EQ(painted(w).find("No masks"), std::string::npos);
    for (const Card& c : cards) {
        SCOPED_TRACE(c.index);
        const std::string i = c.index;
        const std::string card = painted(w, "mask-card-" + i);
        EXPECT_NE(card.find(c.title), std::string::npos) << card;
        EXPECT_NE(painted(w, "mask-mode-" + i + "-button").find(c.mode), std::string::npos);
        EXPECT_EQ(w.find("sw-mask-inv-" + i)->selected, c.inverted);
        // The index comes first in the slider ids, the layer id second.
        EXPECT_EQ(slider_value(w, "mask-feather-" + i + "-1"), c.feather);
        EXPECT_EQ(slider_value(w, "mask-exp-" + i + "-1"), c.grow);
        EXPECT_NE(w.find("mask-edit-" + i), nullptr);
        EXPECT_NE(w.find("mask-del-" + i), nullptr);
    }
    EXPECT_EQ(w.find("mask-card-3"), nullptr);
    EXPECT_NE(w.find("mask-new"), nullptr);
}

// Other tests pick a mode by its place in this menu, "opt-3" for Difference and "opt-1" for
// Subtract, so a new order here changes what they click.
TEST_F(LayerMasksSectionTest, TheModeMenuListsTheModesInItsOrder) {
    gui::Window& w = show_masks();
    click(w, "mask-mode-0-button");
    const char* names[] = {"Add", "Subtract", "Overlap", "Difference", "Off"};
    for (int i = 0; i < 5; ++i) {
        const std::string option = "opt-" + std::to_string(i);
        ASSERT_NE(w.find(option), nullptr) << option;
        EXPECT_NE(painted(w, option).find(names[i]), std::string::npos) << option;
    }
}

TEST_F(LayerMasksSectionTest, EachControlMakesOneStepOfItsChange) {
    using Masks = std::vector<model::Mask>;
    struct Case {
        const char* name;
        std::vector<std::string> clicks;  // in order, each drawn after
        std::optional<std::pair<std::string, std::string>> typed;  // a slider and its new value
        std::string_view label;
        std::function<bool(const Masks&)> changed;
    };
    // The cases below hold this by reference, so it has to be declared before them and outlive
    // them.
    const auto number = [](const model::AnimNumber& v) { return animation::animated_value_at_number(v, 0); };
    // Several checks also look at a neighbour: after mask 1 is deleted, the old mask 2 must stand
    // at index 1, and a new soft edge on mask 2 must leave the 12 of mask 0 alone. Buttons, menus
    // and switches record "Change mask", whereas the sliders record the general "Change".
    const Case cases[] = {
        {"mode",
         {"mask-mode-1-button", "opt-3"},
         {},
         "Change mask",
         [](const Masks& m) { return m[1].mode == MaskMode::Difference; }},
        {"invert", {"sw-mask-inv-0"}, {}, "Change mask", [](const Masks& m) { return m[0].inverted && m[1].inverted; }},
        {"stop_inverting", {"sw-mask-inv-1"}, {}, "Change mask", [](const Masks& m) { return !m[1].inverted; }},
        {"delete",
         {"mask-del-1"},
         {},
         "Change mask",
         [](const Masks& m) { return m.size() == 2 && m[0].mode == MaskMode::Add && m[1].mode == MaskMode::None; }},
        {"soft_edge",
         {},
         std::pair{std::string("mask-feather-2-1"), std::string("40")},
         "Change",
         [&](const Masks& m) { return number(m[2].feather) == 40 && number(m[0].feather) == 12; }},
        {"grow",
         {},
         std::pair{std::string("mask-exp-0-1"), std::string("-15")},
         "Change",
         [&](const Masks& m) { return number(m[0].expansion) == -15 && number(m[1].expansion) == -20; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh project for each case keeps the indices valid: after the delete case there would
        // be no mask 2 left for the soft edge.
        open_project(masks_project());
        gui::Window& w = show_masks();
        const std::size_t before = steps();
        for (const std::string& id : c.clicks) click(w, id);
        if (c.typed) type_value(w, c.typed->first, c.typed->second);
        EXPECT_TRUE(c.changed(masks()));
        // The mode case takes two clicks and still makes one step, so opening the menu must not
        // count as an edit.
        EXPECT_EQ(steps(), before + 1);
        EXPECT_EQ(last_label(), c.label);
        EXPECT_TRUE(toasts().empty());
    }
}

TEST_F(LayerMasksSectionTest, EditPointsFocusesTheMaskThenLetsItGoWithoutAStep) {
    gui::Window& w = show_masks();
    const std::size_t before = steps();
    click(w, "mask-edit-1");
    // The focus is a pair of layer id and mask index: layer 1, second mask.
    EXPECT_EQ(session().selection.focus, (document::MaskFocus{1, 1}));
    EXPECT_TRUE(w.find("mask-edit-1")->selected);
    EXPECT_FALSE(w.find("mask-edit-0")->selected);

    // The same button lets the focus go again when its mask already has it.
    click(w, "mask-edit-1");
    EXPECT_FALSE(session().selection.focus.has_value());
    EXPECT_FALSE(w.find("mask-edit-1")->selected);
    // Focus is part of the selection and not of the project, so neither click may leave anything
    // to undo.
    EXPECT_EQ(steps(), before);
}

// The focused mask moves with its mask: one after the deleted mask moves down by one, the
// deleted one's focus goes, one before it stays.
TEST_F(LayerMasksSectionTest, DeletingAMaskMovesTheFocusedMaskWithIt) {
    struct Case {
        std::uint32_t focused;
        const char* button;
        std::optional<document::MaskFocus> after;
    };
    // With mask 2 focused, deleting mask 0 shifts it to index 1. Deleting the focused mask 1
    // leaves no focus. With mask 0 focused, deleting mask 1 changes nothing for it.
    const Case cases[] = {
        {2, "mask-del-0", document::MaskFocus{1, 1}},
        {1, "mask-del-1", std::nullopt},
        {0, "mask-del-1", document::MaskFocus{1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::string(" with mask ") + std::to_string(c.focused) + " focused");
        open_project(masks_project());
        focus_mask(document::MaskFocus{1, c.focused});
        gui::Window& w = show_masks();
        click(w, c.button);
        EXPECT_EQ(masks().size(), 2u);
        EXPECT_EQ(session().selection.focus, c.after);
        if (c.after) {
            // The redrawn card at the new index must show the focus too, not just the selection
            // hold it.
            EXPECT_TRUE(w.find("mask-edit-" + std::to_string(c.after->mask))->selected);
        }
    }
}

TEST_F(LayerMasksSectionTest, ATextAlongAMaskPathFollowsItsMaskThroughADeletion) {
    struct Case {
        const char* button;
        std::optional<std::uint64_t> along;
    };
    // The text runs along index 2. Deleting mask 0 moves that mask to index 1 and the path
    // follows; deleting mask 2 itself takes the path away from the text.
    const Case cases[] = {{"mask-del-0", 1}, {"mask-del-2", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open_project(masks_project());
        gui::Window& w = show_masks(4);
        click(w, c.button);
        // Read after the click, so it is the path of the edited layer. std::get throws if the
        // layer were no longer a text.
        const auto& path = std::get<model::TextLayer>(layer(4).content).path;
        EXPECT_EQ(path ? std::optional(path->mask) : std::nullopt, c.along);
    }
}

TEST_F(LayerMasksSectionTest, EditsOfALockedLayerAreRefused) {
    const std::vector<std::vector<std::string>> uses = {
        {"mask-mode-0-button", "opt-1"},
        {"sw-mask-inv-0"},
        {"mask-del-0"},
    };
    for (const std::vector<std::string>& clicks : uses) {
        SCOPED_TRACE(clicks.front());
        open_project(masks_project());
        gui::Window& w = show_masks(3);
        const std::size_t before = steps();
        // The editor and its host live through the whole loop, so messages add up from case to
        // case and only the growth since this point is compared.
        const std::size_t toasted = toasts().size();
        for (const std::string& id : clicks) click(w, id);
        EXPECT_EQ(masks(3), three_masks());
        EXPECT_EQ(steps(), before);
        // Stops the test here if the count is wrong, because the next line reads the last message.
        // The two clicks of the mode case must give one message between them.
        ASSERT_EQ(toasts().size(), toasted + 1);
        EXPECT_EQ(toasts().back(), "This layer is locked. Unlock it to change it.");
    }
}

// A card drawn before its mask was deleted elsewhere refuses, and changes no other mask.
TEST_F(LayerMasksSectionTest, AMaskThatIsGoneIsNotEdited) {
    gui::Window& w = show_masks();
    // Taken while the card of mask 2 is still drawn. Nothing redraws the window between here and
    // the click, so the press reaches the outdated button.
    const gui::Point at = bounds_of(w, "mask-del-2").center();
    change([](Editor& e, EditorHost& host) {
        // The target is spelled out as session, composition 1 and layer 1, followed by the index
        // of the mask to delete.
        commands::delete_mask(e, host, {document::current_session(e.documents)->session_number, 1, 1}, 2);
    });
    // Counted after the deletion, so that the step it made is not taken for one made by the click.
    const std::size_t before = steps();
    gui::testing::click(w, at);  // the frame drawn before the deletion still has the button
    // Two masks are left from the direct deletion. A third one gone would mean that the outdated
    // index had been applied to another mask.
    EXPECT_EQ(masks().size(), 2u);
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(toasts().back(), "There is nothing to do here.");
}

TEST_F(LayerMasksSectionTest, ARightPressOpensTheCardMenuOfItsMaskAtThePointer) {
    gui::Window& w = show_masks();
    const gui::Point at = bounds_of(w, "sw-mask-inv-1").center();
    gui::testing::mouse_down(w, at, gui::MouseButton::Right);
    gui::testing::mouse_up(w, at, gui::MouseButton::Right);
    redraw(w);
    ASSERT_TRUE(state().card_menu.has_value());
    // The menu keeps the pointer's position, the mask's layer and index, the view and the content
    // revision at the time of opening. All of them are compared at once.
    EXPECT_EQ(*state().card_menu, (CardMenu{at.x,
                                            at.y,
                                            {CardTarget::Kind::Mask, 1, {1}, *current_view(state())},
                                            document::current_session(state().documents)->content_revision}));
    EXPECT_EQ(masks()[1], three_masks()[1]) << "the press does not reach the switch";
}

TEST_F(LayerMasksSectionTest, NewMaskSendsItsAction) {
    std::vector<std::type_index> sent;
    const auto note = [&sent](const gui::Action& a, gui::Window&, gui::App&) { sent.push_back(a.type()); };
    const gui::FocusHandle focus = app.focus_handle();
    // Builds its own window in place of show_masks(), because the root here has to carry a focus
    // handle and an action handler.
    gui::Window& w = open(
        [this, note, focus](gui::Window& win, auto&) {
            const document::DocumentSession& s = session();
            // Made inside the draw callback, since the frame refers to the window and to the state
            // as it is when drawn.
            const LayerInspectorFrame frame{state(),
                                            s,
                                            comp(),
                                            layer(2),
                                            {s.session_number, s.comp_in_view, 2},
                                            weak,
                                            win,
                                            app,
                                            ui::current_palette(app),
                                            true};
            return gui::div().size_full().track_focus(focus).on_action<kinema::NewMask>(note).child(
                layer_masks_section(frame));
        },
        {360, 300});
    // The root is focused before the click so that its handler lies on the path of the action the
    // button sends.
    w.focus(focus);
    gui::testing::click(w, bounds_of(w, "mask-new").center());
    // Comparing the whole list also rules out a second sending of the action.
    EXPECT_EQ(sent, std::vector<std::type_index>{typeid(kinema::NewMask)});
}

TEST_F(LayerMasksSectionTest, Drawn) {
    // One mask is focused so that the picture holds both a selected and an unselected edit button.
    focus_mask(document::MaskFocus{1, 1});
    gui::Window& w = show_masks(1, {360, 760});
    gui::testing::expect_window_matches_golden(w, std::string(KINEMA_GOLDEN) + "/layer_masks_section.png", 2);
}

}  // namespace
}  // namespace editor::views
