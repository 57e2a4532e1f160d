#include "shell/app_info.hpp"

#include <atomic>

#include "shell/panic.hpp"

namespace shell {

namespace {

std::atomic<const AppInfo*> registered{nullptr};

void replace_all(std::string& text, std::string_view word, std::string_view by) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size())) {
        text.replace(at, word.size(), by);
    }
}

}  // namespace

void set_app(const AppInfo& record) {
    const AppInfo* none = nullptr;
    registered.compare_exchange_strong(none, &record, std::memory_order_acq_rel);
}

const AppInfo& app() {
    const AppInfo* record = registered.load(std::memory_order_acquire);
    if (record == nullptr) panic("shell::set_app runs before anything asks for the app");
    return *record;
}

std::string fill_app_placeholders(std::string_view text) {
    std::string out(text);
    replace_all(out, "{app}", app().display_name);
    replace_all(out, "{version}", VERSION);
    return out;
}

}  // namespace shell
