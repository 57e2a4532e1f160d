/*
 * Keeps finished masks in memory under a size budget and drops the least recently used ones to
 * make room. Each find and store advances one shared tick under the mutex, and the entry it
 * touches takes that tick, so the smallest tick marks the oldest use. The running total follows
 * the sizes of the masks held. Map keys are hashed with libsodium's keyed short hash, under a key
 * made once per process.
 */
#include "cutout/mask_cache.hpp"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace cutout {

namespace {

using HashKey = std::array<unsigned char, crypto_shorthash_KEYBYTES>;

// The key must stay the same while a map holds entries, or they would no longer be found; the
// static is set once even when threads arrive together.
const HashKey& hash_key() {
    static const HashKey key = [] {
        HashKey made{};
        // Without libsodium's generator the key stays fixed: the map still works.
        if (sodium_init() >= 0) randombytes_buf(made.data(), made.size());
        return made;
    }();
    return key;
}

// The fields of a frame's key, then the hash of the version, as one block of bytes.
constexpr std::size_t kFrameBytes = 8 * 4 + 1;
using KeyBytes = std::array<unsigned char, kFrameBytes + crypto_shorthash_BYTES>;

template <class T>
unsigned char* put(unsigned char* out, const T& value) {
    std::memcpy(out, &value, sizeof(T));
    return out + sizeof(T);
}

}  // namespace

// Fields are copied one by one so that struct padding, whose bytes may differ between equal keys,
// stays out of the hash.
std::size_t MaskKeyHash::operator()(const MaskKey& key) const {
    const HashKey& secret = hash_key();
    KeyBytes bytes{};
    unsigned char* out = bytes.data();
    out = put(out, key.frame.asset);
    out = put(out, key.frame.time_ms);
    out = put(out, key.frame.width);
    out = put(out, key.frame.height);
    out = put(out, static_cast<unsigned char>(key.frame.subject));
    // The version can have any length, so it is first hashed to 8 bytes behind the 33 for the
    // frame; the 41-byte block is then hashed as a whole.
    crypto_shorthash(out, reinterpret_cast<const unsigned char*>(key.version.data()), key.version.size(),
                     secret.data());
    std::array<unsigned char, crypto_shorthash_BYTES> digest{};
    crypto_shorthash(digest.data(), bytes.data(), bytes.size(), secret.data());
    std::uint64_t hash = 0;
    std::memcpy(&hash, digest.data(), sizeof(hash));
    return static_cast<std::size_t>(hash);
}

std::shared_ptr<const render::Mask> MaskCache::find(const MaskKey& key) {
    const std::lock_guard lock(mutex_);
    ++tick_;
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.tick = tick_;
    // The caller shares ownership, so the mask outlives its eviction from the cache.
    return found->second.mask;
}

void MaskCache::store(const MaskKey& key, std::shared_ptr<const render::Mask> mask) {
    // The mask must not be null.
    const std::uint64_t size = mask->size();
    const std::lock_guard lock(mutex_);
    ++tick_;
    // The old entry goes first: its size must not count against the budget, and emplace would not
    // replace it.
    if (const auto old = entries_.find(key); old != entries_.end()) {
        total_ -= old->second.mask->size();
        entries_.erase(old);
    }
    // With a budget of 100 and a new size of 30, entries go until the total is at most 70. A mask
    // above the whole budget empties the cache and is still stored, alone.
    while (total_ + size > budget_ && !entries_.empty()) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.tick < b.second.tick;
        });
        total_ -= oldest->second.mask->size();
        entries_.erase(oldest);
    }
    total_ += size;
    entries_.emplace(key, Entry{std::move(mask), tick_});
}

std::uint64_t MaskCache::total() const {
    const std::lock_guard lock(mutex_);
    return total_;
}

// Never destroyed: an export thread may still cut while the process exits.
MaskCache& process_mask_cache() {
    static MaskCache* const cache = new MaskCache;
    return *cache;
}

}  // namespace cutout
