#include "editor/controller/editor_menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/sessions/documents.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/actions.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor_window_fixture.hpp"
#include "gui-kit/popover.hpp"
#include "ui/appearance.hpp"

namespace editor::controller {
namespace {

namespace drive = gui::testing;
using editor::testing::comp;
using editor::testing::project_of;

class EditorMenusTest : public testing::EditorWindowTest {
protected:
    // A project panel row that opens its composition menu on click.
    // Each close of the menu notes how many compositions the current document had then.
    gui::AnyElement comp_row(ProjectItem item) {
        gui_kit::Popover popover("comp-row");
        popover
            .on_open_change([this](bool open, gui::Window&, gui::App&) {
                if (!open && editor)
                    comps_when_closed.push_back(document::current_project(state().documents)->comps.size());
            })
            .trigger([](bool) { return gui::AnyElement(gui::div().id("row").w(200).h(24)); })
            .content(comp_row_menu(weak, item, "comp-row"));
        return gui::div().size_full().p(8).child(std::move(popover));
    }
    std::vector<std::size_t> comps_when_closed;
};

// The ids of `items`, a separator as "-".
std::vector<std::string> ids_of(const MenuEntries& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.is_separator() ? "-" : item.id());
    return ids;
}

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
    EXPECT_EQ(w.find("opt-0"), nullptr);
    drive::click(w, centre(w, "cap-0-button"));
    frame(w);
    const float y0 = centre(w, "opt-0").y, y1 = centre(w, "opt-1").y, y2 = centre(w, "opt-2").y;
    EXPECT_LT(y0, y1);
    EXPECT_LT(y1, y2);
    EXPECT_EQ(w.find("opt-3"), nullptr);
    drive::click(w, centre(w, "opt-1"));
    frame(w);
    EXPECT_EQ(ran, std::vector<std::string>{"Round"});
    EXPECT_EQ(w.find("opt-1"), nullptr);
}

TEST_F(EditorMenusTest, DropdownWithoutOptionsOpensAnEmptyMenu) {
    gui::Window& w =
        open([](gui::Window&, auto&) { return gui::div().size_full().child(icon_button("weight", "Bold", {})); });
    drive::click(w, centre(w, "weight-button"));
    frame(w);
    EXPECT_NE(w.find("weight/popover-content"), nullptr);
    EXPECT_EQ(w.find("opt-0"), nullptr);
}

TEST_F(EditorMenusTest, AddLayerMenuShowsTheAdvancedLayersOnlyInAdvancedMode) {
    EXPECT_EQ(ids_of(add_layer_items(false)),
              (std::vector<std::string>{"add-text", "add-shape", "add-solid", "add-file"}));
    EXPECT_EQ(ids_of(add_layer_items(true)),
              (std::vector<std::string>{"add-text", "add-shape", "add-solid", "add-file", "-", "add-null",
                                        "add-adjustment", "add-camera", "add-light"}));
    for (const auto& item : add_layer_items(true)) {
        EXPECT_EQ(item.icon_name().has_value(), !item.is_separator()) << item.id();
    }
}

TEST_F(EditorMenusTest, AddLayerItemClosesTheMenuThenSendsItsAction) {
    ui::set_advanced_mode(true, app);
    std::vector<std::string> sent;
    const gui::FocusHandle focus = app.focus_handle();
    gui::Window& w = open(
        [&](gui::Window&, auto& cx) {
            return gui::div()
                .size_full()
                .p(8)
                .track_focus(focus)
                .on_action<kinema::NewCamera>(
                    [&](const kinema::NewCamera&, gui::Window&, gui::App&) { sent.push_back("camera"); })
                .child(add_layer_menu(cx.app()));
        },
        {360, 420});
    w.focus(focus);
    drive::click(w, centre(w, "add-layer-button"));
    frame(w);
    ASSERT_NE(w.find("add-light"), nullptr);
    drive::save_png(w.render_image(), "/tmp/add_layer_menu.png");
    drive::click(w, centre(w, "add-camera"));
    frame(w);
    EXPECT_EQ(sent, std::vector<std::string>{"camera"});
    EXPECT_EQ(w.find("add-camera"), nullptr);
}

TEST_F(EditorMenusTest, ProjectRowMenusEndWithTheirDangerousEntryAfterASeparator) {
    const MenuEntries comps = comp_row_items(weak, ProjectItem{1, 1});
    EXPECT_EQ(ids_of(comps), (std::vector<std::string>{"comp-add", "comp-dup", "-", "comp-del"}));
    EXPECT_EQ(comps.back().label(), "Delete");
    const MenuEntries assets = asset_row_items(weak, ProjectItem{1, 5});
    EXPECT_EQ(ids_of(assets), (std::vector<std::string>{"asset-replace", "-", "asset-remove"}));
    for (const MenuEntries* items : {&comps, &assets}) {
        for (std::size_t i = 0; i < items->size(); ++i) {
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
            return comp_row(ProjectItem{c.same_document ? session : session + 1, 2});
        });
        drive::click(w, centre(w, "row"));
        frame(w);
        drive::click(w, centre(w, "comp-dup"));
        frame(w);
        EXPECT_EQ(w.find("comp-dup"), nullptr) << c.name;
        EXPECT_EQ(comps_when_closed, std::vector<std::size_t>{2}) << c.name;  // closed before the copy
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
    const gui::Point del = centre(w, "comp-del");
    editor.reset();
    ASSERT_FALSE(weak.upgrade());
    drive::click(w, del);
    frame(w);
    EXPECT_EQ(w.find("comp-del"), nullptr);
}

}  // namespace
}  // namespace editor::controller
