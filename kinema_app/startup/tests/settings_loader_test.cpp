#include "startup/settings_loader.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <limits>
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

TEST(StackThread, RunsOnAStackOfTheSizeAskedFor) {
    constexpr std::size_t kLarge = std::size_t(64) << 20;  // far above the default 8 MiB
    std::size_t seen = 0;
    auto thread = StackThread::start(kLarge, [&seen] { seen = own_stack_size(); });
    ASSERT_TRUE(thread) << thread.error();
    thread->join();
    EXPECT_GE(seen, kLarge);
    EXPECT_LE(seen, 4 * kLarge);
}

TEST(StackThread, SaysWhyNoThreadCouldBeStarted) {
    bool ran = false;
    const auto none = StackThread::start(std::numeric_limits<std::size_t>::max() / 2, [&ran] { ran = true; });
    ASSERT_FALSE(none);
    EXPECT_FALSE(none.error().empty());
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace startup
