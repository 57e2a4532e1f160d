/*
 * Sends log messages to a replaceable sink, by default one that writes lines to stderr up to the
 * level chosen by PELIAN_LOG. The level filter sits in that default sink, so an installed sink
 * receives messages of every level.
 */
#include "gpu/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

namespace gpu {

namespace {

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "ERROR";
        case LogLevel::Warn: return "WARN";
        case LogLevel::Info: return "INFO";
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Trace: return "TRACE";
    }
    return "ERROR";
}

LogLevel chosen_level() {
    const char* text = std::getenv("PELIAN_LOG");
    const std::string value = text ? text : "";
    if (value == "error") return LogLevel::Error;
    if (value == "info") return LogLevel::Info;
    if (value == "debug") return LogLevel::Debug;
    if (value == "trace") return LogLevel::Trace;
    return LogLevel::Warn;
}

void write_to_stderr(LogLevel level, std::string_view, std::string_view message) {
    static const LogLevel wanted = chosen_level();
    // Needs the levels to grow from Error to Trace: with Warn wanted, Info is greater and is
    // dropped.
    if (level > wanted) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(stderr, "[%s %s] %.*s\n", stamp, level_name(level), int(message.size()), message.data());
}

std::mutex sink_guard;
LogSink current_sink = write_to_stderr;

}  // namespace

void log(LogLevel level, std::string_view target, std::string_view message) {
    LogSink sink;
    {
        std::lock_guard lock(sink_guard);
        // The sink runs on a copy outside the lock, so it may log or replace the sink itself; a
        // replaced sink can still be finishing a call.
        sink = current_sink;
    }
    sink(level, target, message);
}

LogSink set_log_sink(LogSink sink) {
    std::lock_guard lock(sink_guard);
    LogSink previous = std::move(current_sink);
    // An empty sink restores the stderr writer, so log has something to call.
    current_sink = sink ? std::move(sink) : LogSink(write_to_stderr);
    return previous;
}

}  // namespace gpu
