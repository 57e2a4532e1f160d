#include "shell/session_folder.hpp"

#include <atomic>

namespace shell {

namespace {

std::optional<SessionFolder> cell;
std::atomic<bool> set{false};

}  // namespace

void set_session_folder(std::optional<SessionFolder> folder) {
    if (set.load(std::memory_order_acquire)) return;
    cell = std::move(folder);
    set.store(true, std::memory_order_release);
}

const SessionFolder* session_folder() {
    return set.load(std::memory_order_acquire) && cell ? &*cell : nullptr;
}

}  // namespace shell
