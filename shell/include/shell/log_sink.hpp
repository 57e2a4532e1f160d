#pragma once
// The one logger behind the logging facade: every accepted record goes to the standard error
// stream as "[LEVEL target] message" and, when a log file is open, to that file with the local
// time in front. Start-up runs, in this order: `max_log_level_from_environment`,
// `open_log_file`, `register_log_sink`, then `install_crash_note_hook` (crash_note.hpp).

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.hpp"

namespace shell {

using platform::log::Level;

// The maximum level named by a `PELIAN_LOG` value ("error", "warn", "info", "debug",
// "trace", in any ASCII letter case); warn for none and for anything else.
Level max_log_level_from(const char* value);

// `max_log_level_from` the environment's `PELIAN_LOG`.
Level max_log_level_from_environment();

// Whether a record passes the sink's filter: within `max_level`, and no more detailed than
// info when it comes from the HTTPS client's libraries.
bool log_record_enabled(Level level, std::string_view target, Level max_level);

// A record's text as the standard error stream shows it: "[LEVEL target] message" and a line
// feed. The log file's line is the same text after a `LogStamp`.
std::string log_text(Level level, std::string_view target, std::string_view message);

// The start of a line in the log file: the time as "%Y-%m-%d %H:%M:%S" and a space.
struct LogStamp {
    std::array<char, 32> bytes{};
    std::size_t size = 0;
    std::string_view text() const { return {bytes.data(), size}; }
};

// The stamp of a broken-down time. A year outside -9999 to 9999 gives the zero time
// "0000-00-00 00:00:00 ".
LogStamp log_stamp(const std::tm& time);

// The stamp of a clock reading in the process's time zone; the zero time when the reading
// cannot be converted.
LogStamp log_stamp_at(std::time_t seconds);

// Opens "app.log" in `logs` for appending (folders created 0777, the file 0666, before the
// creation mask), first renaming it to "app.1.log" when it is larger than 1 MiB. The
// descriptor, or -1 when there is none; a symbolic link, a FIFO or anything else that is not
// a regular file at that name gives -1 without waiting.
int open_log_file_in(const std::filesystem::path& logs);

class LogSink final : public platform::log::Logger {
public:
    // Standard error lines go to `error_fd`.
    explicit LogSink(int error_fd = STDERR_FILENO) : error_fd_(error_fd) {}
    ~LogSink() override;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    // Registration sets it once; warn until then.
    void set_max_level(Level level) { max_level_.store(level, std::memory_order_relaxed); }

    bool enabled(Level level, std::string_view target) const override;
    // Writes an accepted record to the standard error stream and to the log file; failures
    // lose the line and are not reported.
    void write(Level level, std::string_view target, std::string_view message) override;

    // Under the lock: keeps `open_log_file_in(*logs)` as the log file, or none without `logs`,
    // closing the one held.
    void open_file(const std::optional<std::filesystem::path>& logs);
    // Lines go straight to the descriptor: this only takes and releases the lock.
    void flush();

private:
    LogStamp stamp_now();

    const int error_fd_;
    std::atomic<Level> max_level_{Level::Warn};
    std::mutex mutex_;
    int file_ = -1;  // under mutex_
    std::optional<std::time_t> zone_read_at_;  // steady seconds; under mutex_
};

// The process's sink, without a file until `open_log_file`.
LogSink& log_sink();

// Opens the log file in `shell::logs_dir()` for the process's sink.
void open_log_file();

// Makes the process's sink the facade's logger with `max_level`, once; later calls change
// nothing and give false.
bool register_log_sink(Level max_level);

}  // namespace shell
