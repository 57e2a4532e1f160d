#include "shell/data_folder.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "child_process.hpp"
#include "scoped_env.hpp"
#include "test_app.hpp"

namespace shell {
namespace {

using platform::testing::ScopedEnv;

// The data folder under the user database's home, none where the uid has no entry there
// (as in many containers).
std::optional<std::string> data_under_database_home() {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir == '\0') return std::nullopt;
    return std::string(entry->pw_dir) + "/.local/share/works.kinema.tests";
}

TEST(DataFolder, FollowsTheEnvironment) {
    testing::test_app();
    struct Case {
        const char* home;
        const char* xdg;
        std::optional<std::string> data;
    };
    const Case cases[] = {
        {"/home/ann", nullptr, "/home/ann/.local/share/works.kinema.tests"},
        {"/home/ann/", nullptr, "/home/ann/.local/share/works.kinema.tests"},
        {"/home/ann", "/xdg/data", "/xdg/data/works.kinema.tests"},
        {"/home/ann", "", "/home/ann/.local/share/works.kinema.tests"},
        {"/home/ann", "relative/data", "/home/ann/.local/share/works.kinema.tests"},
        {"", nullptr, data_under_database_home()},
        {nullptr, nullptr, data_under_database_home()},
        {nullptr, "/xdg/data", "/xdg/data/works.kinema.tests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("HOME=") + (c.home ? c.home : "(unset)") +
                     " XDG_DATA_HOME=" + (c.xdg ? c.xdg : "(unset)"));
        const ScopedEnv home("HOME", c.home);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const std::optional<std::filesystem::path> data = data_dir();
        ASSERT_EQ(data.has_value(), c.data.has_value());
        if (!data) {
            EXPECT_EQ(logs_dir(), std::nullopt);
            continue;
        }
        EXPECT_EQ(data->lexically_normal(), std::filesystem::path(*c.data).lexically_normal());
        EXPECT_EQ(logs_dir(), *data / "logs");
    }
}

TEST(DataFolder, NamesFoldersWithoutMakingThem) {
    testing::test_app();
    const ScopedEnv home("HOME", "/nonexistent/kinema-home");
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ASSERT_TRUE(logs_dir().has_value());
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/kinema-home"));
}

// Settled at start, the data folder no longer follows the environment, which the UI
// framework may change while other threads ask for the folder.
TEST(DataFolder, StaysAsSettled) {
    testing::test_app();
    const ScopedEnv home("HOME", "/home/ann");
    const ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    // Settled once per process: in a child, so that the other tests still follow the environment.
    const int child = platform::testing::exit_code_of_child([] {
        const std::filesystem::path settled = "/xdg/data/works.kinema.tests";
        settle_data_dir();
        ::setenv("XDG_DATA_HOME", "/elsewhere", 1);
        ::unsetenv("HOME");
        if (data_dir() != settled || recovery_dir() != settled / "recovery") return 1;
        settle_data_dir();
        return data_dir() == settled ? 0 : 2;
    });
    EXPECT_EQ(child, 0);
}

}  // namespace
}  // namespace shell
