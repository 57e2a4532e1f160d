// The menu bar: eight menus with their items, texts and actions in order, the Appearance
// item that the preferences check, the AI Connect submenu by session state and File › Close
// by whether anything on the focus path closes.
#include "startup/menu_bar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui_fixture.hpp"
#include "platform/ui_language.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/preference_store.hpp"
#include "ui/appearance.hpp"
#include "startup/app_record.hpp"

namespace {

using startup::AiConnectMenu;
using Lines = std::vector<std::string>;

// One line per item: "text = action", "-" for a separator, "text >" for a submenu followed
// by its items indented; " [checked]" and " [disabled]" where set. `texts` false leaves the
// texts out, so the structure can be compared apart from them.
void describe(const gui::Menu& menu, bool texts, const std::string& indent, Lines& out) {
    // Items are written in menu order, one line each, and a submenu's lines follow directly after
    // its parent's, so comparing two lists checks order and nesting together.
    for (const gui::MenuItem& item : menu.items) {
        // Without texts an action line starts at its "= " and a submenu line is just ">", which is
        // the form structure_of cuts the expected lines down to. The two must change together.
        const std::string text = texts ? item.name + " " : "";
        std::string line;
        // Only the Action case reads item.action, so the other kinds need not carry one.
        switch (item.kind) {
            case gui::MenuItem::Kind::Separator: line = "-"; break;
            case gui::MenuItem::Kind::Action: line = text + "= " + std::string(item.action->name()); break;
            case gui::MenuItem::Kind::Submenu: line = text + ">"; break;
            case gui::MenuItem::Kind::SystemMenu: line = text + "(system)"; break;
        }
        // An item with both marks gets them in this order, and expected lines must be written the
        // same way.
        if (item.checked) line += " [checked]";
        if (item.disabled) line += " [disabled]";
        out.push_back(indent + line);
        // Each level adds two spaces, so the items below "Appearance >" are expected as "  System
        // = …".
        if (item.submenu) describe(*item.submenu, texts, indent + "  ", out);
    }
}

// The title line is written only with texts, while a disabled menu is marked in both forms. No
// expected list has that mark, so a menu that is disabled by mistake fails both comparisons.
Lines described(const gui::Menu& menu, bool texts) {
    Lines out;
    if (texts) out.push_back("# " + menu.name);
    if (menu.disabled) out.push_back("[disabled menu]");
    describe(menu, texts, "", out);
    return out;
}

// The same lines without their texts.
Lines structure_of(const Lines& lines) {
    // Turns the full expected lines into what described() gives with texts off, so that one table
    // serves both tests.
    Lines out;
    for (const std::string& line : lines) {
        if (line.starts_with("# ")) continue;
        // Each line needs at least one character other than a space: for an empty line the search
        // finds nothing and substr throws. The indent is put back at the end, since it carries the
        // nesting.
        const std::size_t indent = line.find_first_not_of(' ');
        std::string rest = line.substr(indent);
        // Cuts at the first "= ", so a text must not contain one itself. "Close =
        // shell::CloseDocument [disabled]" becomes "= shell::CloseDocument [disabled]" with its
        // mark kept, "Appearance >" becomes ">", and "-" passes through unchanged.
        if (const std::size_t at = rest.find("= "); at != std::string::npos) rest = rest.substr(at);
        else if (rest.ends_with(">")) rest = ">";
        out.push_back(line.substr(0, indent) + rest);
    }
    return out;
}

// The bar with the AI Connect session off, nothing that closes on the focus path and no
// preferences installed.
const std::vector<Lines>& expected_bar() {
    // The position in this table is the position in the bar, and the first line of each list is
    // the menu's title. Other tests here address items by number: Close is item 8 of menu 1, and
    // in menu 6 Appearance is item 14 and AI Connect item 16, separators counted and submenu items
    // not. Adding or moving a line means checking those numbers as well.
    static const std::vector<Lines> bar = {
        {"# Kinema Works", "About Kinema Works = shell::About", "Settings… = shell::OpenSettings",
         "Check for Updates… = shell::CheckForUpdates", "Contact Support… = shell::ContactSupport", "-",
         "Hide Kinema Works = shell::Hide", "-", "Quit Kinema Works = shell::Quit"},
        {"# File", "New project = kinema::NewProject", "Start screen = kinema::ShowStart", "Open = kinema::Open",
         "Open the demo project = kinema::OpenDemo", "-", "Import = kinema::Import",
         "Find moved files = kinema::Relink", "-", "Close = shell::CloseDocument [disabled]", "Save = kinema::Save",
         "Save as = kinema::SaveAs", "-", "Export = kinema::Export", "Exports = kinema::RenderQueue",
         "Save this frame = kinema::SaveFrame"},
        {"# Edit", "Undo = kinema::Undo", "Redo = kinema::Redo", "-", "Copy = kinema::Copy", "Paste = kinema::Paste",
         "Duplicate = kinema::Duplicate", "Split at the playhead = kinema::SplitLayer", "Delete = kinema::Delete", "-",
         "Select all = kinema::SelectAll", "Select none = kinema::Deselect"},
        {"# Composition", "New composition = kinema::NewComp", "Composition settings = kinema::CompSettings", "-",
         "Make a composition of the layers = kinema::Precompose", "Trim to the work area = kinema::TrimToWorkArea",
         "Add marker = kinema::AddMarker", "-", "Clear preview memory = kinema::ClearPreview"},
        {"# Layer",
         "New text = kinema::NewText",
         "New shape = kinema::NewShape",
         "New solid colour = kinema::NewSolid",
         "New helper = kinema::NewNull",
         "New adjustment layer = kinema::NewAdjustment",
         "New camera = kinema::NewCamera",
         "New light = kinema::NewLight",
         "New mask = kinema::NewMask",
         "-",
         "Bring to front = kinema::BringToFront",
         "Bring forward = kinema::BringForward",
         "Send backward = kinema::SendBackward",
         "Send to back = kinema::SendToBack",
         "-",
         "Pivot to the middle = kinema::CenterAnchor",
         "Fill the composition = kinema::FitToComp",
         "Reset position and size = kinema::ResetTransform",
         "-",
         "Change time freely = kinema::TimeRemap",
         "Play backwards = kinema::TimeReverse",
         "Hold this frame = kinema::FreezeFrame",
         "Change speed = kinema::StretchDialog",
         "-",
         "Start here = kinema::TrimIn",
         "End here = kinema::TrimOut"},
        {"# Animation", "Add keyframe = kinema::AddKeyframe", "Delete keyframes = kinema::DeleteKeys", "-",
         "Smooth start and stop = kinema::EaseSmooth", "Smooth arrival = kinema::EaseIn",
         "Smooth start = kinema::EaseOut", "Even = kinema::EaseEven", "Jump = kinema::EaseJump", "-",
         "Reverse keyframes = kinema::ReverseKeys", "Wiggle keyframes = kinema::WigglerDialog", "-",
         "Previous keyframe = kinema::PrevKey", "Next keyframe = kinema::NextKey",
         "Only animated = kinema::RevealAnimated", "Curves = kinema::ToggleGraph"},
        {"# View",
         "Play = kinema::PlayPause",
         "Loop = kinema::ToggleLoop",
         "-",
         "Zoom in = kinema::ZoomIn",
         "Zoom out = kinema::ZoomOut",
         "Fit = kinema::ZoomFit",
         "Actual size = kinema::Zoom100",
         "-",
         "Grid = kinema::ToggleGrid",
         "Safe areas = kinema::ToggleSafe",
         "Transparency grid = kinema::ToggleChecker",
         "Draw only part = kinema::ToggleRegion",
         "Full screen = kinema::FullScreen",
         "-",
         "Appearance >",
         "  System = shell::SetAppearance [checked]",
         "  Light = shell::SetAppearance",
         "  Dark = shell::SetAppearance",
         "-",
         "AI Connect >",
         "  Turn On for This Session = shell::ToggleAiConnect",
         "  AI Connect Settings… = shell::AiConnectSettings"},
        {"# Window", "Minimize = shell::Minimize", "Zoom = shell::ZoomWindow", "-"},
    };
    return bar;
}

// Each test gets a fresh app on the offscreen platform, with the app record put in place before
// any bar is built.
class MenuBarTest : public ::testing::Test {
protected:
    MenuBarTest() : app(gui::testing::offscreen_platform()) { shell::set_app(startup::kinema_app_info()); }

