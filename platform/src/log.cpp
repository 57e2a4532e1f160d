/*
 * Holds one process-wide logger and passes messages to it. Registration succeeds once; until then,
 * messages are dropped. Logging threads take no lock: they read an atomic flag and touch the
 * logger only after seeing it set. The logger can therefore be called from several threads at
 * once.
 */
#include "platform/log.hpp"

#include <atomic>
#include <mutex>

namespace platform::log {

namespace {

// Set once, then only read: the registration publishes both through `registered`.
struct Registration {
    std::shared_ptr<Logger> logger;
    Level max_level = Level::Error;
};

// Never destroyed, so that threads still logging while the process ends find them intact.
Registration& registration() {
    static Registration& kept = *new Registration;
    return kept;
}

std::mutex& registering() {
    static std::mutex& kept = *new std::mutex;
    return kept;
}

std::atomic<bool> registered{false};

// The acquire load pairs with the release store in register_logger: a thread that sees true also
// sees the logger and level written before it.
const Registration* current() { return registered.load(std::memory_order_acquire) ? &registration() : nullptr; }

}  // namespace

std::string_view level_name(Level level) {
    switch (level) {
        case Level::Error: return "ERROR";
        case Level::Warn: return "WARN";
        case Level::Info: return "INFO";
        case Level::Debug: return "DEBUG";
        case Level::Trace: return "TRACE";
    }
    return "TRACE";
}

bool register_logger(std::shared_ptr<Logger> logger, Level max_level) {
    if (!logger) return false;
    const std::lock_guard lock(registering());
    // Relaxed is enough here, since the flag is only set under this same mutex.
    if (registered.load(std::memory_order_relaxed)) return false;
    registration() = Registration{std::move(logger), max_level};
    // Must stay after the assignment above; set earlier, it would let readers reach a half-written
    // registration.
    registered.store(true, std::memory_order_release);
    return true;
}

bool enabled(Level level, std::string_view target) {
    const Registration* r = current();
    return r != nullptr && level <= r->max_level && r->logger->enabled(level, target);
}

void write(Level level, std::string_view target, std::string_view message) {
    // The second current() can't be null: enabled() has just seen the flag set, and it is never
    // cleared.
    if (enabled(level, target)) current()->logger->write(level, target, message);
}

}  // namespace platform::log
