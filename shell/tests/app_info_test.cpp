#include "shell/app_info.hpp"

#include <gtest/gtest.h>

#include "test_app.hpp"

namespace shell {
namespace {

TEST(AppInfo, ReadingBeforeRegistrationStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)app(), "shell::set_app runs before anything asks for the app");
}

TEST(AppInfo, TheFirstRegistrationStays) {
    const AppInfo& first = testing::test_app();
    static const AppInfo other{.short_name = "other", .display_name = "Other"};
    set_app(other);
    EXPECT_EQ(&app(), &first);
    EXPECT_EQ(app().display_name, "Kinema Works");
}

TEST(AppInfo, PlaceholdersAreFilled) {
    testing::test_app();
    EXPECT_EQ(fill_app_placeholders("{app} is up to date"), "Kinema Works is up to date");
    EXPECT_EQ(fill_app_placeholders("Version {version} is the newest one. {version}"),
              "Version 1.2.1 is the newest one. 1.2.1");
    EXPECT_EQ(fill_app_placeholders("{ap} {}"), "{ap} {}");
}

}  // namespace
}  // namespace shell
