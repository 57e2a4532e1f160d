/*
 * Follows a point from picture to picture by matching a square patch of grey samples. start_track
 * cuts the first patch; each track_point call then looks for it around the last position, refines
 * the best match and cuts a new patch there. TrackerState carries the position and the patch
 * between calls, so pictures must be passed in order.
 */
#include "render/point_tracker.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/saturate.hpp"

namespace render {

namespace {

constexpr float kLeastScore = 0.55f;
// The least contrast, summed over the whole patch: 49 samples each 0.01 off the mean give 0.07 and
// pass, while 0.005 gives 0.035 and fails.
constexpr float kLeastNorm = 0.05f;
// The scorer's own bound on radii; it keeps every offset sum inside 64 bits.
constexpr std::int64_t kMaxRadius = 1 << 20;

bool radius_ok(std::int64_t r) { return r >= 0 && r <= kMaxRadius; }

struct Best {
    float score = -1;
    std::int64_t x = 0, y = 0;
};

// The mean and norm describe this very patch and scoring reads all three, so they change together.
void set_template(TrackerState& state, std::vector<float> patch) {
    const float n = static_cast<float>(patch.size());
    const float mean = std::accumulate(patch.begin(), patch.end(), 0.0f) / n;
    float sum = 0;
    for (float v : patch) sum += (v - mean) * (v - mean);
    state.templ = std::move(patch);
    state.mean = mean;
    state.norm = std::sqrt(sum);
}

// The peak of a parabola through three neighbouring scores: 0.6, 0.9 and 0.8 give -0.1 / -0.4 =
// 0.25, towards the higher side.
float offset(float left, float best, float right) {
    const float d = left - 2 * best + right;
    if (std::abs(d) < 1e-9f) return 0;
    return std::clamp((left - right) * 0.5f / d, -0.5f, 0.5f);
}

}  // namespace

// Samples outside the picture read as 0, so with a valid radius the patch has (2r + 1)² samples
// even at an edge.
std::vector<float> extract_patch(const GrayPicture& picture, std::int64_t x, std::int64_t y, std::int64_t r) {
    std::vector<float> out;
    if (!radius_ok(r)) return out;
    out.reserve(std::size_t(2 * r + 1) * std::size_t(2 * r + 1));
    const bool usable = picture.width >= 0 && picture.height >= 0 &&
                        std::int64_t(picture.samples.size()) >= picture.width * picture.height;
    for (std::int64_t row = y - r; row <= y + r; ++row) {
        for (std::int64_t col = x - r; col <= x + r; ++col) {
            const bool inside = usable && row >= 0 && row < picture.height && col >= 0 && col < picture.width;
            out.push_back(inside ? picture.samples[std::size_t(row * picture.width + col)] : 0.0f);
        }
    }
    return out;
}

std::optional<TrackerState> start_track(const GrayPicture& picture, double x, double y, std::int64_t r,
                                        std::int64_t search) {
    if (!radius_ok(r) || !radius_ok(search)) return std::nullopt;
    TrackerState state;
    state.x = x;
    state.y = y;
    state.r = r;
    state.search = search;
    set_template(
        state, extract_patch(picture, platform::saturate_i64(std::floor(x)), platform::saturate_i64(std::floor(y)), r));
    if (!(state.norm >= kLeastNorm)) return std::nullopt;
    return state;
}

TrackStep track_point(TrackerState& state, const GrayPicture& next) {
    const std::uint64_t k = state.frame++;
    if (!radius_ok(state.r) || !radius_ok(state.search)) return Lost{k};
    const std::int64_t x0 = platform::saturate_i64(std::floor(state.x));
    const std::int64_t y0 = platform::saturate_i64(std::floor(state.y));
    const std::int64_t j = state.search;
    // A search of 50 moves in steps of 6, from -50 to 46.
    const std::int64_t step = j / 8 >= 2 ? j / 8 : 1;
    const auto score = [&](std::int64_t x, std::int64_t y) {
        return model::patch_score(state.templ, next, x, y, state.r, state.mean, state.norm);
    };
    // The unmoved position goes first because the coarse grid can step over it; later candidates
    // must score strictly higher.
    Best best{score(x0, y0), x0, y0};
    const auto consider = [&](std::int64_t x, std::int64_t y) {
        const float s = score(x, y);
        if (s > best.score) best = {s, x, y};
    };

    for (std::int64_t dy = -j; dy <= j; dy += step) {
        for (std::int64_t dx = -j; dx <= j; dx += step) consider(x0 + dx, y0 + dy);
    }
    // From 16 up the grid has gaps to fill; below that its step is 1 and it has seen every pixel.
    if (j >= 16) {
        for (std::int64_t h = step;; h /= 2) {
            // Copied, because consider may move `best` while the loops run.
            const std::int64_t cx = best.x, cy = best.y;
            const std::int64_t half = std::min(h / 2, kMaxRefineStep);
            for (std::int64_t dy = -half; dy <= half; ++dy) {
                for (std::int64_t dx = -half; dx <= half; ++dx) consider(cx + dx, cy + dy);
            }
            if (h <= 3) break;
        }
    }
    const std::int64_t cx = best.x, cy = best.y;
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
        for (std::int64_t dx = -1; dx <= 1; ++dx) consider(cx + dx, cy + dy);
    }
    // Here the position and patch are as before the call; only the frame count has advanced.
    if (best.score < kLeastScore) return Lost{k};

    // These scores need the old patch, so they come before set_template.
    const float ox = offset(score(best.x - 1, best.y), best.score, score(best.x + 1, best.y));
    const float oy = offset(score(best.x, best.y - 1), best.score, score(best.x, best.y + 1));
    // The patch was cut at the floored position, so the fraction is added back: from 10.5, with
    // best.x 14 and ox 0.25, to 14.75.
    state.x = double(best.x) + ox + (state.x - std::floor(state.x));
    state.y = double(best.y) + oy + (state.y - std::floor(state.y));
    set_template(state, extract_patch(next, platform::saturate_i64(std::floor(state.x)),
                                      platform::saturate_i64(std::floor(state.y)), state.r));
    // The state already holds the new position and patch when this reports a loss.
    if (!(state.norm >= kLeastNorm)) return Lost{k};
    return Found{state.x, state.y};
}

}  // namespace render
