/*
 * Holds one process-wide pointer to the app's record, which the placeholder filling reads through
 * app().
 */
#include "shell/app_info.hpp"

#include <atomic>

#include "platform/placeholders.hpp"
#include "shell/panic.hpp"

namespace shell {

namespace {

std::atomic<const AppInfo*> registered{nullptr};

}  // namespace

void set_app(const AppInfo& record) {
    const AppInfo* none = nullptr;
    // The exchange succeeds only from null, so the first record stays; its address is kept, so it
    // must outlive later app() calls.
    registered.compare_exchange_strong(none, &record, std::memory_order_acq_rel);
}

const AppInfo& app() {
    const AppInfo* record = registered.load(std::memory_order_acquire);
    if (record == nullptr) panic("shell::set_app runs before anything asks for the app");
    return *record;
}

std::string fill_app_placeholders(std::string_view text) {
    return platform::fill_placeholders(text, {{"app", app().display_name}, {"version", VERSION}});
}

}  // namespace shell
