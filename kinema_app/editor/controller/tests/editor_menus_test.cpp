/*
 * Tests the editor's menus in two ways: the item lists are read directly for ids, labels and
 * flags, and the menus are opened in a test window and clicked at the centre of their elements.
 * After a click the window gets a new frame before elements are looked up again, because the
 * lookups see the frame drawn last. Callbacks write into locals or fixture members, and the
 * expectations compare those records or the documents of the fixture's editor. The UI language is
 * shared state, so the test that switches it also puts it back.
 */
#include "editor/controller/editor_menus.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/sessions/documents.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/actions.hpp"
#include "editor/commands/shape_contents_edits.hpp"
#include "editor/commands/text_inspector_edits.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor_window_fixture.hpp"
#include "gui-kit/popover.hpp"
#include "model/ui_strings.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "platform/ui_language.hpp"
#include "ui/appearance.hpp"

namespace editor::controller {
namespace {

namespace drive = gui::testing;
using editor::testing::comp;
using editor::testing::layer_of;
using editor::testing::project_of;
using editor::testing::project_with;

// Adds to the window fixture a row whose menu records the document at the moment it closes, so a
// test can tell whether an entry's command ran before or after the closing.
class EditorMenusTest : public testing::EditorWindowTest {
protected:
    // A project panel row that opens its composition menu on click.
    // Each close of the menu notes how many compositions the current document had then.
    gui::AnyElement comp_row(ProjectItem item) {
        // The entries come from comp_row_menu itself; the test supplies just the trigger and the
        // close callback.
        gui_kit::Popover popover = comp_row_menu(weak, item, "comp-row");
        popover
            .on_open_change([this](bool open, gui::Window&, gui::App&) {
                // `editor` can be gone while the menu is still open, and then state() must not be
                // read, so such a close records nothing.
                if (!open && editor)
                    comps_when_closed.push_back(document::current_project(state().documents)->comps.size());
            })
            .trigger([](bool) { return gui::AnyElement(gui::div().id("row").w(200).h(24)); });
        return gui::div().size_full().p(8).child(std::move(popover));
    }
    // Holds one element per recorded close, so its length also tells how often the menu closed. A
    // test that runs several cases on one fixture has to clear it in between.
    std::vector<std::size_t> comps_when_closed;
};

// The ids of `items`, a separator as "-".
std::vector<std::string> ids_of(const MenuEntries& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.is_separator() ? "-" : item.id());
    return ids;
}

// The texts painted inside the element at `path`, in paint order.
std::vector<std::string> texts_in(gui::Window& w, std::string_view path) {
    std::vector<std::string> texts;
    // The element at `path` has to be on screen: an absent one is found as null, and its bounds
    // are read here without a check.
    for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, w.find(path)->bounds))
        texts.push_back(gui::testing::painted_text(t));
    return texts;
}

// Makes an option that appends its label to `ran` when chosen. The handler holds a reference, so
// `ran` must outlive the options and the window showing them; the label is captured by value
// because the parameter is gone when the click comes.
DropdownOption counting(std::string label, std::vector<std::string>& ran) {
    return DropdownOption{label, ui::handler([&ran, label](gui::Window&, gui::App&) { ran.push_back(label); })};
}

TEST_F(EditorMenusTest, DropdownListsItsOptionsInOrderAndRunsOnlyTheChosenOneAfterClosing) {
    std::vector<std::string> ran;
    const std::vector<DropdownOption> options = {counting("Flat", ran), counting("Round", ran),
                                                 counting("Square", ran)};
    gui::Window& w = open([&](gui::Window&, auto&) {
        return gui::div().size_full().p(8).child(icon_button("cap-0", "Line end", options));
    });
    // The options must not be in the window until the button is clicked.
    EXPECT_EQ(w.find("opt-0"), nullptr);
    drive::click(w, centre(w, "cap-0-button"));
    frame(w);
    // y grows downwards, so y0 < y1 < y2 means the options stand from top to bottom in the order
    // given.
    const float y0 = centre(w, "opt-0").y, y1 = centre(w, "opt-1").y, y2 = centre(w, "opt-2").y;
    EXPECT_LT(y0, y1);
    EXPECT_LT(y1, y2);
    EXPECT_EQ(w.find("opt-3"), nullptr);
    drive::click(w, centre(w, "opt-1"));
    frame(w);
    // Comparing the whole vector also catches a handler that ran twice and a neighbour's handler
    // that ran along with it.
    EXPECT_EQ(ran, std::vector<std::string>{"Round"});
    EXPECT_EQ(w.find("opt-1"), nullptr);
}

