#pragma once
// The process's logging facade: records of a level, a target (the module that logs, such as
// "kinema_app::document") and a message go to the one registered logger. Before a logger is
// registered, and for records above its maximum level, nothing is written.

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::log {

// From most to least severe; a record passes when its level is at most the maximum.
enum class Level : std::uint8_t { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

// "ERROR", "WARN", "INFO", "DEBUG", "TRACE".
std::string_view level_name(Level level);

class Logger {
public:
    virtual ~Logger() = default;
    // Whether a record of this level and target would be written.
    virtual bool enabled(Level level, std::string_view target) const = 0;
    virtual void write(Level level, std::string_view target, std::string_view message) = 0;
};

// Makes `logger` the process's logger with its maximum level, once: a later call changes
// nothing and gives false.
bool register_logger(std::shared_ptr<Logger> logger, Level max_level);

// Whether a record would reach the logger: within the maximum level and taken by the logger.
bool enabled(Level level, std::string_view target);

// Hands the record to the logger when `enabled` says so.
void write(Level level, std::string_view target, std::string_view message);

}  // namespace platform::log
