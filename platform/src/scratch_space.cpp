/*
 * Hands out ranges of offsets below a growing end and takes them back for reuse. Free ranges sit
 * in two indexes, by offset for merging and by size for fitting; add_free and remove_free change
 * both together. A released range is first merged with the free ranges that touch it.
 */
#include "platform/scratch_space.hpp"

namespace platform {

void ScratchSpace::add_free(std::uint64_t offset, std::uint64_t length) {
    by_offset_.emplace(offset, length);
    by_size_.emplace(length, offset);
}

void ScratchSpace::remove_free(std::map<std::uint64_t, std::uint64_t>::iterator it) {
    by_size_.erase({it->second, it->first});
    by_offset_.erase(it);
}

std::uint64_t ScratchSpace::claim(std::uint64_t n) {
    // The smallest range that fits, at the lowest offset among equals.
    const auto fit = by_size_.lower_bound({n, 0});
    if (fit == by_size_.end()) {
        const std::uint64_t offset = end_;
        end_ += n;
        return offset;
    }
    // A copy, since remove_free erases the element `fit` points to.
    const auto [length, offset] = *fit;
    remove_free(by_offset_.find(offset));
    if (length > n) add_free(offset + n, length - n);
    return offset;
}

bool ScratchSpace::release(std::uint64_t offset, std::uint64_t length) {
    std::uint64_t start = offset;
    std::uint64_t stop = offset + length;
    auto after = by_offset_.lower_bound(offset);
    if (after != by_offset_.begin()) {
        const auto before = std::prev(after);
        if (before->first + before->second == start) {
            start = before->first;
            remove_free(before);
        }
    }
    after = by_offset_.find(stop);
    if (after != by_offset_.end()) {
        stop += after->second;
        remove_free(after);
    }
    // Free space at the end is not listed: with end 100 and 80 to 90 free, releasing 90 to 100
    // sets the end to 80.
    if (stop == end_) {
        end_ = start;
        return true;
    }
    add_free(start, stop - start);
    return false;
}

}  // namespace platform
