#include "platform/log.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "captured_log.hpp"

namespace platform::log {
namespace {

using testing::CapturedLog;
using testing::LogLine;

// Takes records up to info only.
class InfoOnly final : public Logger {
public:
    bool enabled(Level, std::string_view) const override { return true; }
    void write(Level, std::string_view, std::string_view) override { ++written; }
    int written = 0;
};

TEST(Log, RecordsReachTheOneRegisteredLogger) {
    CapturedLog& captured = CapturedLog::instance();
    captured.take();
    write(Level::Info, "kinema_app::document", "a project was refused");
    write(Level::Trace, "t", "fine detail");
    EXPECT_EQ(captured.take(), (std::vector<LogLine>{{Level::Info, "kinema_app::document", "a project was refused"},
                                                     {Level::Trace, "t", "fine detail"}}));

    // A second registration changes nothing.
    auto other = std::make_shared<InfoOnly>();
    EXPECT_FALSE(register_logger(other, Level::Info));
    write(Level::Warn, "t", "still captured");
    EXPECT_EQ(other->written, 0);
    EXPECT_EQ(captured.take().size(), 1u);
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
