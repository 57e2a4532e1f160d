#include "startup/settings_loader.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>
#include <string>

namespace startup {
namespace {

std::size_t own_stack_size() {
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (::pthread_getattr_np(::pthread_self(), &attributes) == 0) {
        ::pthread_attr_getstacksize(&attributes, &size);
        ::pthread_attr_destroy(&attributes);
    }
    return size;
}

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
