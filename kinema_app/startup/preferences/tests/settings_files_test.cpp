/*
 * Runs load_settings_files against real files in a throwaway data folder and checks what it makes
 * of good, missing, malformed and borderline content. The fixture redirects XDG_DATA_HOME to a
 * private folder, each test writes its JSON there through put, and the loader then reads the same
 * folder. The files have to be written before the load.
 */
#include "startup/preferences/settings_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/private_folder.hpp"
#include "print_preferences.hpp"
#include "scoped_env.hpp"
#include "shell/data_folder.hpp"
#include "shell/small_file.hpp"
#include "test_app.hpp"

namespace startup {
namespace {

namespace fs = std::filesystem;
using platform::testing::ScopedEnv;

class SettingsFolder : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so XDG_DATA_HOME already names the private
    // folder when test_app is called.
    SettingsFolder() { shell::testing::test_app(); }
    void put(const char* name, const std::string& text) {
        ASSERT_TRUE(shell::write_small_file(*shell::data_dir() / name, text));
    }

    platform::PrivateFolder folder_ = platform::PrivateFolder::create("settings-files").value();
    // Declared after folder_ because it takes that folder's path; destruction runs in reverse, so
    // the override ends before the folder object does.
    ScopedEnv xdg_{"XDG_DATA_HOME", folder_.path().c_str()};
};

TEST_F(SettingsFolder, ReadsAllThreeFiles) {
    put("recent.json", R"({"paths": ["/nowhere/a.bkinema", "/nowhere/b.bkinema", "/nowhere/a.bkinema"]})");
    put("window.json", R"({"x": -40, "y": 0, "width": 600, "height": 440, "maximized": true})");
    put("preferences.json", R"({"recent_limit": 50, "gpu": false})");
    const SettingsFiles files = load_settings_files();
    EXPECT_EQ(files.recent_paths, (std::vector<fs::path>{"/nowhere/a.bkinema", "/nowhere/b.bkinema"}));
    EXPECT_EQ(files.window, (shell::WindowState{-40, 0, 600, 440, true}));
    Preferences expected;
    // The file asks for 50 and 20 comes out, while gpu from the same file still counts: an
    // excessive limit is lowered, not a reason to refuse the file.
    expected.recent_limit = 20;
    expected.gpu = false;
    EXPECT_EQ(files.preferences, expected);
}

TEST_F(SettingsFolder, MissingOrRefusedFilesGiveTheirDefaults) {
    // The gpu entry alone would be accepted, as the test above shows; the language entry gets the
    // whole file refused, so gpu returns to its default too.
    put("preferences.json", R"({"gpu": false, "language": "system"})");
    put("recent.json", R"({"paths": ["/nowhere/a.bkinema", 1]})");
    const SettingsFiles files = load_settings_files();
    EXPECT_EQ(files.preferences, Preferences{});
    EXPECT_TRUE(files.recent_paths.empty());
    EXPECT_EQ(files.window, std::nullopt);
    EXPECT_TRUE(shell::read_small_file(*shell::data_dir() / "preferences.json"));  // left on disk
}

TEST_F(SettingsFolder, KeepsOnlyAWindowThatCanBePlaced) {
    struct Case {
        const char* text;
        bool kept;
    };
    // The bounds are inclusive: 600 by 440 and 20000 by 20000 pass, one unit beyond fails. The
    // array form lists x, y, width, height, maximized; the last case is refused for lacking
    // maximized.
    const Case cases[] = {
        {"[0, 0, 600, 440, false]", true},
        {"[-5000, -5000, 20000, 20000, false]", true},
        {"[0, 0, 599, 440, false]", false},
        {"[0, 0, 600, 439, false]", false},
        {"[0, 0, 20001, 440, false]", false},
        {"[1e39, 0, 800, 600, false]", false},  // beyond a float: infinite
        {R"({"x": 0, "y": 0, "width": 800, "height": 600})", false},
    };
    for (const Case& c : cases) {
        put("window.json", c.text);
        EXPECT_EQ(load_settings_files().window.has_value(), c.kept) << c.text;
    }
}

}  // namespace
}  // namespace startup
