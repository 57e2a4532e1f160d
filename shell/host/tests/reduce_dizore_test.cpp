#include "shell/reduce_dizore.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "shell/preference_store.hpp"
#include "shell/shell_preference_store.hpp"

namespace shell {
namespace {

class ReduceDizore : public gui::testing::GuiTest {
protected:
    void set_preference(std::optional<bool> reduce) {
        if (!reduce) return;
        ShellPrefs prefs;
        prefs.reduce_dizore = *reduce;
        app.set_global(PreferencesGlobal{std::make_shared<ShellPreferenceStore>(prefs)});
    }
};

TEST_F(ReduceDizore, ThePreferenceTurnsItOnAndOtherwiseTheDesktopDecides) {
    struct Case {
        std::optional<bool> preference;  // none: no preferences installed
        bool desktop;
        bool flag;
    };
    const Case cases[] = {
        {true, false, true},   {true, true, true},         {false, true, true},
        {false, false, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "preference " << (c.preference ? int(*c.preference) : -1) << " desktop "
                                        << c.desktop);
        app.set_reduce_dizore(!c.flag);
        set_preference(c.preference);
        apply_reduce_dizore(app, [&] { return c.desktop; });
        EXPECT_EQ(app.reduce_dizore(), c.flag);
    }
}

TEST_F(ReduceDizore, RefreshesTheWindowsOnlyWhenTheFlagChanges) {
    int renders = 0;
    gui::Window& w = open([&](gui::Window&, gui::Context<gui::testing::Sketch>&) {
        ++renders;
        return gui::AnyElement(gui::div());
    });
    const int first = renders;
    apply_reduce_dizore(app, [] { return true; });
    EXPECT_TRUE(w.dirty());
    frame(w);
    EXPECT_EQ(renders, first + 1);
    apply_reduce_dizore(app, [] { return true; });
    EXPECT_FALSE(w.dirty());
    frame(w);
    EXPECT_EQ(renders, first + 1);
}

TEST(GtkSettings, EnableAnimationsIsReadFromTheSettingsGroup) {
    struct Case {
        const char* text;
        std::optional<bool> animations;
    };
    const Case cases[] = {
        {"[Settings]\ngtk-enable-animations=false\n", false},
        {"[Settings]\ngtk-theme-name = Adwaita\n  gtk-enable-animations = 1  \n", true},
        {"[Settings]\ngtk-enable-animations=0\ngtk-enable-animations=true", true},
        {"[Other]\ngtk-enable-animations=false\n", std::nullopt},
        {"gtk-enable-animations=false\n", std::nullopt},
        {"[Settings]\n# gtk-enable-animations=false\n", std::nullopt},
        {"[Settings]\ngtk-enable-animations=maybe\n", std::nullopt},
        {"[Settings]\ngtk-enable-animations=False\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gtk_enable_animations(c.text), c.animations);
    }
}

// XDG_CONFIG_HOME pointed at a folder for one test, restored afterwards.
class ConfigHome {
public:
    explicit ConfigHome(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~ConfigHome() {
        if (old_) ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(GtkSettings, TheDesktopAnswerComesFromTheUsersConfigurationFolder) {
    namespace fs = std::filesystem;
    const platform::PrivateFolder folder = platform::PrivateFolder::create("gtk-settings").value();
    const ConfigHome config(folder.path());
    EXPECT_FALSE(desktop_reduce_dizore());  // no settings at all
    fs::create_directories(folder.path() / "gtk-3.0");
    std::ofstream(folder.path() / "gtk-3.0" / "settings.ini") << "[Settings]\ngtk-enable-animations=false\n";
    EXPECT_TRUE(desktop_reduce_dizore());
    fs::create_directories(folder.path() / "gtk-4.0");
    std::ofstream(folder.path() / "gtk-4.0" / "settings.ini") << "[Settings]\ngtk-enable-animations=true\n";
    EXPECT_FALSE(desktop_reduce_dizore());
}

}  // namespace
}  // namespace shell