TEST_F(EditorMenusTest, DropdownWithoutOptionsOpensAnEmptyMenu) {
    gui::Window& w =
        open([](gui::Window&, auto&) { return gui::div().size_full().child(icon_button("weight", "Bold", {})); });
    drive::click(w, centre(w, "weight-button"));
    frame(w);
    // With no options there is no "opt-0" to show that the click worked, so the popover's own
    // content element serves as the sign that the menu opened.
    EXPECT_NE(w.find("weight/popover-content"), nullptr);
    EXPECT_EQ(w.find("opt-0"), nullptr);
}

TEST_F(EditorMenusTest, AddLayerMenuShowsTheAdvancedLayersOnlyInAdvancedMode) {
    EXPECT_EQ(ids_of(add_layer_items(false)),
              (std::vector<std::string>{"add-text", "add-shape", "add-solid", "add-file"}));
    // The four basic ids keep their places and the advanced ones follow behind a separator, nine
    // entries in all.
    EXPECT_EQ(ids_of(add_layer_items(true)),
              (std::vector<std::string>{"add-text", "add-shape", "add-solid", "add-file", "-", "add-null",
                                        "add-adjustment", "add-camera", "add-light"}));
    for (const auto& item : add_layer_items(true)) {
        // The equality checks both directions: a real item must have an icon and a separator must
        // have none.
        EXPECT_EQ(item.icon_name().has_value(), !item.is_separator()) << item.id();
    }
}

TEST_F(EditorMenusTest, AddLayerItemClosesTheMenuThenSendsItsAction) {
    // The camera item clicked below is in the list only in advanced mode.
    ui::set_advanced_mode(true, app);
    // Records the popover's open state each time the action arrives. {false} means it came once,
    // after the closing; {true} would mean the menu was still open, and an empty vector that the
    // action never came.
    std::vector<bool> open_when_sent;
    // Empty at first because the popover's state is fetched from the window once the menu has been
    // opened. The action handler reads it, so it must be filled before the camera item is clicked.
    std::optional<gui::Entity<gui_kit::PopoverState>> popup;
    const gui::FocusHandle focus = app.focus_handle();
    gui::Window& w = open(
        [&](gui::Window&, auto& cx) {
            return gui::div()
                .size_full()
                .p(8)
                .track_focus(focus)
                .on_action<kinema::NewCamera>([&](const kinema::NewCamera&, gui::Window&, gui::App& a) {
                    open_when_sent.push_back(a.read(*popup).open);
                })
                .child(add_layer_menu(cx.app()));
        },
        {360, 420});
    // Focus goes to the div that carries the NewCamera handler, so that this div is where the
    // action arrives once the menu has closed.
    w.focus(focus);
    drive::click(w, centre(w, "add-layer-button"));
    frame(w);
    // "add-light" is the last advanced entry, so its presence shows that the advanced part of the
    // list was drawn too.
    ASSERT_NE(w.find("add-light"), nullptr);
    popup = gui_kit::Popover::state(w, "add-layer");
    ASSERT_TRUE(app.read(*popup).open);
    drive::click(w, centre(w, "add-camera"));
    frame(w);
    EXPECT_EQ(open_when_sent, std::vector<bool>{false});
    EXPECT_EQ(w.find("add-camera"), nullptr);
}

