#pragma once
// The values computed for (job id, time): a table with open addressing that holds one to
// four numbers per entry inline, so that storing and finding values allocates nothing once
// the table has grown. Emptied whole when a new entry would pass the size limit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace expressions {

// A time in whole microseconds: halves away from zero, saturating, NaN as 0.
std::int64_t time_key(double t);

// One to four numbers.
struct CachedValue {
    std::array<double, 4> numbers{};
    std::uint8_t size = 0;

    std::span<const double> view() const { return {numbers.data(), size}; }
};

class ValueCache {
public:
    static constexpr std::size_t kLimit = 200000;

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    const CachedValue* find(std::uint64_t job, std::int64_t time) const;
    bool contains(std::uint64_t job, std::int64_t time) const { return find(job, time) != nullptr; }

    // Stores (replacing) the value; a new key when the table holds kLimit entries or more
    // empties it first.
    void insert(std::uint64_t job, std::int64_t time, std::span<const double> numbers);

private:
    struct Slot {
        std::uint64_t job = 0;
        std::int64_t time = 0;
        CachedValue value;  // size 0: the slot is free
    };

    std::size_t slot_of(std::uint64_t job, std::int64_t time) const;
    void grow();
    void clear();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace expressions
