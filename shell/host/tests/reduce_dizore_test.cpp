/*
 * Covers how the reduce_dizore flag is decided and where the desktop's part of the answer comes
 * from. The fixture tests pass the desktop's answer in as a function and check the flag and the
 * window refresh. The GtkSettings tests go down a level: first the parser on plain text, then the
 * lookup of settings.ini files in a temporary configuration folder, its cache and its fallback to
 * the home folder. The sense flips on the way: animations disabled in GTK means reduce_dizore is
 * true.
 */
#include "shell/reduce_dizore.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "gui_fixture.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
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
    // A true preference wins outright, but a false one does not switch the flag off: with
    // preference false and desktop true the result is true.
    const Case cases[] = {
        {true, false, true},   {true, true, true},         {false, true, true},
        {false, false, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "preference " << (c.preference ? int(*c.preference) : -1) << " desktop " << c.desktop);
        // Starts from the opposite of the expected value, so a row passes only if
        // apply_reduce_dizore really writes the flag.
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
    // Opening the window may already have rendered it, so later counts are taken relative to this
    // one.
    const int first = renders;
    apply_reduce_dizore(app, [] { return true; });
    EXPECT_TRUE(w.dirty());
    frame(w);
    EXPECT_EQ(renders, first + 1);
    // The flag is already true, so this call must leave the window clean, and the frame after it
    // must not render again.
    apply_reduce_dizore(app, [] { return true; });
    EXPECT_FALSE(w.dirty());
    frame(w);
    EXPECT_EQ(renders, first + 1);
}

// The parser has three results: true, false, or none when the text gives no usable answer. None
// lets the caller go on to another file, so it must not be mixed up with false.
TEST(GtkSettings, EnableAnimationsIsReadFromTheSettingsGroup) {
    struct Case {
        const char* text;
        std::optional<bool> animations;
    };
    // A repeated key takes its last value, so 0 followed by true gives true. Values are
    // case-sensitive, so "False" gives no answer. A malformed line spoils the whole text even when
    // a valid setting follows, as does a key placed before the first group.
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
        // Only spaces, tabs and a line's "\r" are trimmed, as GLib does.
        {"[Settings]  \r\n\tgtk-enable-animations\t=\tfalse \t\r\n", false},
        {"[Settings]\ngtk-enable-animations=false\u00a0\n", std::nullopt},
        {"[Settings]\ngtk-enable-animations=false\v\n", false},  // as GLib reads a boolean
        {"[Settings]\n\u2003gtk-enable-animations=false\n", std::nullopt},
        {"[Settings]\ngtk-enable-animations\u2003=false\n", std::nullopt},
        // GLib refuses the whole file over a line that is no group, key or comment.
        {"[Settings]\n; a note\ngtk-enable-animations=false\n", std::nullopt},
        {"[Settings]\n;gtk-enable-animations=true\ngtk-enable-animations=false\n", false},  // a key ";gtk-..."
        {"[Settings]\n=false\ngtk-enable-animations=false\n", std::nullopt},
        {"[Settings] x\ngtk-enable-animations=false\n", std::nullopt},
        {"gtk-enable-animations=true\n[Settings]\ngtk-enable-animations=false\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gtk_enable_animations(c.text), c.animations);
    }
}

TEST(GtkSettings, TheDesktopAnswerComesFromTheUsersConfigurationFolder) {
    namespace fs = std::filesystem;
    // Each test has its own temporary folder, so the settings of the user who runs the tests
    // cannot affect the result.
    const platform::PrivateFolder folder = platform::PrivateFolder::create("gtk-settings").value();
    const platform::testing::ScopedEnv config("XDG_CONFIG_HOME", folder.path().c_str());
    EXPECT_FALSE(desktop_reduce_dizore());  // no settings at all
    fs::create_directories(folder.path() / "gtk-3.0");
    // The temporary stream is closed at the end of the statement, so the text is on file before
    // the next read.
    std::ofstream(folder.path() / "gtk-3.0" / "settings.ini") << "[Settings]\ngtk-enable-animations=false\n";
    EXPECT_TRUE(desktop_reduce_dizore());
    fs::create_directories(folder.path() / "gtk-4.0");
    std::ofstream(folder.path() / "gtk-4.0" / "settings.ini") << "[Settings]\ngtk-theme-name=Adwaita\n";
    EXPECT_TRUE(desktop_reduce_dizore());  // GTK 4's file says nothing, so GTK 3's counts
    // The GTK 3 file still says false, so this result shows that GTK 4's file wins when it has the
    // key.
    std::ofstream(folder.path() / "gtk-4.0" / "settings.ini") << "[Settings]\ngtk-enable-animations=true\n";
    EXPECT_FALSE(desktop_reduce_dizore());
}

TEST(GtkSettings, TheFilesAreReadAgainOnlyWhenAStatShowsAChange) {
    namespace fs = std::filesystem;
    const platform::PrivateFolder folder = platform::PrivateFolder::create("gtk-settings").value();
    const platform::testing::ScopedEnv config("XDG_CONFIG_HOME", folder.path().c_str());
    const fs::path file = folder.path() / "gtk-3.0" / "settings.ini";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[Settings]\ngtk-enable-animations=false\n";
    // This first read fills the cache that the following steps test.
    EXPECT_TRUE(desktop_reduce_dizore());
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // Other text of the same size in the same file, its time put back: the stat sees no change.
    std::ofstream(file) << "[Settings]\ngtk-enable-animations=true \n";
    // "true " with its trailing space is as long as "false", five characters, and writing through
    // ofstream keeps the same file, so only the times need putting back. The inode's change time
    // cannot be restored this way, so the step holds only if that time is not compared.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_TRUE(desktop_reduce_dizore());
    // Moves the modification time on by one second with the text untouched, which is enough to
    // have the file read again and "true " found.
    const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    EXPECT_FALSE(desktop_reduce_dizore());
    // A removed file must drop its cached answer; with no other file the result goes back to
    // false.
    fs::remove(file);
    EXPECT_FALSE(desktop_reduce_dizore());
    fs::create_directories(folder.path() / "gtk-4.0");
    std::ofstream(folder.path() / "gtk-4.0" / "settings.ini") << "[Settings]\ngtk-enable-animations=0\n";
    EXPECT_TRUE(desktop_reduce_dizore());  // a file that appears is read
}

TEST(GtkSettings, AnUnusableConfigurationFolderFallsBackToTheHomeFolder) {
    namespace fs = std::filesystem;
    const platform::PrivateFolder home = platform::PrivateFolder::create("gtk-home").value();
    fs::create_directories(home.path() / ".config" / "gtk-3.0");
    std::ofstream(home.path() / ".config" / "gtk-3.0" / "settings.ini") << "[Settings]\ngtk-enable-animations=0\n";
    // Points HOME at a folder whose .config disables animations, so a true result below can only
    // come from the fallback.
    const platform::testing::ScopedEnv home_env("HOME", home.path().c_str());
    // A relative folder would depend on the working folder, so it is ignored like an empty one.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        SCOPED_TRACE(xdg ? xdg : "(unset)");
        // Lives for one turn of the loop, so each value is undone before the next is set; a null
        // pointer stands for an unset variable.
        const platform::testing::ScopedEnv config("XDG_CONFIG_HOME", xdg);
        EXPECT_TRUE(desktop_reduce_dizore());
    }
    // Hides the HOME set above. With neither variable there is no folder to look in, and the
    // answer is false rather than an error.
    const platform::testing::ScopedEnv no_home("HOME", nullptr);
    const platform::testing::ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_FALSE(desktop_reduce_dizore());
}

}  // namespace
}  // namespace shell
