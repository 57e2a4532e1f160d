// The one Settings window: opening it again brings it forward on the page it shows, a page
// asked for from outside switches it or opens one on it, Ctrl+, pressed in it opens no second
// one, Ctrl+W closes only it, and a window opened after a close starts at General. Each page
// scrolls on its own. Its navigation lists the pages that apply, works from the keyboard, and
// turns icon-only below 640 px.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "event_driver.hpp"
#include "settings_fixture.hpp"
#include "shell/actions/shell_actions.hpp"
#include "shell/actions/shell_bindings.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/settings/settings_actions.hpp"
#include "shell/update/updates.hpp"

namespace shell::settings {
namespace {

using namespace std::chrono_literals;
using testing::SettingsTest;

class SettingsWindowTest : public SettingsTest {
protected:
    // Binds the shell's keys, so that the key presses in these tests turn into the actions an
    // application would get.
    SettingsWindowTest() { app.bind_keys(shell_key_bindings()); }

    // Kept as a member so that the subscriptions last as long as the fixture, whatever a test
    // opens or closes.
    std::vector<gui::Subscription> handlers = handle_settings_actions(app);
};

TEST_F(SettingsWindowTest, OpeningAgainBringsTheOneWindowForwardOnItsPage) {
    gui::Window& w = settings();
    // The size a newly opened Settings window gets, well above the width where the navigation
    // turns icon-only.
    EXPECT_EQ(w.viewport_size().width, 760);
    EXPECT_EQ(w.viewport_size().height, 540);
    EXPECT_EQ(w.title(), "Settings");
    click_on(w, "settings-Appearance");
    EXPECT_TRUE(w.find("settings-Appearance")->selected);

    // `settings()` asks for the window to be opened again. The same address shows that the
    // existing one was returned, and the action on the next line takes the other way in.
    EXPECT_EQ(&settings(), &w);
    app.dispatch_global_action(OpenSettings{});
    EXPECT_EQ(app.windows().size(), 1u);
    // Bringing the window forward must not put it back on General.
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::Appearance);
}

TEST_F(SettingsWindowTest, CtrlCommaInTheSettingsWindowOpensNoSecondOne) {
    gui::Window& w = settings();
    click_on(w, "settings-About");
    gui::testing::key(w, ",", {.control = true});
    frame(w);
    EXPECT_EQ(app.windows().size(), 1u);
    // The count alone would also fit a window that was closed and replaced, so the stored handle
    // is checked to lead to the same window.
    EXPECT_EQ(app.window(app.try_global<SettingsWindow>()->window), &w);
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::About);
}

TEST_F(SettingsWindowTest, APageAskedForSwitchesTheOpenWindow) {
    gui::Window& w = settings();
    click_on(w, "settings-About");
    // The title bar's AI Connect chip: the page shows its title alone, and no item is selected.
    ai_connect_chip_click(gui::ClickEvent{}, w, app);
    frame(w);
    EXPECT_EQ(app.windows().size(), 1u);
    EXPECT_EQ(body_texts(w), std::vector<std::string>{"AI Connect"});
    for (const std::string& id : nav_ids(w)) EXPECT_FALSE(w.find(id)->selected) << id;

    // A page that does have a navigation item selects it again, in the same window.
    open_settings_page({SettingsPage::Kind::Appearance}, app);
    frame(w);
    EXPECT_EQ(app.windows().size(), 1u);
    EXPECT_TRUE(w.find("settings-Appearance")->selected);
    // The action reaches the same page as the chip did, but without being given a window.
    app.dispatch_global_action(AiConnectSettings{});
    frame(w);
    EXPECT_EQ(app.windows().size(), 1u);
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::AiConnect);
    // A page the host does not have is shown with an empty title.
    open_settings_page(SettingsPage::app("Missing"), app);
    frame(w);
    EXPECT_EQ(body_texts(w), std::vector<std::string>{""});
}

