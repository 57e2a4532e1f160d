#include "shell/data_folder.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "scoped_env.hpp"
#include "test_app.hpp"

namespace shell {
namespace {

using platform::testing::ScopedEnv;

std::string database_home() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

TEST(DataFolder, FollowsTheEnvironment) {
    testing::test_app();
    struct Case {
        const char* home;
        const char* xdg;
        std::string data;
    };
    const Case cases[] = {
        {"/home/ann", nullptr, "/home/ann/.local/share/works.kinema.tests"},
        {"/home/ann/", nullptr, "/home/ann/.local/share/works.kinema.tests"},
        {"/home/ann", "/xdg/data", "/xdg/data/works.kinema.tests"},
        {"/home/ann", "", "/home/ann/.local/share/works.kinema.tests"},
        {"/home/ann", "relative/data", "/home/ann/.local/share/works.kinema.tests"},
        {"", nullptr, database_home() + "/.local/share/works.kinema.tests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("HOME=") + c.home);
        const ScopedEnv home("HOME", c.home);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ASSERT_TRUE(data_dir().has_value());
        EXPECT_EQ(data_dir()->lexically_normal(), std::filesystem::path(c.data).lexically_normal());
        EXPECT_EQ(*logs_dir(), *data_dir() / "logs");
    }
}

TEST(DataFolder, NamesFoldersWithoutMakingThem) {
    testing::test_app();
    const ScopedEnv home("HOME", "/nonexistent/kinema-home");
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ASSERT_TRUE(logs_dir().has_value());
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/kinema-home"));
}

}  // namespace
}  // namespace shell
