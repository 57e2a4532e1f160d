// The welcome sheet over a start screen in a window: when it shows, what its controls store
// and apply, and what its end leaves behind.
#include "shell/home/view/welcome_sheet.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "counting_store.hpp"
#include "platform/ui_language.hpp"
#include "scoped_env.hpp"
#include "shell/home/view/start_actions.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/home/view/welcome_overlay.hpp"
#include "start_fixture.hpp"
#include "ui/appearance.hpp"
#include "ui/palette.hpp"
#include "window_golden.hpp"

namespace shell::home {
namespace {

using view::StartPage;
using view::StartScreen;

// A start screen that offers the welcome sheet, over a store that counts its saves.
class WelcomeSheetTest : public view::testing::StartScreenTest {
protected:
    // Members are initialised before this body runs, so the saves counter already exists when
    // install_store hands it to the first store.
    WelcomeSheetTest() {
        content.welcome = true;
        install_store(ShellPrefs{});
    }
    // The interface language belongs to the process rather than to the app. It is put back to 0,
    // English, so that a test which picks another language does not affect the tests after it.
    ~WelcomeSheetTest() override { platform::set_current_ui_language(0); }

    // Replaces the app's store, which also forgets whether the sheet was finished. All the stores
    // share one counter, so a new store does not start the count again from 0.
    void install_store(const ShellPrefs& prefs) {
        app.set_global(PreferencesGlobal{std::make_shared<shell::testing::CountingStore>(prefs, saves)});
    }
    ShellPrefs prefs() { return current_shell_prefs(app); }

    bool shown(gui::Window& w) { return w.find("welcome-sheet") != nullptr; }

    // The system's language is English unless a test says otherwise.
    platform::testing::ScopedEnv system_languages{"LANGUAGE", ""};
    platform::testing::ScopedEnv system_locale{"LC_ALL", "en_GB.UTF-8"};
    std::shared_ptr<int> saves = std::make_shared<int>(0);
};

TEST_F(WelcomeSheetTest, ShowsOnlyWhileNotWelcomedAndOffered) {
    struct Case {
        bool welcomed;
        bool offered;
        bool shown;
    };
    // These are all four combinations, and the sheet shows in just one of them. They run in one
    // window, so the sheet must both disappear and stay away after a mere refresh.
    const Case cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    gui::Window& w = show({900, 700});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "welcomed " << c.welcomed << ", offered " << c.offered);
        ShellPrefs p;
        p.welcomed = c.welcomed;
        install_store(p);
        content.welcome = c.offered;
        w.refresh();
        settle(w);
        EXPECT_EQ(shown(w), c.shown);
    }
}

