/*
 * Drives the application menu strip through a fake window and checks what it shows and where its
 * entries' actions land. The fixture's `show` installs the menus in the app, draws a root with the
 * strip and a focused editor, and the tests then click, hover or press keys by element name.
 * Handlers on the editor and on the root write to two separate lists, so a test sees whether an
 * action reached the element that had the focus or leaked to the strip's own ancestors. Records
 * found by name are read after a frame has drawn the change they describe.
 */
#include "ui/chrome/menu_strip.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "component_fixture.hpp"
#include "event_driver.hpp"
#include "gui-kit/theme.hpp"
#include "gui/app/menu.hpp"
#include "gui/element/div.hpp"
#include "painted.hpp"
#include "painted_text.hpp"
#include "test_icons.hpp"

namespace ui::chrome {
namespace {

using gui::Menu;
using gui::MenuItem;
namespace drive = gui::testing;

// These actions carry no data, so a handler tells them apart by type alone. Entries built from the
// same action, such as the numbered Cut entries of the tall menus, look alike to it.
struct Cut : gui::ActionOf<Cut> {
    static constexpr std::string_view kName = "test::Cut";
};
struct Paste : gui::ActionOf<Paste> {
    static constexpr std::string_view kName = "test::Paste";
};
struct Grid : gui::ActionOf<Grid> {
    static constexpr std::string_view kName = "test::Grid";
};

// Takes the item by value and hands it back, so that it can wrap a factory call inside the nested
// lists of `sample_menus`.
MenuItem disabled(MenuItem item) {
    item.disabled = true;
    return item;
}

MenuItem checked(MenuItem item) {
    item.checked = true;
    return item;
}

// Edit is the menu with the edge cases. Its seven items become Cut (0), one separator (1), Paste
// (2) and Show (3): the leading separator and the system menu take no index, and the pair in the
// middle counts once. Tests address entries by these numbers, so a change of order here changes
// them.
std::vector<Menu> sample_menus() {
    return {
        {"File", false, {MenuItem::action_item("Cut", Cut{})}},
        {"Edit",
         false,
         {MenuItem::separator(), MenuItem::action_item("Cut", Cut{}), MenuItem::separator(), MenuItem::separator(),
          MenuItem::system_menu("Services"), disabled(MenuItem::action_item("Paste", Paste{})),
          MenuItem::sub({"Show", false, {checked(MenuItem::action_item("Grid", Grid{}))}})}},
        {"View", false, {MenuItem::action_item("Grid", Grid{})}},
    };
}

class MenuStripTest : public ui::testing::ComponentTest {
protected:
    // A root holding a focused editor and, beside it, a strip. The editor's actions go to `got`;
    // the root's, which only actions dispatched from the strip itself would reach, to `stray`.
    gui::Window& show(bool compact, std::vector<Menu> menus, gui::Size size = {600, 400}) {
        // Set before the window opens, so that the first frame already has the menus to draw.
        app.set_menus(std::move(menus));
        gui::Window& w = open(
            [this, compact](gui::Window&, gui::Context<gui::testing::Sketch>&) -> gui::AnyElement {
                return gui::div()
                    .id("root")
                    .size_full()
                    .on_action<Cut>([this](const Cut&, gui::Window&, gui::App&) { stray.push_back("cut"); })
                    .on_action<Grid>([this](const Grid&, gui::Window&, gui::App&) { stray.push_back("grid"); })
                    .child(MenuStrip().compact(compact))
                    .child(
                        gui::div()
                            .id("editor")
                            .w(100)
                            .h(40)
                            .track_focus(editor)
                            .on_action<Cut>([this](const Cut&, gui::Window&, gui::App&) { got.push_back("cut"); })
                            .on_action<Paste>([this](const Paste&, gui::Window&, gui::App&) { got.push_back("paste"); })
                            .on_action<Grid>([this](const Grid&, gui::Window&, gui::App&) { got.push_back("grid"); }));
            },
            size);
        // The editor has to hold the focus before a menu opens: a chosen entry's action goes to
        // the element focused at that time, and the dispatch tests read `got` to see it arrive.
        w.focus(editor);
        frame(w);
        return w;
    }

