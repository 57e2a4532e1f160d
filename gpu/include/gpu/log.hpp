#pragma once
// Log lines of the GPU path. Lines go to one process-wide sink; the default one writes
// "[%Y-%m-%d %H:%M:%S LEVEL] message" to standard error for levels up to the one that
// `PELIAN_LOG` chooses (default warn). Safe to call from any thread.

#include <functional>
#include <string_view>

namespace gpu {

enum class LogLevel { Error, Warn, Info, Debug, Trace };

using LogSink = std::function<void(LogLevel level, std::string_view target, std::string_view message)>;

void log(LogLevel level, std::string_view target, std::string_view message);

// Replaces the sink (an empty one restores the default) and returns the one it replaced.
LogSink set_log_sink(LogSink sink);

}  // namespace gpu