TEST_F(SettingsWindowTest, CtrlWClosesOnlyItAndTheNextOneStartsAtGeneral) {
    // A second, unrelated window shows that the shortcut closes the Settings window alone.
    gui::Window& other = open([](gui::Window&, auto&) -> gui::AnyElement { return gui::div().size_full(); });
    // Handles are kept for the time after the close, since a reference to a closed window can no
    // longer be used while a handle can still be looked up.
    const gui::WindowHandle other_handle = other.handle();
    gui::Window& w = settings();
    const gui::WindowHandle first = w.handle();
    click_on(w, "settings-Appearance");
    gui::testing::key(w, "w", {.control = true});
    // The close is not complete when the key press returns, so the event loop runs until the
    // handle leads to no window, for at most five seconds.
    ASSERT_TRUE(app.run_until([&] { return app.window(first) == nullptr; }, 5s));
    EXPECT_NE(app.window(other_handle), nullptr);

    gui::Window& again = settings();
    EXPECT_NE(again.handle(), first);
    // The unrelated window and the new Settings window; the closed one is gone from the list.
    EXPECT_EQ(app.windows().size(), 2u);
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::General);
    EXPECT_TRUE(again.find("settings-General")->selected);
}

// A window closing is not brought forward: the page asked for gets a new one, before and after
// the old one is gone.
TEST_F(SettingsWindowTest, APageAskedForWithoutAWindowOrRightAfterACloseOpensOneOnIt) {
    // There is no window yet, so one is opened directly on About and not on General first.
    open_settings_page({SettingsPage::Kind::About}, app);
    ASSERT_EQ(app.windows().size(), 1u);
    const gui::WindowHandle first = app.try_global<SettingsWindow>()->window;
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::About);

    // The event loop is not run between the close and the next request, so the request arrives
    // right after the old window was told to close.
    settings().dispatch_action(CloseDocument{});
    open_settings_page({SettingsPage::Kind::About}, app);
    const gui::WindowHandle second = app.try_global<SettingsWindow>()->window;
    EXPECT_NE(second, first);
    // The list holds the second window alone, so the old one is neither reused nor left behind.
    EXPECT_EQ(app.windows(), std::vector<gui::WindowHandle>{second});
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::About);
    // Asking once more brings the second window forward, still on About, and opens no third.
    gui::Window& w = settings();
    EXPECT_TRUE(w.find("settings-About")->selected);
    EXPECT_EQ(w.handle(), second);
}

// A page opened after another was scrolled starts at its top.
TEST_F(SettingsWindowTest, EachPageKeepsItsOwnScrollPlace) {
    // The host's rows and the guides make the General page taller than the window of 200 px, which
    // it must be to scroll.
    install_pages_host()->offer_guides(true);
    // The view is made the root of a window of the test's own, because `open_settings` gives no
    // say in the height.
    gui::Window& w = open([](gui::Window&, auto&) -> gui::AnyElement { return gui::div(); }, {760, 200},
                          [](gui::AnyView, gui::Window& window, gui::App& a) {
                              return gui_kit::kit_root(gui::AnyView(make_settings_view(window, a)), window, a);
                          });
    // The place of the body before any scrolling, which the next page has to start from.
    const float top = bounds_of(w, "settings-body").top();
    gui::testing::scroll(w, {bounds_of(w, "settings-body").center().x, 120}, {0, -60});
    frame(w);
    // Fatal, because if General had not moved, the last check would pass without proving anything.
    ASSERT_NE(bounds_of(w, "settings-body").top(), top) << "the General page must scroll";
    click_on(w, "settings-Appearance");
    frame(w);
    EXPECT_EQ(bounds_of(w, "settings-body").top(), top);
}