TEST_F(WelcomeSheetTest, TheCardsAreRadioButtonsOfTheChoiceAndTheEndKeepsOrStoresTheMode) {
    struct Case {
        const char* name;
        const char* card;
        const char* end;  // the control pressed
        bool becomes_advanced;
        bool tour;
    };
    // Start acts on the chosen card: "pro" turns advanced mode on and "new" runs the tour. Skip
    // does neither, whichever card is selected, so the "pro" choice is dropped.
    const Case cases[] = {
        {"pro, then Skip keeps simple", "pro", "welcome-skip", false, false},
        {"pro, then Start stores advanced", "pro", "welcome-start", true, false},
        {"new, then Start runs the tour", "new", "welcome-start", false, true},
        {"new, then Skip", "new", "welcome-skip", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install_store(ShellPrefs{});
        // The mode in use is checked separately from the stored preference further down, so it is
        // reset as well. The app lives through all four cases and would otherwise carry the
        // advanced mode into the next one.
        ui::set_advanced_mode(false, app);
        *saves = 0;
        gui::Window& w = show({900, 700});
        // Starting on Samples with a search makes the effect of the end visible. The tour has to
        // move to Home and empty the search so that its targets are on show, while the other ends
        // leave the page as it was.
        app.update(*screen, [](StartScreen& s, gui::Context<StartScreen>& cx) {
            s.page = StartPage::Samples;
            cx.app().update(s.search_input, [](gui_kit::InputState& input, gui::Context<gui_kit::InputState>& ic) {
                input.set_text("logo", ic);
            });
        });
        settle(w);
        ASSERT_TRUE(shown(w));
        EXPECT_TRUE(w.find("welcome-sheet/new")->selected);  // the beginner's card at first
        click(w, std::string("welcome-sheet/") + c.card);
        const bool pro = std::string_view(c.card) == "pro";
        EXPECT_EQ(state().advanced_choice, pro);
        EXPECT_EQ(w.find("welcome-sheet/pro")->role, "radio");
        EXPECT_EQ(w.find("welcome-sheet/pro")->label, "I have used apps like this before");
        EXPECT_EQ(w.find("welcome-sheet/new")->label, "I am new to Motion");
        // The two cards mirror one value, so exactly one of them is selected at any time.
        EXPECT_EQ(w.find("welcome-sheet/pro")->selected, pro);
        EXPECT_EQ(w.find("welcome-sheet/new")->selected, !pro);
        EXPECT_EQ(*saves, 0) << "the choice waits for Start";

        click(w, c.end);
        EXPECT_TRUE(prefs().welcomed);
        EXPECT_EQ(prefs().advanced, c.becomes_advanced);
        EXPECT_EQ(ui::is_advanced_mode(app), c.becomes_advanced);
        // Being welcomed and the new mode are written together, in a single save.
        EXPECT_EQ(*saves, 1);
        const ui::components::tour::Tour& tour = app.read(state().tour);
        EXPECT_EQ(tour.steps().size(), c.tour ? 4u : 0u);
        // Without a tour there are no steps and no current one. With it, the tour is already at
        // step 0 before another frame is drawn.
        EXPECT_EQ(tour.current(), c.tour ? std::optional<std::size_t>(0) : std::nullopt);
        if (c.tour) {
            EXPECT_EQ(tour.steps()[0].anchor, "start-tasks");
            EXPECT_EQ(state().page, StartPage::Home);
            EXPECT_EQ(app.read(state().search_input).text(), "");
        } else {
            // The focused control goes away with the sheet, so the keyboard is handed to the
            // screen's root, where the screen's own keys keep working.
            EXPECT_TRUE(w.is_focused(state().focus.id()));
            EXPECT_EQ(state().page, StartPage::Samples);
        }
        // The sheet leaves the window with the next drawn frame, so its absence is checked after
        // settling.
        settle(w);
        EXPECT_FALSE(shown(w));
    }
}

TEST_F(WelcomeSheetTest, EscapeOnSkipOrACardEndsLikeSkip) {
    for (const char* control : {"welcome-skip", "welcome-sheet/new", "welcome-sheet/pro"}) {
        SCOPED_TRACE(control);
        ShellPrefs before;
        before.advanced = true;
        install_store(before);
        gui::Window& w = show({900, 700});
        // The choice is set to simple while the stored mode is advanced. If Escape acted like
        // Start it would store the choice and turn the mode off, which the check on
        // prefs().advanced would catch.
        app.update(*screen, [](StartScreen& s, gui::Context<StartScreen>& cx) { set_welcome_choice(s, false, cx); });
        settle(w);
        focus_item(w, control);
        settle(w);
        gui::testing::key(w, "escape");
        settle(w);
        EXPECT_TRUE(prefs().welcomed);
        EXPECT_TRUE(prefs().advanced) << "the mode stays as it was";
        EXPECT_TRUE(app.read(state().tour).steps().empty());
        EXPECT_TRUE(w.is_focused(state().focus.id()));
        EXPECT_FALSE(shown(w));
    }
}

TEST_F(WelcomeSheetTest, TheSheetHoldsTheKeyboardAndTheScreenBelowTakesNoKeys) {
    gui::Window& w = show({900, 700});
    app.update(*screen, [](StartScreen& s, gui::Context<StartScreen>& cx) {
        s.page = StartPage::Samples;
        cx.notify();
    });
    settle(w);
    EXPECT_TRUE(w.find("welcome-sheet/new")->focused) << "the selected card, from the first frame";
    ASSERT_TRUE(state().welcome_focus);
    const gui::FocusId sheet = state().welcome_focus->id();
    const gui::FocusId search = app.read(state().search_input).focus_handle().id();

    // The keyboard is deliberately put on the screen underneath, so the first Tab has to bring it
    // back into the sheet.
    w.focus(state().focus);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Shift is held when i is 2, 5, 8 and 11, which gives eight steps forward and four back.
        // This tries to leave the sheet in both directions.
        gui::testing::key(w, "tab", {.shift = i % 3 == 2});
        settle(w);
        EXPECT_TRUE(w.contains_focus(sheet));
    }
    // Both ways to the search are tried: the key shortcuts, and the action dispatched directly.
    // Neither may change the page or move the focus while the sheet is up.
    for (const char* key : {"k", "f"}) {
        SCOPED_TRACE(key);
        gui::testing::key(w, key, {.control = true});
        w.dispatch_action(FocusStartSearch{});
        settle(w);
        EXPECT_EQ(state().page, StartPage::Samples);
        EXPECT_FALSE(w.is_focused(search));
    }

    focus_item(w, "welcome-skip");
    gui::testing::key(w, "enter");
    // The sheet is still in the last drawn frame here, but its end has already cleared
    // welcome_focus. The shortcut must go by that state, not by what is on screen, and so it works
    // at once.
    gui::testing::key(w, "k", {.control = true});  // before the next frame
    EXPECT_FALSE(state().welcome_focus);
    EXPECT_TRUE(w.is_focused(search));
    EXPECT_EQ(state().page, StartPage::Home);
}

