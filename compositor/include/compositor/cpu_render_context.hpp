#pragma once
// What one CPU renderer keeps between frames: its fonts, loaded at the first text or shape
// it draws, and its render cache. Belongs to one renderer thread.

#include <atomic>
#include <optional>

#include "compositor/cache/render_cache.hpp"
#include "text-engine/font_context.hpp"

namespace compositor {

struct CpuRenderContext {
    std::optional<text_engine::FontContext> fonts;
    cache::CpuRenderCache cache{cache::kRenderCacheBudget};
    // Whether finished frames stay in the cache; where each frame is drawn once, the cache
    // keeps only what frames are made of.
    bool keep_frames = true;
    // Set by a renderer that may abandon a frame: once it reads true, a walk ends before its
    // next layer with an unfinished picture, which is never cached.
    const std::atomic<bool>* stop = nullptr;
};

inline bool walk_stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

inline CpuRenderContext new_cpu_render_context() { return {}; }

}  // namespace compositor
