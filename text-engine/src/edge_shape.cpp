/*
 * Stores a shape's edges with an index of horizontal bands, so that a scanline need not visit them
 * all, and turns a scanline into filled spans. The constructor fixes the bounds, then the band
 * count, then fills the bands; bucket_of depends on the first two, so that order matters.
 */
#include "edge_shape.hpp"

#include <algorithm>
#include <cmath>
#include <compare>

namespace text_engine {

namespace {

constexpr std::size_t kEdgesPerBucket = 8;
constexpr std::size_t kMostBuckets = 1024;
// Bucket entries allowed per edge on average; long edges in many buckets shrink the index.
constexpr std::size_t kEntriesPerEdge = 16;

}  // namespace

EdgeShape::EdgeShape(std::vector<Edge> edges) : edges_(std::move(edges)) {
    if (edges_.empty()) return;
    double lo = edges_.front().y0, hi = lo;
    for (const Edge& e : edges_) {
        lo = std::min({lo, e.y0, e.y1});
        hi = std::max({hi, e.y0, e.y1});
    }
    min_y_ = lo;
    max_y_ = hi;
    std::size_t count = std::clamp<std::size_t>(edges_.size() / kEdgesPerBucket, 1, kMostBuckets);
    // Halves the band count until the index is small enough. 200 edges start with 25 bands; if all
    // span the full height, 5000 entries exceed the 3200 allowed, and 12 bands with 2400 are kept.
    for (;;) {
        bucket_count_ = count;
        bucket_height_ = hi > lo ? (hi - lo) / static_cast<double>(count) : 1.0;
        std::size_t entries = 0;
        for (const Edge& e : edges_) entries += bucket_of(std::max(e.y0, e.y1)) - bucket_of(std::min(e.y0, e.y1)) + 1;
        if (count == 1 || entries <= kEntriesPerEdge * edges_.size()) break;
        count /= 2;
    }
    buckets_.resize(count);
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const Edge& e = edges_[i];
        const std::size_t last = bucket_of(std::max(e.y0, e.y1));
        for (std::size_t b = bucket_of(std::min(e.y0, e.y1)); b <= last; ++b) buckets_[b].push_back(i);
    }
}

std::size_t EdgeShape::bucket_of(double y) const {
    const double at = std::floor((y - min_y_) / bucket_height_);
    const std::size_t last = bucket_count_ == 0 ? 0 : bucket_count_ - 1;
    // Written as a negation so that NaN also lands in band 0 instead of reaching the cast.
    if (!(at > 0)) return 0;
    return at >= static_cast<double>(last) ? last : static_cast<std::size_t>(at);
}

std::size_t EdgeShape::index_entries() const {
    std::size_t entries = 0;
    for (const auto& bucket : buckets_) entries += bucket.size();
    return entries;
}

std::vector<std::pair<double, double>> scanline_spans(const EdgeShape& shape, double y) {
    std::vector<std::pair<double, int>> crossings;
    shape.for_edges_near(y, y, [&](const Edge& e) {
        int direction = 0;
        // The lower y is included and the upper excluded, so a vertex shared by two stacked edges
        // counts once. Horizontal edges pass neither test, which keeps the division below away
        // from zero.
        if (e.y0 <= y && y < e.y1) direction = 1;
        else if (e.y1 <= y && y < e.y0) direction = -1;
        if (direction == 0) return;
        crossings.push_back({e.x0 + (e.x1 - e.x0) * ((y - e.y0) / (e.y1 - e.y0)), direction});
    });
    // strong_order gives a total order even with NaN, which a plain < would not.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const auto& a, const auto& b) { return std::strong_order(a.first, b.first) < 0; });
    std::vector<std::pair<double, double>> spans;
    int winding = 0;
    double start = 0;
    for (const auto& [x, direction] : crossings) {
        const int before = winding;
        winding += direction;
        // Nonzero winding rule: crossings at 0 and 2 going one way and at 5 and 9 going back give
        // the single span 0 to 9.
        if (before == 0 && winding != 0) start = x;
        else if (before != 0 && winding == 0) spans.push_back({start, x});
    }
    return spans;
}

}  // namespace text_engine
