#include "startup/settings_loader.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "own_stack_size.hpp"

namespace startup {
namespace {

using platform::testing::own_stack_size;

TEST(SettingsLoader, GivesWhatTheLoadReturnedOrNothingWhenItThrew) {
    auto loader = SettingsLoader<std::size_t>::start([] { return own_stack_size(); });
    ASSERT_TRUE(loader) << loader.error();
    // The C library may hand out a cached stack of up to four times the size asked for.
    EXPECT_GE(loader->join().value_or(0), kSettingsLoaderStack);

    auto failing = SettingsLoader<std::string>::start([]() -> std::string { throw std::runtime_error("bad"); });
    ASSERT_TRUE(failing);
    EXPECT_EQ(failing->join(), std::nullopt) << "a load that ended by an exception gives nothing";
}

}  // namespace
}  // namespace startup