    // The labels of the open menus' entries ("-" for a separator's place), in order.
    static std::vector<std::string> entries(gui::Window& w) {
        std::vector<std::string> out;
        // Records of open submenus are picked up as well. A submenu's entries follow the entry
        // that opened it, so hovering File in the compact menu gives File, Cut, Edit, View.
        for (const gui::ElementRecord& r : w.records()) {
            if (r.role == "menuitem") out.push_back(r.label);
        }
        return out;
    }

    // Initialised from the base fixture's `app`, which exists before this class's members do. The
    // render lambda of `show` reaches it through `this` whenever it runs.
    gui::FocusHandle editor = app.focus_handle();
    std::vector<std::string> got;
    std::vector<std::string> stray;
};

TEST_F(MenuStripTest, FullFormShowsOneButtonPerMenu) {
    gui::Window& w = show(false, sample_menus());
    const char* names[] = {"File", "Edit", "View"};
    // Holds the right edge of the button before. Starting at -1 lets the first button sit at 0;
    // from then on a button must start strictly beyond its neighbour's right edge, so touching
    // buttons fail.
    float left = -1;
    for (int i = 0; i < 3; ++i) {
        const gui::ElementRecord* b = w.find(gui::ElementId("app-menu", i).text());
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->label, names[i]);
        EXPECT_EQ(b->role, "button");
        EXPECT_FLOAT_EQ(b->bounds.size.height, 28);
        EXPECT_GT(b->bounds.left(), left);
        left = b->bounds.right();
    }
    // The buttons alone give no entries: a menu's contents are drawn only once it is opened.
    EXPECT_TRUE(entries(w).empty());
}

TEST_F(MenuStripTest, AMenuSkipsSystemMenusAndCollapsesSeparators) {
    gui::Window& w = show(false, sample_menus());
    click_on(w, "app-menu:1");
    EXPECT_EQ(entries(w), (std::vector<std::string>{"Cut", "Paste", "Show"}));
    // The leading separator is gone and the run of two is one: Paste sits at index 2.
    EXPECT_NE(w.find("menu-item:0"), nullptr);
    // Index 1 belongs to the separator that survives, which gets no record under this name.
    // Numbering therefore counts separators but not the skipped system menu, or Paste would be at
    // 3.
    EXPECT_EQ(w.find("menu-item:1"), nullptr);
    ASSERT_NE(w.find("menu-item:2"), nullptr);
    EXPECT_EQ(w.find("menu-item:2")->label, "Paste");
    EXPECT_GE(w.find("popup-menu")->bounds.size.width, 220);
}

TEST_F(MenuStripTest, ChoosingAnEntryDispatchesItsActionToTheFocusedElement) {
    gui::Window& w = show(false, sample_menus());
    click_on(w, "app-menu:1");
    click_on(w, "menu-item:2");  // disabled: nothing happens, the menu stays
    EXPECT_TRUE(got.empty());
    ASSERT_NE(w.find("popup-menu"), nullptr);

    // Both the editor and the root handle Cut, so one "cut" in `got` with `stray` empty shows that
    // the action went to the editor and stopped there. Choosing also closes the menu and gives the
    // focus back.
    click_on(w, "menu-item:0");
    EXPECT_EQ(got, (std::vector<std::string>{"cut"}));
    EXPECT_EQ(w.find("popup-menu"), nullptr);
    EXPECT_TRUE(w.find("editor")->focused);
    EXPECT_TRUE(stray.empty());
}

TEST_F(MenuStripTest, SubmenusOpenAndTheirEntriesDispatch) {
    gui::Window& w = show(false, sample_menus());
    click_on(w, "app-menu:1");
    // Hovering is enough to open the submenu; no click is sent. Show is at index 3 because the
    // separator before Paste takes index 1.
    drive::mouse_move(w, w.find("menu-item:3")->bounds.center());
    frame(w);
    EXPECT_EQ(entries(w), (std::vector<std::string>{"Cut", "Paste", "Show", "Grid"}));
    const auto& records = w.records();
    // Searching from the end finds the last record with this label. View has a Grid entry too, but
    // its menu is closed here.
    const auto grid =
        std::find_if(records.rbegin(), records.rend(), [](const gui::ElementRecord& r) { return r.label == "Grid"; });
    ASSERT_NE(grid, records.rend());
    // The checked entry shows the check mark; the unchecked one beside the submenu shows none.
    const auto marks = ui::testing::painted_in<gui::IconPrimitive>(w, grid->bounds);
    // Fatal on a mismatch, since the next line reads the first element.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].svg.bytes(), ui::testing::test_icon("icons/check.svg"));
    EXPECT_TRUE(ui::testing::painted_in<gui::IconPrimitive>(w, w.find("menu-item:0")->bounds).empty());
    drive::click(w, grid->bounds.center());
    frame(w);
    EXPECT_EQ(got, (std::vector<std::string>{"grid"}));
    EXPECT_TRUE(stray.empty());
}

// The three menus have different entries (Cut; Cut, Paste, Show; Grid), so the list of entries
// alone tells which one is open after a key press.
TEST_F(MenuStripTest, LeftAndRightMoveToTheNeighbouringMenu) {
    gui::Window& w = show(false, sample_menus());
    click_on(w, "app-menu:0");
    EXPECT_EQ(entries(w), (std::vector<std::string>{"Cut"}));

    drive::key(w, "right");
    settle(w);
    EXPECT_EQ(entries(w), (std::vector<std::string>{"Cut", "Paste", "Show"}));
    // The full path is needed to name the popup of the second menu in particular. That popup must
    // hold the focus, or the next arrow key would not reach it.
    const gui::ElementRecord* second = w.find("app-menu:1:dropdown/popover-content/popup-menu");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->focused);