TEST_F(EditorMenusTest, ReopeningAMenuAfterALanguageSwitchShowsTheNewLabels) {
    gui::Window& w = open(
        [](gui::Window&, auto& cx) { return gui::div().size_full().p(8).child(add_layer_menu(cx.app())); }, {360, 420});
    drive::click(w, centre(w, "add-layer-button"));
    frame(w);
    EXPECT_EQ(texts_in(w, "add-text"), std::vector<std::string>{"New text"});
    // A point near the bottom right corner of the 360 by 420 window, away from the menu, so the
    // click dismisses it without choosing an entry.
    drive::click(w, {350, 410});
    frame(w);
    // The menu must really be closed here, otherwise the next click on the button would not be a
    // reopening.
    ASSERT_EQ(w.find("add-text"), nullptr);

    platform::set_current_ui_language(1);
    drive::click(w, centre(w, "add-layer-button"));
    frame(w);
    // The texts are copied out and the language is put back before anything is compared, so a
    // failed expectation leaves language 0 for the tests that follow.
    const std::vector<std::string> german = texts_in(w, "add-text");
    platform::set_current_ui_language(0);
    EXPECT_EQ(german, std::vector<std::string>{std::string(model::ui_strings(1).text(model::UiRow::MenuNewText))});
    // If the table held the English text for language 1 as well, the expectation above would pass
    // even with stale labels; this one rules that out.
    EXPECT_NE(german, std::vector<std::string>{"New text"});
}

// The shape-add and animator-add items: id, label, and the kind each hands to its command,
// seen by comparing the layer it changed with the same layer of a twin document changed by
// the command itself.
TEST_F(EditorMenusTest, KindMenusHandEachItemsKindToTheirCommand) {
    using commands::NewShapeItem;
    // `shape` picks the menu: true is the shape-add menu on layer 1, false the animator menu on
    // layer 2. `at` is the item's place in the list and `kind` the number given to the command.
    struct Case {
        bool shape;
        std::size_t at;
        const char* id;
        const char* label;
        std::uint8_t kind;
    };
    // In each row `at` equals `kind`, so the table also fixes the menu order to the order of the
    // kinds, 0 to 6 in both menus.
    const Case cases[] = {
        {true, 0, "shape-add-0", "Draw on", 0},        {true, 1, "shape-add-1", "Repeat", 1},
        {true, 2, "shape-add-2", "Grow or shrink", 2}, {true, 3, "shape-add-3", "Wobble", 3},
        {true, 4, "shape-add-4", "Round corners", 4},  {true, 5, "shape-add-5", "Outline", 5},
        {true, 6, "shape-add-6", "Fill", 6},           {false, 0, "animator-0", "Position", 0},
        {false, 1, "animator-1", "Size", 1},           {false, 2, "animator-2", "Rotation", 2},
        {false, 3, "animator-3", "Opacity", 3},        {false, 4, "animator-4", "Text colour", 4},
        {false, 5, "animator-5", "Letter spacing", 5}, {false, 6, "animator-6", "Blur", 6},
    };
    gui::Window& w = open([](gui::Window&, auto&) { return gui::div().size_full(); });
    const model::Project twin = project_with({layer_of(1, model::content::Shape{}), layer_of(2, model::TextLayer{})});
    // Looks the document up by session number, since two are compared and just one of them can be
    // current.
    const auto layer_in = [&](std::uint32_t session, std::uint64_t id) {
        const model::Project& p = document::current_project(*document::find_session(state().documents, session));
        return p.comps[0].layers[model::position_of(p.comps[0].layers, id)];
    };
    for (const Case& c : cases) {
        // Each case opens two fresh copies of the twin, so a change made by one case cannot show
        // up in the next.
        open_document(twin);
        const std::uint32_t by_menu = document::current_session(state().documents)->session_number;
        open_document(twin);
        const std::uint32_t by_command = document::current_session(state().documents)->session_number;
        const std::uint64_t id = c.shape ? 1 : 2;
        const commands::LayerControl menu_control{by_menu, 1, id}, command_control{by_command, 1, id};
        // The document opened second is current by now, so the menu's item has to reach the first
        // one through the session number in its control.
        const MenuEntries items =
            c.shape ? shape_add_items(weak, menu_control) : animator_add_items(weak, menu_control);
        // One item for each kind from 0 to 6; this has to hold before the list is indexed with
        // `at`.
        ASSERT_EQ(items.size(), 7u);
        const ui::components::menu::MenuItem& item = items[c.at];
        EXPECT_EQ(item.id(), c.id);
        EXPECT_EQ(item.label(), c.label);
        (*item.on_select())(w, app);
        update_editor(app, weak, [&](Editor& e, EditorHost& host) {
            if (c.shape) commands::add_shape_item(e, host, command_control, static_cast<NewShapeItem>(c.kind));
            else commands::add_animator_from_menu(e, host, command_control, c.kind);
        });
        // Without this check the comparison below would also pass if the item and the command both
        // did nothing.
        EXPECT_NE(layer_in(by_menu, id), twin.comps[0].layers[c.shape ? 0 : 1]) << c.id;
        EXPECT_EQ(layer_in(by_menu, id), layer_in(by_command, id)) << c.id;
    }
}