    // The result refers to the app's own list, not a copy, so take it again after each build
    // instead of keeping one from before.
    const std::vector<gui::Menu>& build(startup::MenuBarState state) {
        startup::build_menu_bar(app, state);
        return app.menus();
    }

    gui::App app;
};

// This is the state the expected bar is written for; the two tests that compare the whole bar
// depend on it.
constexpr startup::MenuBarState kStartState{.ai_connect = AiConnectMenu::Off, .close_document_handled = false};

TEST_F(MenuBarTest, EightMenusSendTheirActionsInOrder) {
    const std::vector<gui::Menu>& menus = build(kStartState);
    // The sizes must agree before the loop, which uses the bar's index on the expected table too.
    ASSERT_EQ(menus.size(), expected_bar().size());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        // Without texts the compared lines do not say which menu they belong to, so the expected
        // title, such as "# File", is added to a failure.
        EXPECT_EQ(described(menus[i], false), structure_of(expected_bar()[i])) << expected_bar()[i].front();
    }
}

TEST_F(MenuBarTest, EightMenusShowTheirEnglishTexts) {
    const std::vector<gui::Menu>& menus = build(kStartState);
    ASSERT_EQ(menus.size(), expected_bar().size());
    // With texts on, the title line is compared along with the items, so a renamed menu fails here
    // and not in the structure test.
    for (std::size_t i = 0; i < menus.size(); ++i) EXPECT_EQ(described(menus[i], true), expected_bar()[i]);
}

