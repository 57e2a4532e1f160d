#include "platform/thread_start.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <future>
#include <limits>
#include <memory>
#include <string>

#include "own_stack_size.hpp"

namespace platform {
namespace {

using platform::testing::own_stack_size;

std::string own_name() {
    char name[16] = {};
    ::pthread_getname_np(::pthread_self(), name, sizeof name);
    return name;
}

TEST(StartThread, RunsAJoinableThreadOnAStackOfTheSizeAskedFor) {
    constexpr std::size_t kLarge = std::size_t(64) << 20;  // far above the default 8 MiB
    std::size_t seen = 0;
    auto thread = start_thread({.stack_bytes = kLarge, .joinable = true}, [&seen] { seen = own_stack_size(); });
    ASSERT_TRUE(thread) << thread.error();
    thread->join();
    // The C library may hand out a cached stack of up to four times the size asked for.
    EXPECT_GE(seen, kLarge);
    EXPECT_LE(seen, 4 * kLarge);
}

TEST(StartThread, ADetachedThreadHasItsNameBeforeItsBodyRuns) {
    auto name = std::make_shared<std::promise<std::string>>();
    std::future<std::string> told = name->get_future();
    auto thread = start_thread({.name = "named worker"}, [name] { name->set_value(own_name()); });
    ASSERT_TRUE(thread) << thread.error();
    thread->join();  // returns at once: nobody joins a detached thread
    EXPECT_EQ(told.get(), "named worker");
}

TEST(StartThread, SaysWhyNoThreadCouldBeStarted) {
    bool ran = false;
    const auto none = start_thread({.stack_bytes = std::numeric_limits<std::size_t>::max() / 2, .joinable = true},
                                   [&ran] { ran = true; });
    ASSERT_FALSE(none);
    EXPECT_FALSE(none.error().empty());
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform
