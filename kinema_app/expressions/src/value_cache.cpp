#include "value_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/saturate.hpp"

namespace expressions {
namespace {

constexpr std::size_t kFirstCapacity = 1024;

std::uint64_t mix(std::uint64_t job, std::int64_t time) {
    std::uint64_t z = job ^ (static_cast<std::uint64_t>(time) * 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

std::int64_t time_key(double t) { return platform::saturate_i64(std::round(t * 1000000.0)); }

std::size_t ValueCache::slot_of(std::uint64_t job, std::int64_t time) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = mix(job, time) & mask;
    while (slots_[i].value.size != 0 && (slots_[i].job != job || slots_[i].time != time)) i = (i + 1) & mask;
    return i;
}

const CachedValue* ValueCache::find(std::uint64_t job, std::int64_t time) const {
    if (count_ == 0) return nullptr;
    const Slot& slot = slots_[slot_of(job, time)];
    return slot.value.size != 0 ? &slot.value : nullptr;
}

void ValueCache::clear() {
    for (Slot& slot : slots_) slot.value.size = 0;
    count_ = 0;
}

void ValueCache::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? kFirstCapacity : old.size() * 2, Slot{});
    for (const Slot& slot : old) {
        if (slot.value.size != 0) slots_[slot_of(slot.job, slot.time)] = slot;
    }
}

void ValueCache::insert(std::uint64_t job, std::int64_t time, std::span<const double> numbers) {
    CachedValue value;
    value.size = static_cast<std::uint8_t>(std::min<std::size_t>(numbers.size(), value.numbers.size()));
    std::copy_n(numbers.begin(), value.size, value.numbers.begin());
    if (value.size == 0) return;
    if (!slots_.empty()) {
        Slot& slot = slots_[slot_of(job, time)];
        if (slot.value.size != 0) {
            slot.value = value;
            return;
        }
    }
    if (count_ >= kLimit) clear();
    // At most half full.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    slots_[slot_of(job, time)] = Slot{job, time, value};
    ++count_;
}

}  // namespace expressions
