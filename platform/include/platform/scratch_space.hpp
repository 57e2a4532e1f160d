#pragma once
// The free-space bookkeeping of the scratch file: ranges are claimed best fit (the
// smallest free range that is large enough, the lowest offset among equals) or at the
// end, and given back merged with their free neighbours. Free ranges never touch each
// other and never reach the end, so freeing the last ranges shrinks the file.

#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace platform {

class ScratchSpace {
public:
    std::uint64_t end() const { return end_; }
    const std::map<std::uint64_t, std::uint64_t>& free_ranges() const { return by_offset_; }

    // The offset of a range of n bytes.
    std::uint64_t claim(std::uint64_t n);
    // Returns true when the end moved down (the file should be cut to `end()`).
    bool release(std::uint64_t offset, std::uint64_t length);

private:
    void add_free(std::uint64_t offset, std::uint64_t length);
    void remove_free(std::map<std::uint64_t, std::uint64_t>::iterator it);

    std::uint64_t end_ = 0;
    std::map<std::uint64_t, std::uint64_t> by_offset_;  // offset -> length
    std::set<std::pair<std::uint64_t, std::uint64_t>> by_size_;  // (length, offset)
};

}  // namespace platform
