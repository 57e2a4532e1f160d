#pragma once
// The preview frames the render thread delivered, kept within a byte budget and keyed by
// what was rendered. Frames leave in the order their keys were first stored (storing a
// frame again under a key keeps the key's place, so it may be the one to leave), and the
// last key in that order always stays, even when its frame alone is larger than the
// budget. Used on the main thread only; it holds no lock, and dropping a frame only drops
// the cache's share of its pixels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "render/frame_outlines.hpp"
#include "render/frame_placement.hpp"

namespace render {
struct RenderResult;
}

namespace document {

// What one preview frame shows. Two keys are equal when every field is; a key with a
// region never equals one without.
struct PreviewFrameKey {
    std::uint32_t session = 0;  // the document session's number
    std::uint64_t content_revision = 0;  // of the document session
    std::uint64_t composition = 0;  // the composition in view
    std::uint64_t frame = 0;  // the frame at the playhead
    std::uint32_t quality = 1;  // the size divisor, 1..4
    std::optional<std::array<std::int64_t, 4>> region;  // x, y, width, height in whole pixels
    bool operator==(const PreviewFrameKey&) const = default;
};

struct PreviewFrameKeyHash {
    std::size_t operator()(const PreviewFrameKey& key) const;
};

// A region of composition pixels as a key holds it: each value the nearest whole number,
// halves away from zero, saturating; NaN gives 0.
std::array<std::int64_t, 4> key_region(const render::FrameRect& region);

// A delivered picture and its description, as the render thread gave them.
struct PreviewFrame {
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;  // 8-bit BGRA rows; none: no picture
    std::uint32_t width = 0, height = 0;
    render::FrameRect covered;  // the part of the composition it shows
    bool drawn_on_gpu = false;
    // The drawn layers, back to front, and the composition's failed expressions at this frame.
    std::vector<render::LayerOutline> outlines;
    std::vector<render::ExpressionFailure> failures;

    // The byte length of the pixels, 0 without.
    std::uint64_t bytes() const { return pixels ? pixels->size() : 0; }
};

// The picture of a render result with its outlines and failures, sharing its pixels.
PreviewFrame preview_frame(const render::RenderResult& result);

struct PreviewFrameCache {
    std::unordered_map<PreviewFrameKey, PreviewFrame, PreviewFrameKeyHash> map;
    std::deque<PreviewFrameKey> queue;  // every key of `map` once, oldest first
    std::uint64_t total = 0;  // bytes of every picture held
    std::uint64_t budget = 0;  // bytes, set by the owner
};

// The byte budget for a preference of `preview_mb` MiB, held to 256..32768 MiB.
std::uint64_t preview_budget(std::uint32_t preview_mb);

// Stores `frame` under `key` (replacing what it held), then drops frames from the oldest
// key on while the total exceeds the budget and more than one key is queued.
void frame_cache_insert(PreviewFrameCache& cache, const PreviewFrameKey& key, PreviewFrame frame);

// Drops every frame of another document session or content revision; the others keep
// their order.
void frame_cache_keep_revision(PreviewFrameCache& cache, std::uint32_t session, std::uint64_t revision);

// Drops every frame; the budget stays.
void frame_cache_clear(PreviewFrameCache& cache);

}  // namespace document