TEST_F(EditorMenusTest, ProjectRowMenusEndWithTheirDangerousEntryAfterASeparator) {
    const MenuEntries comps = comp_row_items(weak, ProjectItem{1, 1});
    EXPECT_EQ(ids_of(comps), (std::vector<std::string>{"comp-add", "comp-dup", "-", "comp-del"}));
    EXPECT_EQ(comps.back().label(), "Delete");
    const MenuEntries assets = asset_row_items(weak, ProjectItem{1, 5});
    EXPECT_EQ(ids_of(assets), (std::vector<std::string>{"asset-replace", "-", "asset-remove"}));
    for (const MenuEntries* items : {&comps, &assets}) {
        for (std::size_t i = 0; i < items->size(); ++i) {
            // Just the last index may be dangerous: of the four composition entries, index 3
            // passes because 3 + 1 == 4, and the separator at index 2 must not be marked.
            EXPECT_EQ((*items)[i].is_danger(), i + 1 == items->size()) << (*items)[i].id();
        }
    }
}

TEST_F(EditorMenusTest, CompositionRowMenuActsOnlyOnItsOwnDocument) {
    struct Case {
        const char* name;
        bool same_document;
        std::size_t comps_after;
    };
    const Case cases[] = {{"its document", true, 3}, {"another document is current", false, 2}};
    for (const Case& c : cases) {
        open_document(project_of({comp(1), comp(2)}));
        const std::uint32_t session = document::current_session(state().documents)->session_number;
        gui::Window& w = open([&](gui::Window&, auto&) {
            // `session + 1` differs from the current document's number, so that row belongs
            // elsewhere. Duplicating composition 2 takes the project from 2 to 3 in the first case
            // and leaves it at 2 in the second.
            return comp_row(ProjectItem{c.same_document ? session : session + 1, 2});
        });
        drive::click(w, centre(w, "row"));
        frame(w);
        drive::click(w, centre(w, "comp-dup"));
        frame(w);
        EXPECT_EQ(w.find("comp-dup"), nullptr) << c.name;
        EXPECT_EQ(comps_when_closed, std::vector<std::size_t>{2}) << c.name;  // closed before the copy
        // Kept, the first case's record would make the second compare {2, 2} with {2}.
        comps_when_closed.clear();
        EXPECT_EQ(document::current_project(state().documents)->comps.size(), c.comps_after) << c.name;
    }
}

TEST_F(EditorMenusTest, ClickAfterTheEditorIsGoneOnlyClosesTheMenu) {
    open_document(project_of({comp(1), comp(2)}));
    const std::uint32_t session = document::current_session(state().documents)->session_number;
    gui::Window& w = open([&](gui::Window&, auto&) { return comp_row(ProjectItem{session, 2}); });
    drive::click(w, centre(w, "row"));
    frame(w);
    // The entry's position is taken while the menu is open, so the later click needs nothing from
    // the editor.
    const gui::Point del = centre(w, "comp-del");
    editor.reset();
    // Proves that no other owner keeps the editor alive; otherwise the click below would still
    // reach a working one.
    ASSERT_FALSE(weak.upgrade());
    drive::click(w, del);
    frame(w);
    EXPECT_EQ(w.find("comp-del"), nullptr);
}

}  // namespace
}  // namespace editor::controller
