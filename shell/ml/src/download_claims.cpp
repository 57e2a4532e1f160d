/*
 * Jobs share one locked set of paths: taking a claim adds a path, waiting while it is already
 * there, and destroying the claim removes it and wakes the waiters.
 */
#include "download_claims.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>

namespace shell::ml {

namespace {

constexpr std::chrono::milliseconds kCancelPoll{200};

struct Claims {
    std::mutex lock;
    std::condition_variable released;
    std::set<std::filesystem::path> held;
};

// Never destroyed: a download thread may still run while the process exits.
Claims& claims() {
    static Claims* const all = new Claims;
    return *all;
}

}  // namespace

std::optional<PartialClaim> PartialClaim::take(const std::filesystem::path& path,
                                               const std::function<bool()>& cancelled) {
    Claims& all = claims();
    std::unique_lock hold(all.lock);
    while (all.held.contains(path)) {
        if (cancelled()) return std::nullopt;
        // Cancelling does not signal `released`, so the wait ends after at most 200 ms to ask
        // again.
        all.released.wait_for(hold, kCancelPoll);
    }
    all.held.insert(path);
    return PartialClaim(path);
}

// A moved-from optional still holds a value; the exchange empties it, so the path is released
// once.
PartialClaim::PartialClaim(PartialClaim&& other) noexcept : path_(std::exchange(other.path_, std::nullopt)) {}

PartialClaim::~PartialClaim() {
    if (!path_) return;
    Claims& all = claims();
    {
        const std::lock_guard hold(all.lock);
        all.held.erase(*path_);
    }
    // Waiters for different paths share one condition, so all of them must look.
    all.released.notify_all();
}

}  // namespace shell::ml
