/*
 * Remembers which files were found to match which digest, so that callers can ask for a pair
 * instead of hashing again. The list lives in one object shared by the whole process, and each
 * function locks it for its full search or change.
 */
#include "verified_files.hpp"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/path_within.hpp"

namespace shell::ml::verified {

namespace {

struct VerifiedFiles {
    std::mutex lock;
    std::vector<std::pair<std::filesystem::path, std::string>> pairs;  // a few dozen at most
};

// Never destroyed: a download thread may still run while the process exits.
VerifiedFiles& files() {
    static VerifiedFiles* const set = new VerifiedFiles;
    return *set;
}

}  // namespace

// Both parts must match exactly: a digest in another letter case, or another spelling of the same
// path, is not found.
bool holds(const std::filesystem::path& path, std::string_view sha256) {
    VerifiedFiles& set = files();
    const std::lock_guard guard(set.lock);
    return std::any_of(set.pairs.begin(), set.pairs.end(),
                       [&](const auto& pair) { return pair.second == sha256 && pair.first == path; });
}

void add(const std::filesystem::path& path, std::string_view sha256) {
    VerifiedFiles& set = files();
    const std::lock_guard guard(set.lock);
    // Search and insertion share one lock, so two threads adding the same pair cannot both find it
    // absent. One path may stand here with several digests.
    const bool present = std::any_of(set.pairs.begin(), set.pairs.end(),
                                     [&](const auto& pair) { return pair.second == sha256 && pair.first == path; });
    if (!present) set.pairs.emplace_back(path, std::string(sha256));
}

void forget_inside(const std::filesystem::path& folder) {
    VerifiedFiles& set = files();
    const std::lock_guard guard(set.lock);
    std::erase_if(set.pairs, [&](const auto& pair) { return platform::lies_within(pair.first, folder); });
}

}  // namespace shell::ml::verified
