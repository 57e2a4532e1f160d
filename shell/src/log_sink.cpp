#include "shell/log_sink.hpp"

#include <unistd.h>

#include <memory>

#include "platform/sigpipe_guard.hpp"
#include "write_fully.hpp"

namespace shell {

namespace {

// The system time zone is looked up again after this many seconds.
constexpr std::time_t kZoneLifetime = 300;

std::time_t steady_seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec;
}

// Never destroyed, so that threads still logging while the process ends find it intact.
const std::shared_ptr<LogSink>& process_sink() {
    static const std::shared_ptr<LogSink>& sink = *new std::shared_ptr<LogSink>(std::make_shared<LogSink>());
    return sink;
}

}  // namespace

LogSink::~LogSink() {
    if (file_ >= 0) ::close(file_);
}

bool LogSink::enabled(Level level, std::string_view target) const {
    return log_record_enabled(level, target, max_level_.load(std::memory_order_relaxed));
}

void LogSink::write(Level level, std::string_view target, std::string_view message) {
    if (!enabled(level, target)) return;
    const std::string text = log_text(level, target, message);
    const platform::SigpipeGuard guard;  // a pipe whose reader left only loses the line
    (void)write_fully(error_fd_, text);  // one call for the whole line keeps it whole
    const std::lock_guard lock(mutex_);
    if (file_ < 0) return;
    const LogStamp stamp = stamp_now();
    if (write_fully(file_, stamp.text())) (void)write_fully(file_, text);
}

LogStamp LogSink::stamp_now() {
    const std::time_t now = steady_seconds();
    if (!zone_read_at_ || now - *zone_read_at_ >= kZoneLifetime) {
        ::tzset();
        zone_read_at_ = now;
    }
    return log_stamp_at(::time(nullptr));
}

void LogSink::open_file(const std::optional<std::filesystem::path>& logs) {
    const std::lock_guard lock(mutex_);
    if (file_ >= 0) ::close(file_);
    file_ = logs ? open_log_file_in(*logs) : -1;
}

void LogSink::flush() { const std::lock_guard lock(mutex_); }

LogSink& log_sink() { return *process_sink(); }

bool register_log_sink(Level max_level) {
    static std::atomic<bool> registered{false};
    if (registered.exchange(true)) return false;
    process_sink()->set_max_level(max_level);
    return platform::log::register_logger(process_sink(), max_level);
}

}  // namespace shell
