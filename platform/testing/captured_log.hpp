#pragma once
// A logger that keeps every record, registered for the whole test program on first use,
// so tests can check the lines code logs.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.hpp"

namespace platform::testing {

struct LogLine {
    log::Level level;
    std::string target;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

class CapturedLog final : public log::Logger {
public:
    // The program's logger, taking every level; registered by the first call, which ends
    // the program when another logger was registered first (nothing would be captured).
    static CapturedLog& instance() {
        static const std::shared_ptr<CapturedLog> log = [] {
            auto made = std::make_shared<CapturedLog>();
            if (!log::register_logger(made, log::Level::Trace)) {
                std::fputs("CapturedLog: another logger was registered first\n", stderr);
                std::abort();
            }
            return made;
        }();
        return *log;
    }

    bool enabled(log::Level, std::string_view) const override { return true; }
    void write(log::Level level, std::string_view target, std::string_view message) override {
        const std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(target), std::string(message)});
    }

    // The lines written since the last call, which forgets them.
    std::vector<LogLine> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace platform::testing