TEST_F(WelcomeSheetTest, EscapeInTheLanguageMenuOnlyClosesTheMenu) {
    gui::Window& w = show({900, 700});
    click(w, "welcome-language");
    // The Escape below is meant for the menu, so the test stops here if none is open.
    ASSERT_NE(w.find("popup-menu"), nullptr);
    gui::testing::key(w, "escape");
    settle(w);
    EXPECT_EQ(w.find("popup-menu"), nullptr);
    // The menu uses up the key press, so the sheet stays and nothing is recorded as welcomed.
    EXPECT_TRUE(shown(w));
    EXPECT_FALSE(prefs().welcomed);
}

TEST_F(WelcomeSheetTest, AClickOnTheShadeReachesNothingBelow) {
    int below = 0;
    int ended = 0;
    gui::Window& w = open(
        [&](gui::Window& win, auto& cx) {
            // The sheet is built directly, over a plain div that fills the window and counts its
            // clicks. A click that got through the shade would therefore be noticed wherever it
            // landed.
            WelcomeSheet sheet;
            sheet.choose = ui::value_handler<bool>([](bool, gui::Window&, gui::App&) {});
            sheet.finish = ui::value_handler<bool>([&](bool, gui::Window&, gui::App&) { ++ended; });
            return gui::div()
                .relative()
                .size_full()
                .child(gui::div().id("below").size_full().on_click(
                    [&](const gui::ClickEvent&, gui::Window&, gui::App&) { ++below; }))
                .child(render_welcome_sheet(std::move(sheet), win, cx.app()));
        },
        {800, 700});
    settle(w);
    gui::testing::click(w, {10, 10});
    // This point is 10 above the bottom edge of the 700 high window, straight below the sheet. The
    // first click was near the top left corner, so the shade is tried on two sides.
    gui::testing::click(w, {bounds_of(w, "welcome-sheet").center().x, 690});
    frame(w);
    EXPECT_EQ(below, 0);
    // A click on the shade does not finish the sheet either; it is swallowed without any effect.
    EXPECT_EQ(ended, 0);
    EXPECT_NE(w.find("welcome-sheet"), nullptr);
}

TEST_F(WelcomeSheetTest, PickingALanguageSwitchesTheSheetAtOnceAndSkipKeepsIt) {
    gui::Window& w = show({900, 700});
    EXPECT_EQ(w.find("welcome-skip")->label, "Skip");
    click(w, "welcome-language");
    EXPECT_EQ(w.find("menu-item:5")->label, "Magyar");
    click(w, "menu-item:5");
    settle(w);
    EXPECT_EQ(prefs().language, UiLanguage::Hu);
    // The language is saved when it is picked, without waiting for Start, and the welcome itself
    // stays unfinished.
    EXPECT_EQ(*saves, 1);
    EXPECT_EQ(w.find("welcome-skip")->label, "Kihagyás");
    EXPECT_EQ(w.find("welcome-language")->label, "Magyar");
    EXPECT_FALSE(prefs().welcomed);
    click(w, "welcome-skip");
    EXPECT_TRUE(prefs().welcomed);
    EXPECT_EQ(prefs().language, UiLanguage::Hu);
    // Menu item 0 stands for the system's language, so the languages themselves begin at item 1.
    // Item 5 is therefore language 4 when counting from 0.
    EXPECT_EQ(platform::current_ui_language(), 4);
}

