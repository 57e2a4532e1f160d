#pragma once
// A flattened outline (frame or exclusion) with its edges indexed by height, so that the
// scanline and band questions of the slot search visit only the edges near the height
// asked about, however many edges the outline has.

#include <cstddef>
#include <utility>
#include <vector>

#include "text-engine/path.hpp"

namespace text_engine {

class EdgeShape {
public:
    explicit EdgeShape(std::vector<Edge> edges);

    const std::vector<Edge>& edges() const { return edges_; }
    // The height range of the edges (empty shape: 0 to 0).
    double min_y() const { return min_y_; }
    double max_y() const { return max_y_; }
    // Edge entries over all buckets; at most 16 per edge on average.
    std::size_t index_entries() const;

    // Visits each edge whose height range overlaps [y0, y1] once.
    template <class Visit>
    void for_edges_near(double y0, double y1, Visit&& visit) const;

private:
    std::size_t bucket_of(double y) const;

    std::vector<Edge> edges_;
    double min_y_ = 0;
    double max_y_ = 0;
    double bucket_height_ = 1;
    std::size_t bucket_count_ = 0;
    std::vector<std::vector<std::size_t>> buckets_;
};

// The x intervals inside the shape at height y by the nonzero winding rule, left to right.
std::vector<std::pair<double, double>> scanline_spans(const EdgeShape& shape, double y);

template <class Visit>
void EdgeShape::for_edges_near(double y0, double y1, Visit&& visit) const {
    if (buckets_.empty() || y1 < y0) return;
    const std::size_t first = bucket_of(y0), last = bucket_of(y1);
    for (std::size_t b = first; b <= last; ++b) {
        for (std::size_t i : buckets_[b]) {
            const Edge& e = edges_[i];
            const double lo = std::min(e.y0, e.y1), hi = std::max(e.y0, e.y1);
            if (hi < y0 || lo > y1) continue;
            // An edge spanning several buckets is visited in the first one the query reaches.
            if (b != first && bucket_of(lo) < b) continue;
            visit(e);
        }
    }
}

}  // namespace text_engine
