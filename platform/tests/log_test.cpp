#include "platform/log.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "captured_log.hpp"

namespace platform::log {
namespace {

using testing::CapturedLog;
using testing::LogLine;

// Counts the records it is given.
class Counting final : public Logger {
public:
    bool enabled(Level, std::string_view) const override { return true; }
    void write(Level, std::string_view, std::string_view) override { ++written; }
    int written = 0;
};

// Keeps the records it is given, and refuses those of target "x".
class RefusingX final : public Logger {
public:
    bool enabled(Level, std::string_view target) const override { return target != "x"; }
    void write(Level level, std::string_view target, std::string_view message) override {
        lines.push_back({level, std::string(target), std::string(message)});
    }
    std::vector<LogLine> lines;
};

TEST(Log, RecordsReachTheOneRegisteredLogger) {
    CapturedLog& captured = CapturedLog::instance();
    captured.take();
    write(Level::Info, "kinema_app::document", "a project was refused");
    write(Level::Trace, "t", "fine detail");
    EXPECT_EQ(captured.take(), (std::vector<LogLine>{{Level::Info, "kinema_app::document", "a project was refused"},
                                                     {Level::Trace, "t", "fine detail"}}));

    // A second registration changes nothing.
    auto other = std::make_shared<Counting>();
    EXPECT_FALSE(register_logger(other, Level::Info));
    write(Level::Warn, "t", "still captured");
    EXPECT_EQ(other->written, 0);
    EXPECT_EQ(captured.take().size(), 1u);
}

// Registers a `RefusingX` at info and writes records it must and must not get; the exit
// code of the process it runs in, with what went wrong on standard error.
int registered_at_info() {
    auto logger = std::make_shared<RefusingX>();
    if (!register_logger(logger, Level::Info)) {
        std::fputs("another logger was registered\n", stderr);
        return 1;
    }
    const bool passes = enabled(Level::Info, "t") && enabled(Level::Error, "t");
    const bool stopped = !enabled(Level::Debug, "t") && !enabled(Level::Info, "x");
    write(Level::Debug, "t", "too fine");
    write(Level::Error, "x", "refused");
    write(Level::Info, "t", "kept");
    const bool kept = logger->lines == std::vector<LogLine>{{Level::Info, "t", "kept"}};
    if (passes && stopped && kept) return 0;
    std::fprintf(stderr, "passes %d, stopped %d, %zu lines\n", passes, stopped, logger->lines.size());
    return 1;
}

// The program's logger is registered once, so this one is registered in a process of its
// own, started afresh rather than forked from one whose logger may be registered.
TEST(LogDeathTest, TheMaximumLevelAndTheLoggerDecideWhatIsWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(registered_at_info()), ::testing::ExitedWithCode(0), "");
}

TEST(Log, WritesFromManyThreadsAllArrive) {
    CapturedLog& captured = CapturedLog::instance();
    captured.take();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) write(Level::Debug, "t", "m");
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(captured.take().size(), 800u);
}

TEST(Log, LevelNames) {
    EXPECT_EQ(level_name(Level::Error), "ERROR");
    EXPECT_EQ(level_name(Level::Warn), "WARN");
    EXPECT_EQ(level_name(Level::Info), "INFO");
    EXPECT_EQ(level_name(Level::Debug), "DEBUG");
    EXPECT_EQ(level_name(Level::Trace), "TRACE");
}

}  // namespace
}  // namespace platform::log
