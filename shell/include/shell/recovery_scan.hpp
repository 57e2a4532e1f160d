#pragma once
// The start-up scan of the recovery folder. A session folder whose "session.lock" can be
// locked belongs to a run that has ended: without recovery entries it is removed; with
// entries, its entries are offered and its lock stays held by this process until the offer
// is answered, so that another copy starting meanwhile neither offers nor removes them. A
// folder whose lock another run holds is never touched. Every failure skips the item.

#include <filesystem>
#include <vector>

#include "shell/recovery.hpp"

namespace shell::recovery {

// The locks of the ended sessions whose entries are on offer; released when this goes.
class HeldSessionLocks {
public:
    HeldSessionLocks() = default;
    HeldSessionLocks(HeldSessionLocks&& other) noexcept : fds_(std::move(other.fds_)) { other.fds_.clear(); }
    HeldSessionLocks& operator=(HeldSessionLocks&& other) noexcept;
    HeldSessionLocks(const HeldSessionLocks&) = delete;
    HeldSessionLocks& operator=(const HeldSessionLocks&) = delete;
    ~HeldSessionLocks() { release(); }

    void hold(int fd) { fds_.push_back(fd); }
    std::size_t size() const { return fds_.size(); }
    // Lets the folders go: other copies may now take them over.
    void release();

private:
    std::vector<int> fds_;
};

struct RecoveredWork {
    std::vector<RecoveryEntry> entries;  // newest `saved_at` first; equal times in the order found
    HeldSessionLocks locks;  // drop once the offer is answered
};

// Scans `recovery` (missing or unreadable: nothing found). Only folders named by 16
// lower-case hexadecimal digits are sessions; anything else, symbolic links included, is
// left alone.
RecoveredWork scan_recovery_folder(const std::filesystem::path& recovery);

}  // namespace shell::recovery