// Tab reaches the navigation's items and the scheme tiles; Enter or Space without modifiers acts.
TEST_F(SettingsWindowTest, TheNavigationAndTheSchemeTilesWorkFromTheKeyboard) {
    gui::Window& w = settings();
    // The 40 presses are a limit, so an element that Tab does not reach fails the test instead of
    // looping for ever. `find` is dereferenced at once, so the element must be on the page
    // already; this is why the tile is looked for only after Appearance was opened. The fatal
    // check leaves the lambda, not the test.
    const auto tab_to = [&](const std::string& id) {
        for (int i = 0; i < 40 && !w.find(id)->focused; ++i) {
            gui::testing::key(w, "tab");
            frame(w);
        }
        ASSERT_TRUE(w.find(id)->focused) << id;
    };
    tab_to("settings-Appearance");
    // With Ctrl held, Enter must do nothing on the focused item, so the page is still General; the
    // plain Enter that follows opens Appearance.
    gui::testing::key(w, "enter", {.control = true});
    frame(w);
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::General);
    gui::testing::key(w, "enter");
    frame(w);
    EXPECT_EQ(view().section.kind, SettingsPage::Kind::Appearance);

    tab_to("appearance-2");
    gui::testing::key(w, "space");
    frame(w);
    EXPECT_EQ(current_shell_prefs(app).appearance, AppearanceMode::Dark);
    // Moving through the pages and controls with Tab stores nothing, so the one save is the
    // tile's.
    EXPECT_EQ(*saves, 1);
    EXPECT_TRUE(w.find("appearance-2")->selected);
}

// Playback has no icon of its own: it keeps its title and gets the default icon.
TEST_F(SettingsWindowTest, ClickingAnAppPageShowsTheHostsRowsAlone) {
    // Changed before the window opens, so the navigation is built without the icon from the start.
    install_pages_host()->pages[1].icon.clear();
    gui::Window& w = settings();
    click_on(w, "settings-Playback");
    EXPECT_TRUE(w.find("settings-Playback")->selected);
    EXPECT_EQ(w.find("settings-Playback")->label, "Playback");
    // The second text is the title of the host's row; its control is an empty box that paints no
    // text.
    EXPECT_EQ(body_texts(w), (std::vector<std::string>{"Playback", "Host Playback"}));
    EXPECT_NE(w.find("settings-body/settings-group:app/host-Playback"), nullptr);
}

TEST_F(SettingsWindowTest, AnAppPageWithoutRowsShowsItsTitleAndNoEmptyGroup) {
    // The pages themselves stay, only their rows are gone, so the navigation item can still be
    // clicked.
    install_pages_host()->with_rows = false;
    gui::Window& w = settings();
    click_on(w, "settings-Animation");
    EXPECT_EQ(body_texts(w), std::vector<std::string>{"Animation"});
    EXPECT_EQ(w.find("settings-body/settings-group:app"), nullptr);
}

TEST_F(SettingsWindowTest, TheHostsRowsOfAboutAreLeftOut) {
    // This host does return a row for About when asked, so its absence below is the window's doing
    // and not the host's.
    install_pages_host();
    gui::Window& w = settings();
    click_on(w, "settings-About");
    EXPECT_EQ(w.find("host-About"), nullptr);
}

TEST_F(SettingsWindowTest, TheTitlesFollowTheLanguage) {
    gui::Window& w = settings();
    // Setting the language redraws nothing by itself, so the windows are refreshed before the new
    // titles are read. The fixture's destructor undoes the change.
    platform::set_current_ui_language(1);
    app.refresh_windows();
    frame(w);
    EXPECT_EQ(w.title(), "Einstellungen");
    EXPECT_EQ(w.find("settings-General")->label, "Allgemein");
}

TEST_F(SettingsWindowTest, RedrawsOnThePreferencesAndTheUpdateCheckerThatExistedAtOpening) {
    // The checker is made global before the window opens, since the window follows the one it
    // finds at that moment.
    const gui::Entity<update::Updates> updates =
        app.new_entity<update::Updates>([](gui::Context<update::Updates>&) { return update::Updates{}; });
    app.set_global(update::UpdatesGlobal{updates});
    gui::Window& w = settings();
    settle(w);
    // The window has to be at rest first, or the checks below could not tell a new redraw from one
    // still waiting.
    ASSERT_FALSE(w.dirty());
    // Nothing in the checker changes; the notification alone must be enough to ask for a redraw.
    app.update(updates, [](update::Updates&, gui::Context<update::Updates>& cx) { cx.notify(); });
    EXPECT_TRUE(w.dirty());
    // Clears that request, so the next dirty state can only come from the preferences.
    settle(w);
    ShellPrefs advanced;
    advanced.advanced = true;
    use_prefs(advanced);  // as a change made elsewhere
    EXPECT_TRUE(w.dirty());
}

