#pragma once
// The prepared form of a keyed track: everything sampling needs that depends only on
// the keys and the spatial flag, computed once per track.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "animation/key.hpp"

namespace animation {

// One list of numbers per key, stored back to back.
class PartLists {
public:
    std::size_t size() const { return starts_.size() - 1; }
    std::span<const double> operator[](std::size_t k) const {
        return {data_.data() + starts_[k], starts_[k + 1] - starts_[k]};
    }
    void push(std::span<const double> numbers) {
        data_.insert(data_.end(), numbers.begin(), numbers.end());
        starts_.push_back(data_.size());
    }
    void reserve(std::size_t lists, std::size_t numbers) {
        starts_.reserve(lists + 1);
        data_.reserve(numbers);
    }

private:
    std::vector<double> data_;
    std::vector<std::size_t> starts_{0};
};

// Entries of a spatial segment's cumulative arc-length table (curve parameters j/32).
inline constexpr std::size_t kArcEntries = 33;

struct Segment {
    bool blend = false;   // the two keys' values can be mixed number by number
    double length = 0;    // signed difference (one_dim), arc length (spatial) or distance
    static constexpr std::uint32_t kNoArc = UINT32_MAX;
    std::uint32_t arc = kNoArc;  // index of this segment's table in `Resolved::arcs`
};

struct Resolved {
    bool one_dim = false;
    std::vector<double> times;  // after roving re-timing; strictly increasing
    PartLists parts;
    std::vector<Interp> interp_in, interp_out;
    std::vector<double> speed_in, speed_out, influence_in, influence_out;
    PartLists tan_in, tan_out;  // empty lists unless the track is spatial
    std::vector<Segment> segs;  // one per pair of neighbouring keys
    std::vector<double> arcs;   // kArcEntries numbers per segment that has a table

    // The arc table of segment `i`, if it has one.
    std::optional<std::span<const double>> arc(std::size_t i) const {
        if (segs[i].arc == Segment::kNoArc) return std::nullopt;
        return std::span<const double>(arcs.data() + std::size_t{segs[i].arc} * kArcEntries, kArcEntries);
    }
};

}  // namespace animation
