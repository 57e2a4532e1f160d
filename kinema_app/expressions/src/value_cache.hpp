#pragma once
// The values computed for (job id, time), held per job: a table of each job's times with
// open addressing, one to four numbers per entry inline, so that the times of one job,
// which are stored and read together, lie together, and storing and finding values
// allocates nothing once a job's table has grown. Emptied whole when a new entry would
// pass the size limit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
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

    ValueCache() = default;
    ValueCache(const ValueCache&) = delete;
    ValueCache& operator=(const ValueCache&) = delete;

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    const CachedValue* find(std::uint64_t job, std::int64_t time) const;
    bool contains(std::uint64_t job, std::int64_t time) const { return find(job, time) != nullptr; }

    // Stores (replacing) one to four numbers; a new key when the cache holds kLimit entries
    // or more empties it first.
    void insert(std::uint64_t job, std::int64_t time, std::span<const double> numbers);

private:
    struct Slot {
        std::int64_t time = 0;
        CachedValue value;  // size 0: the slot is free
    };
    struct Times {
        std::vector<Slot> slots;  // a power of two, at most half full
        std::size_t count = 0;

        std::size_t slot_of(std::int64_t time) const;
        void grow();
    };

    const Times* times_of(std::uint64_t job) const;

    std::unordered_map<std::uint64_t, Times> jobs_;
    std::size_t count_ = 0;
    // The job looked up last, which the next look-up most likely wants again.
    mutable std::uint64_t last_job_ = 0;
    mutable const Times* last_times_ = nullptr;
};

}  // namespace expressions
