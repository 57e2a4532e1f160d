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

// A segment's progress over time: a cubic Bezier curve from (0, 0) to (dt, length) with
// inner control points (x1, y1) and (x2, y2).
struct EaseCurve {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, dt = 0, length = 0;
};

// What the sampler gives inside a segment.
enum class SegmentShape : std::uint8_t {
    Start,  // the first key's value: a hold, values that do not blend, or no distance to cover
    End,  // the second key's value: a segment of no duration
    Number,  // the first key's number plus the progress
    Line,  // the two keys mixed number by number at the share of the length travelled
    Curve,  // along the spatial curve at the share of its arc length
};

struct Segment {
    bool blend = false;  // the two keys' values can be mixed number by number
    double length = 0;  // signed difference (one_dim), arc length (spatial) or distance
    static constexpr std::uint32_t kNoArc = UINT32_MAX;
    std::uint32_t arc = kNoArc;  // index of this segment's table in `Resolved::arcs`
    SegmentShape shape = SegmentShape::Start;
    bool linear = true;  // both sides linear: the progress grows in proportion to the time
    EaseCurve ease;  // its control points are unused when `linear`
};

struct Resolved {
    bool one_dim = false;
    std::vector<double> times;  // after roving re-timing; strictly increasing
    PartLists parts;
    std::vector<Interp> interp_in, interp_out;
    std::vector<double> speed_in, speed_out, influence_in, influence_out;
    PartLists tan_in, tan_out;  // empty lists unless the track is spatial
    std::vector<Segment> segs;  // one per pair of neighbouring keys
    std::vector<double> arcs;  // kArcEntries numbers per segment that has a table
    PartLists controls;  // per arc table j, its curve's inner control points as lists 2j, 2j + 1

    // The arc table of segment `i`, if it has one.
    std::optional<std::span<const double>> arc(std::size_t i) const {
        if (segs[i].arc == Segment::kNoArc) return std::nullopt;
        return std::span<const double>(arcs.data() + std::size_t{segs[i].arc} * kArcEntries, kArcEntries);
    }
};

}  // namespace animation