    drive::key(w, "right");
    settle(w);
    EXPECT_EQ(entries(w), (std::vector<std::string>{"Grid"}));
    drive::key(w, "right");  // wraps round to the first
    settle(w);
    EXPECT_EQ(entries(w), (std::vector<std::string>{"Cut"}));
    // Wraps the other way: left from File, the first menu, lands on View, the last.
    drive::key(w, "left");
    settle(w);
    EXPECT_EQ(entries(w), (std::vector<std::string>{"Grid"}));

    // The moved-to menu still dispatches to the element focused before the first opened.
    drive::key(w, "down");
    // View has a single entry, so one step down is on Grid and Enter chooses it.
    drive::key(w, "enter");
    settle(w);
    EXPECT_EQ(got, (std::vector<std::string>{"grid"}));
    EXPECT_TRUE(entries(w).empty());
    EXPECT_TRUE(w.find("editor")->focused);
    EXPECT_TRUE(stray.empty());
}

// Forty entries need far more room than the window has. With a height of 300 and a margin of 64
// the popup may be at most 236 high, plus half a pixel for rounding, and the lower bound of 200
// checks that it uses most of that room.
TEST_F(MenuStripTest, ATallMenuStopsShortOfTheWindowAndScrolls) {
    std::vector<MenuItem> many;
    for (int i = 0; i < 40; ++i) many.push_back(MenuItem::action_item("Cut " + std::to_string(i), Cut{}));
    gui::Window& w = show(false, {{"Long", false, many}}, {500, 300});
    click_on(w, "app-menu:0");
    const gui::ElementRecord* popup = w.find("popup-menu");
    ASSERT_NE(popup, nullptr);
    EXPECT_LE(popup->bounds.size.height, 300 - 64 + 0.5f);
    EXPECT_GT(popup->bounds.size.height, 200);
    drive::scroll(w, popup->bounds.center(), {0, -400});
    frame(w);
    // Scrolling by 400 carries the eleventh entry past the popup's top edge, which proves that the
    // contents moved inside a popup of limited height.
    EXPECT_LT(w.find("menu-item:10")->bounds.top(), popup->bounds.top());
}