TEST_F(WelcomeSheetTest, PickingAnAppearanceAppliesItAtOnce) {
    gui::Window& w = show({900, 700});
    EXPECT_TRUE(w.find("welcome-appearance/0")->selected);  // System
    click(w, "welcome-appearance/2");
    settle(w);
    EXPECT_EQ(prefs().appearance, AppearanceMode::Dark);
    // The palette has changed before the sheet is finished, so the user sees the choice while
    // still deciding. Like the language, it takes one save of its own.
    EXPECT_TRUE(ui::current_palette(app).is_dark);
    EXPECT_TRUE(w.find("welcome-appearance/2")->selected);
    EXPECT_EQ(*saves, 1);
    EXPECT_FALSE(prefs().welcomed);
}

TEST_F(WelcomeSheetTest, TheFirstLanguageEntryNamesTheSystemLanguage) {
    struct Case {
        const char* locale;
        std::uint8_t ui_language;
        const char* first;
    };
    const Case cases[] = {
        {"en_GB.UTF-8", 0, "Same as system (English)"},
        {"de_DE.UTF-8", 1, "Wie System (Deutsch)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Overrides the fixture's locale for this case. It is set before the window opens, so the
        // first frame already sees it.
        const platform::testing::ScopedEnv locale("LC_ALL", c.locale);
        platform::set_current_ui_language(c.ui_language);  // as start-up does for a system language
        gui::Window& w = show({900, 700});
        EXPECT_EQ(w.find("welcome-language")->label, c.first);
        click(w, "welcome-language");
        EXPECT_EQ(w.find("menu-item:0")->label, c.first);
        EXPECT_EQ(w.find("menu-item:7")->label, "Română");
        // The menu ends at item 7: the system entry followed by seven languages.
        EXPECT_EQ(w.find("menu-item:8"), nullptr);
    }
}

TEST_F(WelcomeSheetTest, ANarrowWindowShrinksTheSheetToItsWidth) {
    struct Case {
        float window;
        float sheet;
    };
    // The sheet is 580 wide where there is room, and takes the full width of a window narrower
    // than that.
    for (const Case c : {Case{900, 580}, Case{500, 500}}) {
        SCOPED_TRACE(c.window);
        gui::Window& w = show({c.window, 700});
        const gui::Bounds sheet = bounds_of(w, "welcome-sheet");
        EXPECT_FLOAT_EQ(sheet.size.width, c.sheet);
        EXPECT_FLOAT_EQ(sheet.center().x, c.window / 2);
        // The Start button must stay 28 inside the sheet's right edge, with half a pixel allowed
        // for rounding. In the 900 window the sheet spans 160 to 740, so the button may reach
        // 712.5; in the 500 window it may reach 472.5.
        EXPECT_LE(bounds_of(w, "welcome-start").right(), sheet.right() - 28 + 0.5f);
    }
}

TEST_F(WelcomeSheetTest, LooksAsDesignedInLightAndDark) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the window opens, so the palette read while drawing is already the one for
        // this picture.
        ui::set_appearance(dark ? AppearanceMode::Dark : AppearanceMode::Light, app);
        // The sheet is drawn alone, with names and accent fixed here, so the pictures do not
        // depend on the start screen or its fake content.
        gui::Window& w = open(
            [](gui::Window& win, auto& cx) {
                WelcomeSheet sheet;
                sheet.display_name = "Kinema Works";
                sheet.craft_name = "Motion";
                // The hue is a fraction of the full circle, so 336 degrees becomes about 0.933.
                sheet.accent = gui::hsla(336.0f / 360.0f, 0.73f, 0.545f, 1);
                sheet.icon = "icons/app.svg";
                sheet.choose = ui::value_handler<bool>([](bool, gui::Window&, gui::App&) {});
                // Nothing is pressed in this test, so both callbacks can share one handler that
                // does nothing.
                sheet.finish = sheet.choose;
                return gui::div()
                    .relative()
                    .size_full()
                    .bg(ui::current_palette(cx.app()).background)
                    .child(render_welcome_sheet(std::move(sheet), win, cx.app()));
            },
            {680, 620});
        settle(w);
        gui::testing::expect_window_matches_golden(
            w, std::string(KINEMA_GOLDEN) + (dark ? "/welcome_sheet_dark.png" : "/welcome_sheet_light.png"), 2);
    }
}

}  // namespace
}  // namespace shell::home