TEST_F(SettingsWindowTest, TheChipsTooltipShowsItsHint) {
    gui::Window& w = open([](gui::Window&, auto&) -> gui::AnyElement {
        return gui::div().id("chip").w(gui::Length(40)).h(gui::Length(20)).tooltip(ai_connect_chip_tooltip("On"));
    });
    // The tooltip does not show at once, so the pointer is left over the middle of the chip while
    // the loop below runs and draws until one is there.
    gui::testing::mouse_move(w, bounds_of(w, "chip").center());
    ASSERT_TRUE(app.run_until(
        [&] {
            frame(w);
            return w.tooltip().has_value();
        },
        5s));
    // The whole window is read, and as the chip paints no text, the hint is all there is.
    EXPECT_EQ(gui::testing::painted_texts_in(w, {{0, 0}, w.viewport_size()}), std::vector<std::string>{"On"});
}

// Which pages the navigation lists.
struct NavCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // True installs the host that brings the pages Animation and Playback.
    bool host;
    // Absent leaves the models state as it is; an empty list creates one that wants nothing. Both
    // must hide the Models page.
    std::optional<std::vector<std::string_view>> wanted;  // the models state, when there is one
    std::vector<std::string> ids;
};

class SettingsNavigation : public SettingsTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(SettingsNavigation, ListsThePagesThatApply) {
    const NavCase& c = GetParam();
    if (c.host) install_pages_host();
    // Done before the window opens, so that the first frame already knows which models are wanted.
    if (c.wanted) app.default_global<ml::ModelsState>().wanted = *c.wanted;
    gui::Window& w = settings();
    // The lists are compared whole, so the order counts and an extra page fails too.
    EXPECT_EQ(nav_ids(w), c.ids);
}

// The third case fixes the order: General and Appearance, then the host's pages as it lists them,
// then Models, with About last.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsNavigation,
                         ::testing::Values(NavCase{"Alone",
                                                   false,
                                                   std::nullopt,
                                                   {"settings-General", "settings-Appearance", "settings-About"}},
                                           NavCase{"NoModelsWanted",
                                                   false,
                                                   std::vector<std::string_view>{},
                                                   {"settings-General", "settings-Appearance", "settings-About"}},
                                           NavCase{"HostAndModels",
                                                   true,
                                                   std::vector<std::string_view>{"people"},
                                                   {"settings-General", "settings-Appearance", "settings-Animation",
                                                    "settings-Playback", "settings-Models", "settings-About"}}),
                         [](const ::testing::TestParamInfo<NavCase>& param) { return std::string(param.param.name); });

class SettingsCompact : public SettingsTest {
protected:
    // Shows the settings view in a window of a chosen width, which `open_settings` does not allow.
    gui::Window& open_at(float width) {
        return open([](gui::Window&, auto&) -> gui::AnyElement { return gui::div(); }, {width, 500},
                    [](gui::AnyView, gui::Window& w, gui::App& a) {
                        return gui_kit::kit_root(gui::AnyView(make_settings_view(w, a)), w, a);
                    });
    }
};

TEST_F(SettingsCompact, BelowSixHundredFortyTheNavigationShowsIconsOnly) {
    // 639 and 640 are the two sides of the limit: at 639 the navigation is 52 px wide and has no
    // label elements, at 640 it is 200 px wide with them.
    gui::Window& narrow = open_at(639);
    EXPECT_EQ(bounds_of(narrow, "settings-nav").size.width, 52);
    EXPECT_EQ(narrow.find("settings-General/label"), nullptr);

    gui::Window& wide = open_at(640);
    EXPECT_EQ(bounds_of(wide, "settings-nav").size.width, 200);
    EXPECT_NE(wide.find("settings-General/label"), nullptr);
}

}  // namespace
}  // namespace shell::settings