// Here the height limit would be negative: 50 less the margin of 64 is -14. The popup must still
// keep a row of 28, and the keyboard must still be able to choose from it.
TEST_F(MenuStripTest, InAWindowShorterThanTheMarginAMenuKeepsOneRow) {
    std::vector<MenuItem> many;
    for (int i = 0; i < 5; ++i) many.push_back(MenuItem::action_item("Cut " + std::to_string(i), Cut{}));
    gui::Window& w = show(false, {{"Long", false, many}}, {500, 50});
    click_on(w, "app-menu:0");
    const gui::ElementRecord* popup = w.find("popup-menu");
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(popup->bounds.size.height, 28);
    ASSERT_NE(w.find("menu-item:0"), nullptr);
    EXPECT_TRUE(w.find("menu-item:0")->visible);
    drive::key(w, "down");
    drive::key(w, "enter");
    settle(w);
    EXPECT_EQ(got, (std::vector<std::string>{"cut"}));
}

TEST_F(MenuStripTest, CompactFormListsEveryMenuAsASubmenu) {
    gui::Window& w = show(true, sample_menus());
    const gui::ElementRecord* button = w.find("app-menu");
    ASSERT_NE(button, nullptr);
    // The compact form has one button without an index, so a name with an index must not exist.
    EXPECT_EQ(w.find("app-menu:0"), nullptr);
    const auto icons = ui::testing::painted_in<gui::IconPrimitive>(w, button->bounds);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].svg.bytes(), ui::testing::test_icon("icons/menu.svg"));
    EXPECT_FLOAT_EQ(icons[0].bounds.size.width, 16);
    EXPECT_EQ(icons[0].color, gui_kit::color(app, "muted.foreground"));
    drive::mouse_move(w, button->bounds.center());
    // The tooltip does not have to be there at once, so the app runs until it appears, for three
    // seconds at most.
    ASSERT_TRUE(app.run_until([&] { return w.find("tooltip") != nullptr; }, std::chrono::seconds(3)));
    std::string tip;
    // The text may be painted in several pieces, so they are joined before the comparison.
    for (const gui::TextPrimitive& t : ui::testing::painted_in<gui::TextPrimitive>(w, w.find("tooltip")->bounds))
        tip += gui::testing::painted_text(t);
    EXPECT_EQ(tip, "Menu");

    click_on(w, "app-menu");
    EXPECT_EQ(entries(w), (std::vector<std::string>{"File", "Edit", "View"}));
    EXPECT_GE(w.find("popup-menu")->bounds.size.width, 200);

    // Hovering a menu's name opens that menu as a submenu, and its Cut entry lands between File
    // and Edit in the records.
    drive::mouse_move(w, w.find("menu-item:0")->bounds.center());
    frame(w);
    EXPECT_EQ(entries(w), (std::vector<std::string>{"File", "Cut", "Edit", "View"}));
}

TEST_F(MenuStripTest, WithNoMenusTheRowIsEmptyAndTheCompactDropdownStill200Wide) {
    // With nothing to list, the full form draws no button, while the compact button stays and
    // opens an empty popup that keeps its minimum width.
    gui::Window& full = show(false, {});
    EXPECT_EQ(full.find("app-menu:0"), nullptr);

    gui::Window& w = show(true, {});
    click_on(w, "app-menu");
    ASSERT_NE(w.find("popup-menu"), nullptr);
    EXPECT_GE(w.find("popup-menu")->bounds.size.width, 200);
    EXPECT_TRUE(entries(w).empty());
}

TEST_F(MenuStripTest, ANewMenuShowsOnTheNextFrame) {
    gui::Window& w = show(false, sample_menus());
    // Replaces three menus by one after the strip has been drawn. The missing second button then
    // shows that the strip follows the app's current menus and keeps none of the old ones.
    app.set_menus({{"Only", false, {}}});
    w.refresh();
    frame(w);
    EXPECT_EQ(w.find("app-menu:0")->label, "Only");
    EXPECT_EQ(w.find("app-menu:1"), nullptr);
}

}  // namespace
}  // namespace ui::chrome
