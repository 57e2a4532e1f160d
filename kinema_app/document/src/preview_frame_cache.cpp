/*
 * Keeps preview frames in a map by key, beside a queue of the same keys in the order first stored
 * and a running byte total. An insert updates all three, then evicts from the front of the queue
 * until the total fits the budget. The three must change together, as eviction finds frames
 * through the queue and stops by the total.
 */
#include "document/preview_frame_cache.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/saturate.hpp"
#include "render/preview_renderer.hpp"

namespace document {

namespace {

void mix(std::size_t& seed, std::uint64_t v) {
    seed ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t PreviewFrameKeyHash::operator()(const PreviewFrameKey& key) const {
    std::size_t seed = key.region.has_value();
    if (key.region) {
        for (const std::int64_t v : *key.region) mix(seed, static_cast<std::uint64_t>(v));
    }
    mix(seed, key.session);
    mix(seed, key.content_revision);
    mix(seed, key.composition);
    mix(seed, key.frame);
    mix(seed, key.quality);
    return seed;
}

std::array<std::int64_t, 4> key_region(const render::FrameRect& region) {
    // std::round takes halves away from zero.
    const auto whole = [](double v) { return platform::saturate_i64(std::round(v)); };
    // Regions that round to the same four numbers share a key: an x of 10.2 and one of 10.4 both
    // become 10.
    return {whole(region.x), whole(region.y), whole(region.width), whole(region.height)};
}

PreviewFrame preview_frame(const render::RenderResult& result) {
    return PreviewFrame{result.pixels,       result.width,    result.height,  result.covered,
                        result.drawn_on_gpu, result.outlines, result.failures};
}

std::uint64_t preview_budget(std::uint32_t preview_mb) {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    // A setting of 100 counts as 256. The product needs 64 bits: 32768 MiB is 2^35 bytes.
    return std::clamp<std::uint64_t>(preview_mb, 256, 32768) * kMiB;
}

void frame_cache_insert(PreviewFrameCache& cache, const PreviewFrameKey& key, PreviewFrame frame) {
    // Measured before try_emplace, which moves the frame out when the key is new. When the key
    // exists the frame is left alone, so it can still be assigned below.
    const std::uint64_t added = frame.bytes();
    const auto [at, inserted] = cache.map.try_emplace(key, std::move(frame));
    if (inserted) {
        cache.queue.push_back(key);
    } else {
        // The key keeps its place in the queue, whether or not it held a picture: queuing
        // it twice would let its stale place evict the frame just stored.
        cache.total -= at->second.bytes();
        at->second = std::move(frame);
    }
    cache.total += added;

    // With a budget of 256 MiB and frames of 100, the third makes 300 and the front one goes,
    // leaving 200. The last queued key stays even if its frame alone is over budget.
    while (cache.total > cache.budget && cache.queue.size() >= 2) {
        const auto oldest = cache.map.find(cache.queue.front());
        cache.queue.pop_front();
        if (oldest == cache.map.end()) continue;
        cache.total -= oldest->second.bytes();
        cache.map.erase(oldest);
    }
}

void frame_cache_keep_revision(PreviewFrameCache& cache, std::uint32_t session, std::uint64_t revision) {
    // Frames of other sessions go too, not just other revisions of this one.
    std::erase_if(cache.queue, [&](const PreviewFrameKey& key) {
        if (key.session == session && key.content_revision == revision) return false;
        const auto held = cache.map.find(key);
        if (held != cache.map.end()) {
            cache.total -= std::min(cache.total, held->second.bytes());
            cache.map.erase(held);
        }
        return true;
    });
}

void frame_cache_clear(PreviewFrameCache& cache) {
    cache.map.clear();
    cache.queue.clear();
    cache.total = 0;
}

}  // namespace document
