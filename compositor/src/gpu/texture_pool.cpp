/*
 * Hands out textures by exact size and takes them back without a call: an entry counts as free
 * once the pool holds its only handle. Keeping a handle is thus what keeps a texture from being
 * reused, and reused textures still hold their old contents.
 */
#include "compositor/gpu/texture_pool.hpp"

#include <algorithm>

namespace compositor {

namespace {

bool is_free(const TextureHandle& entry) { return entry.use_count() == 1; }

}  // namespace

TextureHandle TexturePool::take(std::uint32_t width, std::uint32_t height, const Make& make) {
    for (const TextureHandle& entry : entries_)
        if (is_free(entry) && entry->width == width && entry->height == height) return entry;
    std::uint64_t idle = idle_bytes();
    // Drops free entries from the front until the idle bytes fit the limit; the emptied handles
    // are erased afterwards.
    for (TextureHandle& entry : entries_) {
        if (idle <= kIdlePoolBytes) break;
        if (!is_free(entry)) continue;
        idle -= entry->bytes();
        entry.reset();
    }
    std::erase(entries_, nullptr);
    TextureHandle made = make(width, height);
    entries_.push_back(made);
    return made;
}

std::uint64_t TexturePool::idle_bytes() const {
    std::uint64_t sum = 0;
    for (const TextureHandle& entry : entries_)
        if (is_free(entry)) sum += entry->bytes();
    return sum;
}

}  // namespace compositor
