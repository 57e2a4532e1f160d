#include "shell/recovery_scan.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>

#include "session_lock.hpp"

namespace shell::recovery {

namespace fs = std::filesystem;

HeldSessionLocks& HeldSessionLocks::operator=(HeldSessionLocks&& other) noexcept {
    if (this != &other) {
        release();
        fds_ = std::move(other.fds_);
        other.fds_.clear();
    }
    return *this;
}

void HeldSessionLocks::release() {
    for (const int fd : fds_) ::close(fd);
    fds_.clear();
}

namespace {

// A session folder's name: 16 lower-case hexadecimal digits. Anything else, such as a folder
// another copy is still setting up, is no session.
bool session_name(const std::string& name) {
    return name.size() == 16 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A folder a copy began to set up under a passing name and left when it ended: it holds no
// entries, and after a minute no copy still setting it up can be behind it.
bool abandoned_setup(const fs::directory_entry& item) {
    const std::string name = item.path().filename().string();
    if (!name.starts_with(".new-") || !session_name(name.substr(5))) return false;
    std::error_code failed;
    const auto written = item.last_write_time(failed);
    return !failed && fs::file_time_type::clock::now() - written > std::chrono::minutes(1);
}

}  // namespace

RecoveredWork scan_recovery_folder(const fs::path& recovery) {
    RecoveredWork found;
    std::error_code listing;
    for (fs::directory_iterator it(recovery, listing); !listing && it != fs::directory_iterator();
         it.increment(listing)) {
        const fs::directory_entry& item = *it;
        std::error_code failed;
        if (abandoned_setup(item) && item.symlink_status(failed).type() == fs::file_type::directory) {
            if (const int lock = lock_session(item.path()); lock >= 0) {
                fs::remove_all(item.path(), failed);
                ::close(lock);
            }
            continue;
        }
        if (!session_name(item.path().filename().string())) continue;
        if (item.symlink_status(failed).type() != fs::file_type::directory || failed) continue;
        const int lock = lock_session(item.path());  // follows no link, should one appear meanwhile
        if (lock < 0) continue;  // a running session's, or not ours to open
        std::vector<RecoveryEntry> entries = list_recovery_entries(item.path());
        if (entries.empty()) {
            fs::remove_all(item.path(), failed);
            ::close(lock);
            continue;
        }
        found.entries.insert(found.entries.end(), std::make_move_iterator(entries.begin()),
                             std::make_move_iterator(entries.end()));
        found.locks.hold(lock);
    }
    std::stable_sort(found.entries.begin(), found.entries.end(),
                     [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.info.saved_at > b.info.saved_at; });
    return found;
}

}  // namespace shell::recovery
