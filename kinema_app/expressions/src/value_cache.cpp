/*
 * Keeps computed numbers by job and time in two steps: a map finds the job's table, then hashing
 * with linear probing finds the time in it. A slot whose value has size 0 is free, which is why
 * empty values are never stored. The last table used is remembered, so clearing the map must also
 * drop that pointer.
 */
#include "value_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/saturate.hpp"

namespace expressions {
namespace {

constexpr std::size_t kFirstSlots = 16;

// Frame times share low bits: at 25 frames a second the keys are multiples of 40000, whose low six
// bits are zero, so unmixed they would all start at slot 0 of 16.
std::size_t mix(std::int64_t time) {
    auto z = static_cast<std::uint64_t>(time) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(z ^ (z >> 31));
}

}  // namespace

std::int64_t time_key(double t) { return platform::saturate_i64(std::round(t * 1000000.0)); }

// Needs at least one free slot, or the probe for an absent time would not end; insert grows the
// table before adding a key.
std::size_t ValueCache::Times::slot_of(std::int64_t time) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = mix(time) & mask;
    while (slots[i].value.size != 0 && slots[i].time != time) i = (i + 1) & mask;
    return i;
}

void ValueCache::Times::grow() {
    std::vector<Slot> old = std::move(slots);
    slots.assign(old.empty() ? kFirstSlots : old.size() * 2, Slot{});
    for (const Slot& slot : old) {
        if (slot.value.size != 0) slots[slot_of(slot.time)] = slot;
    }
}

const ValueCache::Times* ValueCache::times_of(std::uint64_t job) const {
    if (last_times_ && last_job_ == job) return last_times_;
    auto it = jobs_.find(job);
    if (it == jobs_.end()) return nullptr;
    last_job_ = job;
    // Map elements keep their address when other jobs are added, so this pointer outlives a
    // rehash.
    last_times_ = &it->second;
    return last_times_;
}

// The result points into the table, so a later insert may invalidate it.
const CachedValue* ValueCache::find(std::uint64_t job, std::int64_t time) const {
    const Times* times = times_of(job);
    if (!times) return nullptr;
    const Slot& slot = times->slots[times->slot_of(time)];
    return slot.value.size != 0 ? &slot.value : nullptr;
}

void ValueCache::insert(std::uint64_t job, std::int64_t time, std::span<const double> numbers) {
    CachedValue value;
    value.size = static_cast<std::uint8_t>(std::min<std::size_t>(numbers.size(), value.numbers.size()));
    std::copy_n(numbers.begin(), value.size, value.numbers.begin());
    if (value.size == 0) return;
    // Replacing comes before the limit check, so overwriting a known key never empties a full
    // cache.
    if (const Times* known = times_of(job)) {
        Slot& slot = const_cast<Times*>(known)->slots[known->slot_of(time)];
        if (slot.value.size != 0) {
            slot.value = value;
            return;
        }
    }
    if (count_ >= kLimit) {
        jobs_.clear();
        count_ = 0;
        last_times_ = nullptr;
    }
    Times& times = jobs_[job];
    last_job_ = job;
    last_times_ = &times;
    // The ninth key in 16 slots gives 18 > 16, so the table doubles first.
    if ((times.count + 1) * 2 > times.slots.size()) times.grow();
    times.slots[times.slot_of(time)] = Slot{time, value};
    ++times.count;
    ++count_;
}

}  // namespace expressions
