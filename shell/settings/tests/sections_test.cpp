// The General and Appearance pages: which rows show for which host, and every control
// storing its choice through the preference store (one save per change, none for a choice
// that is already stored).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings_fixture.hpp"

namespace shell::settings {
namespace {

using testing::SettingsTest;

// The tests drive the real Settings window and read the result back from the preference store,
// with `saves` counting the writes.
class SettingsSections : public SettingsTest {
protected:
    // The texts of the body under the page's title, in paint order.
    std::vector<std::string> titles(gui::Window& w) {
        std::vector<std::string> texts = body_texts(w);
        if (!texts.empty()) texts.erase(texts.begin());  // the page's title
        return texts;
    }
    // Whether the element `id` lies in the group "settings-group:{group}".
    static bool in_group(gui::Window& w, const std::string& group, const std::string& id) {
        // The slash after the group's name makes this match only elements inside that group, and
        // not the group itself or another one whose name merely begins the same.
        for (const gui::ElementRecord& r : w.records())
            if (r.id == id && r.path.find("settings-group:" + group + "/") != std::string::npos) return true;
        return false;
    }
    // Settling after the click lets the new page be drawn before a test looks for its elements.
    void open_page(gui::Window& w, const char* id) {
        click_on(w, id);
        settle(w);
    }
};

TEST_F(SettingsSections, WithTheDefaultHostEachPageHasItsOneRow) {
    // No host is installed, so the default one answers: it brings no recent list and no guides,
    // and their rows must not appear.
    gui::Window& w = settings();
    const std::vector<std::string> texts = titles(w);
    // The count is fatal because `texts[0]` is read next, which would be out of range on an empty
    // page.
    ASSERT_EQ(texts.size(), 3u) << "the row's title, its description and the dropdown's label";
    EXPECT_EQ(texts[0], "Language");
    EXPECT_EQ(w.find("settings-group:guides"), nullptr);
    open_page(w, "settings-Appearance");
    EXPECT_NE(w.find("appearance-2"), nullptr);
    EXPECT_EQ(w.find("reduce-dizore"), nullptr);
}

TEST_F(SettingsSections, AnApplicationWithDocumentsAndGuidesGetsEveryRowAndItsOwnAfterThem) {
    std::shared_ptr<testing::PagesHost> host = install_pages_host();
    // The guides are offered before the window opens, so its first frame already has their group.
    host->offer_guides(true);
    gui::Window& w = settings();
    for (const char* id : {"language", "on-launch", "recent-limit", "clear-recent-list", "host-General"})
        EXPECT_TRUE(in_group(w, "general", id)) << id;
    // Being in the right group says nothing about the order, so positions are compared: the host's
    // row starts below the last built-in row, and the guides group comes below both.
    EXPECT_GT(bounds_of(w, "host-General").top(), bounds_of(w, "recent-limit").bottom());
    for (const char* id : {"setting-mode", "show-guides", "replay-tour"}) EXPECT_TRUE(in_group(w, "guides", id)) << id;
    EXPECT_GT(bounds_of(w, "setting-mode").top(), bounds_of(w, "host-General").bottom());

    open_page(w, "settings-Appearance");
    EXPECT_NE(w.find("reduce-dizore"), nullptr);
    EXPECT_GT(bounds_of(w, "host-Appearance").top(), bounds_of(w, "reduce-dizore").bottom());
}

// A dropdown showing the stored value and storing the chosen one.
struct DropdownCase {
    const char* id;
    ShellPrefs stored;
    // Null skips the label check, used for the case where no language is stored.
    const char* label;  // shown for `stored`
    int item;  // chosen from the menu
    // Judges the preferences after the choice, so a case can test one field without naming the
    // others.
    std::function<bool(const ShellPrefs&)> chosen;
};

TEST_F(SettingsSections, EachDropdownShowsTheStoredChoiceAndStoresTheChosenOne) {
    // The rows for launching and for the recent list need a host that keeps recent files, which
    // the default one does not offer.
    install_pages_host();
    // Starts from default preferences and changes one field, so the cases differ only in what they
    // name.
    auto with = [](const std::function<void(ShellPrefs&)>& change) {
        ShellPrefs prefs;
        change(prefs);
        return prefs;
    };
    // The item is the position in the menu, not the value. For the language, item 0 clears the
    // stored choice and item 5 stores Hungarian. For the recent limit, item 0 stores 0 and item 4
    // stores 20; a stored 7 matches no option and so shows an empty label.
    const DropdownCase cases[] = {
        {"language", with([](ShellPrefs& p) { p.language = UiLanguage::Fr; }), "Français", 0,
         [](const ShellPrefs& p) { return !p.language.has_value(); }},
        {"language", with([](ShellPrefs& p) { p.language = std::nullopt; }), nullptr, 5,
         [](const ShellPrefs& p) { return p.language == UiLanguage::Hu; }},
        {"on-launch", ShellPrefs{}, "Show the start screen", 1,
         [](const ShellPrefs& p) { return p.on_launch == OnLaunch::LastDocument; }},
        {"recent-limit", with([](ShellPrefs& p) { p.recent_limit = 0; }), "Don\u2019t keep", 4,
         [](const ShellPrefs& p) { return p.recent_limit == 20; }},
        {"recent-limit", with([](ShellPrefs& p) { p.recent_limit = 7; }), "", 0,
         [](const ShellPrefs& p) { return p.recent_limit == 0; }},
    };
    gui::Window& w = settings();
    for (const DropdownCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " item " + std::to_string(c.item));
        // Choosing a language changes the interface language of the whole process, so it is put
        // back before the next case, whose label is expected in English.
        platform::set_current_ui_language(0);
        // This installs a new store over the same counter, so `saves` runs on from case to case
        // and has to be compared with its value before the click.
        use_prefs(c.stored);
        settle(w);
        if (c.label) {
            EXPECT_EQ(w.find(c.id)->label, c.label);
        }
        const int before = *saves;
        click_on(w, c.id);
        click_on(w, "menu-item:" + std::to_string(c.item));
        settle(w);
        EXPECT_TRUE(c.chosen(current_shell_prefs(app)));
        EXPECT_EQ(*saves, before + 1);
    }
}

TEST_F(SettingsSections, ChoosingALanguageRetitlesTheWindow) {
    gui::Window& w = settings();
    click_on(w, "language");
    click_on(w, "menu-item:4");  // Español
    settle(w);
    EXPECT_EQ(w.title(), "Ajustes");
    EXPECT_EQ(w.find("settings-Appearance")->label, "Apariencia");
    // Entry 0 is the page's title, so entry 1 is the title of the first row. The fixture's
    // destructor sets the language back for the tests that follow.
    EXPECT_EQ(body_texts(w).at(1), "Idioma");
}

TEST_F(SettingsSections, ClearIsOnlyEnabledWhileTheRecentListHoldsDocuments) {
    std::shared_ptr<testing::PagesHost> host = install_pages_host();
    gui::Window& w = settings();
    // The host has no recent files yet, so the click lands on a disabled button and must not reach
    // it.
    click_on(w, "clear-recent-list");
    EXPECT_EQ(host->clears, 0);
    host->has_recent = true;
    // Setting a field of the host tells no window about it; the refresh makes the button ask
    // `has_recent_files` again.
    app.refresh_windows();
    settle(w);
    click_on(w, "clear-recent-list");
    EXPECT_EQ(host->clears, 1);
}

// A click on a control and what it stores.
struct ClickCase {
    // The navigation item to click first, since a control can only be found while its page is
    // shown.
    const char* page;
    const char* target;
    std::function<bool(const ShellPrefs&)> stored;
};

TEST_F(SettingsSections, EachSwitchSegmentButtonAndTileStoresItsValueOnce) {
    install_pages_host()->offer_guides(true);
    ShellPrefs start;
    // The tour counts as seen at the start, so that "replay-tour" has something to change: it
    // stores `welcomed` as false.
    start.welcomed = true;
    use_prefs(start);
    // The order matters, because a click on the stored value saves nothing. Segment 1 goes before
    // segment 0 and the tiles run 2, 1, 0, so every click changes the store. The run ends on the
    // first segment and the first tile, which the checks after the loop rely on.
    const ClickCase cases[] = {
        {"settings-General", "setting-mode/1", [](const ShellPrefs& p) { return p.advanced; }},
        {"settings-General", "setting-mode/0", [](const ShellPrefs& p) { return !p.advanced; }},
        {"settings-General", "show-guides", [](const ShellPrefs& p) { return !p.show_guides; }},
        {"settings-General", "replay-tour", [](const ShellPrefs& p) { return !p.welcomed; }},
        {"settings-Appearance", "appearance-2",
         [](const ShellPrefs& p) { return p.appearance == AppearanceMode::Dark; }},
        {"settings-Appearance", "appearance-1",
         [](const ShellPrefs& p) { return p.appearance == AppearanceMode::Light; }},
        {"settings-Appearance", "appearance-0",
         [](const ShellPrefs& p) { return p.appearance == AppearanceMode::System; }},
        {"settings-Appearance", "reduce-dizore", [](const ShellPrefs& p) { return p.reduce_dizore; }},
    };
    gui::Window& w = settings();
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.target);
        open_page(w, c.page);
        // Read after the page was opened, so only the click on the control is counted.
        const int before = *saves;
        click_on(w, c.target);
        settle(w);
        EXPECT_TRUE(c.stored(current_shell_prefs(app)));
        EXPECT_EQ(*saves, before + 1);
    }
    // Already stored: a second click on the selected tile or on "Show tour" saves nothing.
    click_on(w, "appearance-0");
    open_page(w, "settings-General");
    click_on(w, "replay-tour");
    click_on(w, "setting-mode/0");
    // Eight cases made eight saves, and the three repeated clicks must leave the count there.
    EXPECT_EQ(*saves, 8);
}

TEST_F(SettingsSections, TheStoredSchemesTileIsTheSelectedOne) {
    ShellPrefs dark;
    dark.appearance = AppearanceMode::Dark;
    use_prefs(dark);
    gui::Window& w = settings();
    click_on(w, "settings-Appearance");
    // All three tiles are checked, so a second tile shown as selected would fail as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.find("appearance-" + std::to_string(i))->selected, i == 2) << i;
}

}  // namespace
}  // namespace shell::settings