TEST_F(MenuBarTest, ARebuildInGermanRenamesTheMenusButNotTheApplicationMenu) {
    // The language belongs to the process and not to the app, so it is set back before the first
    // check: a failing ASSERT returns at once and would leave German on for the tests after it.
    // The names checked below are still German, since they were fixed when the bar was built.
    platform::set_current_ui_language(1);
    const std::vector<gui::Menu>& menus = build(kStartState);
    platform::set_current_ui_language(0);
    ASSERT_EQ(menus.size(), 8u);
    EXPECT_EQ(menus[0].name, "Kinema Works");
    EXPECT_EQ(menus[1].name, "Ablage");
    EXPECT_EQ(menus[6].name, "Darstellung");
    EXPECT_EQ(menus[7].name, "Fenster");
}

// Gives an empty menu when the index is past the end or the item has no submenu, so that a wrong
// layout fails the caller's size check instead of following a null pointer. The empty menu is
// static because a reference to it is returned.
const gui::Menu& submenu_of(const gui::Menu& menu, std::size_t index) {
    static const gui::Menu none;
    return index < menu.items.size() && menu.items[index].submenu ? *menu.items[index].submenu : none;
}

TEST_F(MenuBarTest, TheAppearanceInForceIsTheCheckedOneOnEachRebuild) {
    using shell::AppearanceMode;
    struct Row {
        std::optional<AppearanceMode> installed;  // none: no appearance set yet
        AppearanceMode checked;
    };
    // The row with nothing installed must come first: the rows share one app, and nothing in the
    // loop takes an appearance away again once it is set. Dark and Light come before System so
    // that the last row has to move the check back.
    for (const Row& r :
         {Row{std::nullopt, AppearanceMode::System}, Row{AppearanceMode::Dark, AppearanceMode::Dark},
          Row{AppearanceMode::Light, AppearanceMode::Light}, Row{AppearanceMode::System, AppearanceMode::System}}) {
        if (r.installed) app.set_global(ui::AppearanceSetting{*r.installed});
        const std::vector<gui::Menu>& menus = build(kStartState);
        ASSERT_EQ(menus.size(), 8u);
        // Item 14 of View, counting from zero with separators included.
        const gui::Menu& appearance = submenu_of(menus[6], 14);
        ASSERT_EQ(appearance.items.size(), 3u);
        for (const gui::MenuItem& item : appearance.items) {
            // The cast is unchecked and relies on all three items sending shell::SetAppearance, as
            // the expected bar has them.
            const shell::SetAppearance& sent = static_cast<const shell::SetAppearance&>(*item.action);
            // Compares both ways, so with Dark installed the Dark item must be checked and the
            // System and Light items must not be.
            EXPECT_EQ(item.checked, sent.mode == r.checked) << item.name;
        }
    }
}

TEST_F(MenuBarTest, TheSessionStateDecidesTheAiConnectItemsAndTheFocusPathTheCloseItem) {
    struct Row {
        startup::MenuBarState state;
        std::size_t view_items;
        const char* first_ai_connect_item;  // none without the submenu
        bool close_disabled;
    };
    // Without a session View loses the AI Connect submenu and the separator before it, so 17 items
    // become 15. The second value of the state says that something handles the close, so it is the
    // opposite of close_disabled.
    const Row rows[] = {
        {{AiConnectMenu::NoSession, false}, 15, nullptr, true},
        {{AiConnectMenu::Off, true}, 17, "Turn On for This Session", false},
        {{AiConnectMenu::On, false}, 17, "Turn Off AI Connect", true},
    };
    for (const Row& r : rows) {
        const std::vector<gui::Menu>& menus = build(r.state);
        ASSERT_EQ(menus.size(), 8u);
        const gui::Menu& view = menus[6];
        ASSERT_EQ(view.items.size(), r.view_items);
        // Holds for every row: the last item is AI Connect when there is a session and Appearance
        // when there is none, which also shows that no separator is left dangling at the end.
        EXPECT_EQ(view.items.back().kind, gui::MenuItem::Kind::Submenu);
        if (r.first_ai_connect_item) {
            const gui::Menu& ai = submenu_of(view, 16);
            ASSERT_EQ(ai.items.size(), 2u);
            EXPECT_EQ(ai.items[0].name, r.first_ai_connect_item);
            // Turning on and turning off send the same action; only the item's text follows the
            // state.
            EXPECT_EQ(ai.items[0].action->name(), "shell::ToggleAiConnect");
            EXPECT_EQ(ai.items[1].action->name(), "shell::AiConnectSettings");
        } else {
            EXPECT_EQ(view.items.back().name, "Appearance");
        }
        // Item 8 of File, separators counted. The action is checked first, so that a shifted menu
        // is not mistaken for a wrong disabled state.
        const gui::MenuItem& close = menus[1].items[8];
        EXPECT_EQ(close.action->name(), "shell::CloseDocument");
        EXPECT_EQ(close.disabled, r.close_disabled);
    }
}

}  // namespace
