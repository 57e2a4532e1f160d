#include "cutout/mask_cache.hpp"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace cutout {

namespace {

using HashKey = std::array<unsigned char, crypto_generichash_KEYBYTES>;

const HashKey& hash_key() {
    static const HashKey key = [] {
        HashKey made{};
        // Without libsodium's generator the key stays fixed: the map still works.
        if (sodium_init() >= 0) randombytes_buf(made.data(), made.size());
        return made;
    }();
    return key;
}

template <class T>
void hash_value(crypto_generichash_state& state, const T& value) {
    std::array<unsigned char, sizeof(T)> bytes{};
    std::memcpy(bytes.data(), &value, sizeof(T));
    crypto_generichash_update(&state, bytes.data(), bytes.size());
}

}  // namespace

std::size_t MaskKeyHash::operator()(const MaskKey& key) const {
    const HashKey& secret = hash_key();
    crypto_generichash_state state;
    crypto_generichash_init(&state, secret.data(), secret.size(), sizeof(std::uint64_t));
    hash_value(state, key.frame.asset);
    hash_value(state, key.frame.time_ms);
    hash_value(state, key.frame.width);
    hash_value(state, key.frame.height);
    hash_value(state, static_cast<unsigned char>(key.frame.subject));
    hash_value(state, key.version.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(key.version.data()), key.version.size());
    std::uint64_t out = 0;
    std::array<unsigned char, sizeof(out)> digest{};
    crypto_generichash_final(&state, digest.data(), digest.size());
    std::memcpy(&out, digest.data(), sizeof(out));
    return static_cast<std::size_t>(out);
}

std::shared_ptr<const render::Mask> MaskCache::find(const MaskKey& key) {
    const std::lock_guard lock(mutex_);
    ++tick_;
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.tick = tick_;
    return found->second.mask;
}

void MaskCache::store(const MaskKey& key, std::shared_ptr<const render::Mask> mask) {
    const std::uint64_t size = mask->size();
    const std::lock_guard lock(mutex_);
    ++tick_;
    if (const auto old = entries_.find(key); old != entries_.end()) {
        total_ -= old->second.mask->size();
        entries_.erase(old);
    }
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

MaskCache& process_mask_cache() {
    static MaskCache cache;
    return cache;
}

}  // namespace cutout
