#include "editor/prefetch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/saturate.hpp"

namespace editor {

namespace {

constexpr std::size_t kMostCandidates = 49;

void mix(std::size_t& seed, std::uint64_t v) {
    seed ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t PreviewKeyHash::operator()(const PreviewKey& key) const {
    std::size_t seed = key.region.has_value();
    if (key.region) {
        for (const std::int64_t v : *key.region) mix(seed, static_cast<std::uint64_t>(v));
    }
    mix(seed, key.revision);
    mix(seed, key.composition);
    mix(seed, key.frame);
    mix(seed, key.quality);
    return seed;
}

std::vector<std::uint64_t> prefetch_candidates(std::uint64_t playhead, std::uint64_t work_first,
                                               std::uint64_t work_last, std::uint64_t comp_last) {
    const std::uint64_t last = std::min(work_last, comp_last);
    std::vector<std::uint64_t> frames{playhead};
    while (frames.size() < kMostCandidates) {
        const std::uint64_t f = frames.back();
        const std::uint64_t after = f >= last ? work_first : f + 1;
        // A playhead outside the work area is never met again: stop at the loop's start.
        if (std::find(frames.begin(), frames.end(), after) != frames.end()) break;
        frames.push_back(after);
    }
    return frames;
}

std::array<std::int64_t, 4> rounded_region(const render::FrameRect& region) {
    const auto round = [](double v) { return platform::saturate_i64(std::round(v)); };
    return {round(region.x), round(region.y), round(region.width), round(region.height)};
}

std::optional<PreviewKey> PrefetchRequests::next_prefetch_request() {
    if (cursor_ >= candidates_.size()) return std::nullopt;
    if (!view_.active || *view_.active >= view_.sessions.size()) {
        cursor_ = candidates_.size();
        return std::nullopt;
    }
    const SessionView& session = view_.sessions[*view_.active];
    PreviewKey key{view_.region ? std::optional(rounded_region(*view_.region)) : std::nullopt, session.revision,
                   session.composition, 0, quality_};
    while (cursor_ < candidates_.size()) {
        key.frame = candidates_[cursor_++];
        if (known_.empty() || !known_.contains(key)) return key;
    }
    return std::nullopt;
}

}  // namespace editor
