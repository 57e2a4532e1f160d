/*
 * Turns a track's keys into the flat tables used for sampling: numbers per key, tangents, segment
 * lengths, final times, speeds and ease curves. The steps build on each other inside one Resolved.
 * Values and tangents give the lengths, lengths place the roving keys in time, the final times
 * give the computed speeds, and times and speeds together give each segment's shape and ease.
 * Changing that order would make a step read tables that are still empty or not yet final.
 */
#include <cmath>
#include <vector>

#include "animation/resolution.hpp"
#include "animation/value_kinds.hpp"
#include "bezier.hpp"

namespace animation {
namespace {

using Numbers = std::vector<double>;

// The scratch list is cleared first, so each entry holds one key's numbers, and it is reused from
// key to key to save allocations.
template <class T>
void push_flat(PartLists& lists, const T& value, Numbers& scratch) {
    scratch.clear();
    ValueKind<T>::flatten(value, scratch);
    lists.push(scratch);
}

// Tangents along the chord from the previous to the next key, each a third of it scaled by
// the share of the path on its side; zero at the ends; explicit tangents win side by side.
template <class T>
void spatial_tangents(std::span<const Key<T>> keys, Resolved& r) {
    const std::size_t n = keys.size();
    r.tan_in.reserve(n, r.parts.size() * 4);
    r.tan_out.reserve(n, r.parts.size() * 4);
    Numbers in, out;
    for (std::size_t k = 0; k < n; ++k) {
        const auto here = r.parts[k];
        in.assign(here.size(), 0.0);
        out.assign(here.size(), 0.0);
        if (k > 0 && k + 1 < n) {
            const auto prev = r.parts[k - 1], next = r.parts[k + 1];
            const double d_in = distance(prev, here), d_out = distance(here, next), s = d_in + d_out;
            // When the key and both neighbours coincide, s is 0 and the tangents stay zero instead
            // of dividing by zero. For numbers 0, 3 and 9 on a line, d_in = 3, d_out = 6 and c =
            // 9, so in = -27 / 27 = -1 and out = 54 / 27 = 2: a third of the way to each
            // neighbour.
            if (s > 0) {
                for (std::size_t j = 0; j < here.size(); ++j) {
                    const double c = next[j] - prev[j];
                    in[j] = (-c * d_in) / (3 * s);
                    out[j] = (c * d_out) / (3 * s);
                }
            }
        }
        if (keys[k].tangent_in) {
            in.clear();
            ValueKind<T>::flatten(*keys[k].tangent_in, in);
        }
        if (keys[k].tangent_out) {
            out.clear();
            ValueKind<T>::flatten(*keys[k].tangent_out, out);
        }
        // One entry is pushed per key, end keys included, so both lists can be indexed by key
        // number.
        r.tan_in.push(in);
        r.tan_out.push(out);
    }
}

// The lists `arc_table` works in, kept from one segment to the next.
struct ArcScratch {
    Numbers p1, p2, prev, point;
};

// The cumulative length of segment k's curve at the parameters j/32, and the curve's inner
// control points; returns the total.
double arc_table(Resolved& r, std::size_t k, ArcScratch& s) {
    const auto p0 = r.parts[k], p3 = r.parts[k + 1], to = r.tan_out[k], ti = r.tan_in[k + 1];
    const std::size_t m = p0.size();
    auto& [p1, p2, prev, point] = s;
    p1.resize(m);
    p2.resize(m);
    point.resize(m);
    prev.assign(p0.begin(), p0.end());
    for (std::size_t i = 0; i < m; ++i) {
        p1[i] = p0[i] + to[i];
        p2[i] = p3[i] + ti[i];
    }
    // Two entries per curve, pushed in the same order as the arc tables, so table a has its
    // control points at 2a and 2a + 1.
    r.controls.push(p1);
    r.controls.push(p2);
    double total = 0;
    r.arcs.push_back(0);
    for (std::size_t j = 1; j < kArcEntries; ++j) {
        // 0.03125 is exactly 1/32 in binary, so the parameters carry no rounding error; j = 16
        // gives exactly 0.5.
        const BezierBasis basis(static_cast<double>(j) * 0.03125);
        for (std::size_t i = 0; i < m; ++i) point[i] = basis.at(p0[i], p1[i], p2[i], p3[i]);
        total += distance(prev, point);
        r.arcs.push_back(total);
        // Swapping makes the new point the previous one without copying; the old buffer is
        // overwritten in the next round.
        prev.swap(point);
    }
    return total;
}

// Needs at least one key, since n - 1 is unsigned and would wrap at zero. A single key gives no
// segments.
template <class T>
void segments(std::span<const Key<T>> keys, bool spatial, Resolved& r) {
    const std::size_t n = keys.size();
    r.segs.reserve(n - 1);
    if (spatial) {
        r.arcs.reserve((n - 1) * kArcEntries);
        r.controls.reserve(2 * (n - 1), 2 * r.parts[0].size() * (n - 1));
    }
    ArcScratch scratch;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        Segment seg;
        seg.blend = ValueKind<T>::blends(keys[k].value, keys[k + 1].value);
        if (!seg.blend) {
            seg.length = 0;
        } else if (r.one_dim) {
            // The sign is kept for one-number kinds: going from 10 to 4 gives -6. computed_speed
            // uses it to recognise a turning point; the distances in the other branches have no
            // direction.
            seg.length = r.parts[k + 1][0] - r.parts[k][0];
        } else if (spatial) {
            // The table's index has to be taken before arc_table appends its kArcEntries lengths,
            // or it would point one table too far.
            seg.arc = static_cast<std::uint32_t>(r.arcs.size() / kArcEntries);
            seg.length = arc_table(r, k, scratch);
        } else {
            seg.length = distance(r.parts[k], r.parts[k + 1]);
        }
        r.segs.push_back(seg);
    }
}

// Roving keys between two anchors move to where the distance travelled puts them (98 %),
// nudged by their place in the run (2 %) so that times keep increasing.
void retime_run(const std::vector<Segment>& segs, std::size_t a, std::size_t b, std::vector<double>& times) {
    double total = 0;
    // One-number lengths are signed, so without fabs a rise and a fall would cancel out in the
    // distance travelled.
    for (std::size_t s = a; s < b; ++s) total += std::fabs(segs[s].length);
    const double ta = times[a], span = times[b] - times[a], steps = static_cast<double>(b - a);
    double travelled = 0;
    for (std::size_t k = a + 1; k < b; ++k) {
        const double place = static_cast<double>(k - a) / steps;
        travelled += std::fabs(segs[k - 1].length);
        // With anchors at 0 and 10 and lengths 30 and 10, the key between has place 0.5 and
        // travelled 30 of 40, giving 0.01 + 0.735 = 0.745 and a time of 7.45. If nothing moves,
        // the keys are spaced evenly.
        times[k] = total > 0 ? ta + (place * 0.02 + (travelled * 0.98) / total) * span : ta + place * span;
    }
}

template <class T>
void roving_times(std::span<const Key<T>> keys, Resolved& r) {
    const std::size_t n = keys.size();
    std::size_t anchor = 0;
    for (std::size_t b = 1; b < n; ++b) {
        // The first and last keys act as anchors even when marked roving, as they have no
        // neighbour on one side.
        if (b + 1 < n && keys[b].roving) continue;
        if (b - anchor >= 2) retime_run(r.segs, anchor, b, r.times);
        anchor = b;
    }
}

// Keys at equal times make the divisions below yield infinity or NaN, which would spread into the
// ease curve; they count as speed 0.
double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

// The one speed of a key whose speeds come from its neighbours.
double computed_speed(const Resolved& r, std::size_t k, bool roving) {
    const std::size_t n = r.times.size();
    if (n == 1) return 0;
    if (k == 0) return finite_or_zero(r.segs[0].length / (r.times[1] - r.times[0]));
    if (k == n - 1) return finite_or_zero(r.segs[k - 1].length / (r.times[k] - r.times[k - 1]));
    const double a = r.segs[k - 1].length, b = r.segs[k].length, window = r.times[k + 1] - r.times[k - 1];
    if (!r.one_dim) return finite_or_zero((std::fabs(a) + std::fabs(b)) / window);
    // In one dimension a key at a peak, a valley or beside a flat segment gets speed 0, so the
    // curve levels off there. Lengths 10 and -4 give 0; lengths 10 and 20 over a window of 3 give
    // 10. Roving keys skip this and keep the average.
    if (!roving && a * b <= 0) return 0;
    return finite_or_zero((a + b) / window);
}

template <class T>
void speeds(std::span<const Key<T>> keys, Resolved& r) {
    const std::size_t n = keys.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Key<T>& key = keys[k];
        const bool inner_roving = key.roving && k > 0 && k + 1 < n;
        r.interp_in.push_back(key.interp_in);
        r.interp_out.push_back(key.interp_out);
        if (inner_roving) {
            // ease_curve ignores the speed of a linear side, so a roving key's sides become Bezier
            // for the computed speed to take effect. Hold is kept.
            if (key.interp_in != Interp::Hold) r.interp_in.back() = Interp::Bezier;
            if (key.interp_out != Interp::Hold) r.interp_out.back() = Interp::Bezier;
        }
        if (key.auto_ || inner_roving) {
            const double v = computed_speed(r, k, key.roving);
            r.speed_in.push_back(v);
            r.speed_out.push_back(v);
            r.influence_in.push_back(kOneThird);
            r.influence_out.push_back(kOneThird);
        } else {
            r.speed_in.push_back(key.ease_in.speed);
            // A continuous key leaves at the speed it arrived with, but keeps its own outgoing
            // influence.
            r.speed_out.push_back(key.continuous ? key.ease_in.speed : key.ease_out.speed);
            r.influence_in.push_back(key.ease_in.influence);
            r.influence_out.push_back(key.ease_out.influence);
        }
    }
}

// The ease of segment i: each Bezier or Hold side from its key's speed and influence, each
// linear side a third of the way along the straight line.
EaseCurve ease_curve(const Resolved& r, std::size_t i, double dt, double length) {
    EaseCurve c{dt / 3, length / 3, 0, 0, dt, length};
    if (r.interp_out[i] != Interp::Linear) {
        c.x1 = r.influence_out[i] * dt;
        // Speed times the time covered by the handle gives its height. With dt = 2, length 10,
        // speed 0 and influence 1/3, the handle is (0.667, 0), a level start; a linear side would
        // give (0.667, 3.333).
        c.y1 = (r.speed_out[i] * r.influence_out[i]) * dt;
    }
    double xi = dt / 3, yi = length / 3;
    if (r.interp_in[i + 1] != Interp::Linear) {
        xi = r.influence_in[i + 1] * dt;
        yi = (r.speed_in[i + 1] * r.influence_in[i + 1]) * dt;
    }
    // xi and yi are measured back from the segment's end, so they are subtracted to get the second
    // handle's position.
    c.x2 = dt - xi;
    c.y2 = length - yi;
    return c;
}

// The order of the tests matters. Hold and values that cannot blend win over an empty time span.
// One-number segments are settled before the length test, because equal end values can still bulge
// between them when a speed is not zero.
SegmentShape shape_of(const Resolved& r, std::size_t i, double dt) {
    const Segment& seg = r.segs[i];
    if (r.interp_out[i] == Interp::Hold || !seg.blend) return SegmentShape::Start;
    if (dt <= 0) return SegmentShape::End;
    if (r.one_dim) return SegmentShape::Number;
    if (std::fabs(seg.length) < 1e-12) return SegmentShape::Start;
    return seg.arc == Segment::kNoArc ? SegmentShape::Line : SegmentShape::Curve;
}

// What the sampler needs of each segment once the times and speeds are final.
void plan_segments(Resolved& r) {
    for (std::size_t i = 0; i < r.segs.size(); ++i) {
        Segment& seg = r.segs[i];
        const double dt = r.times[i + 1] - r.times[i];
        seg.shape = shape_of(r, i, dt);
        seg.linear = r.interp_out[i] == Interp::Linear && r.interp_in[i + 1] == Interp::Linear;
        seg.ease = ease_curve(r, i, dt, seg.length);
    }
}

}  // namespace

template <class T>
Resolved resolve_track(std::span<const Key<T>> keys, bool spatial_flag) {
    const std::size_t n = keys.size();
    // The flag counts only for kinds that support spatial paths; for others it is ignored.
    const bool spatial = ValueKind<T>::kSpatial && spatial_flag;
    Resolved r;
    r.one_dim = ValueKind<T>::kOneDim;

    std::size_t numbers = 0;
    for (const Key<T>& key : keys) numbers += ValueKind<T>::parts(key.value);
    r.parts.reserve(n, numbers);
    Numbers scratch;
    for (const Key<T>& key : keys) push_flat(r.parts, key.value, scratch);

    if (spatial) {
        spatial_tangents(keys, r);
    } else {
        r.tan_in.reserve(n, 0);
        r.tan_out.reserve(n, 0);
        // Empty lists keep the tangent tables at one entry per key, so indexing by key works for
        // non-spatial tracks too.
        for (std::size_t k = 0; k < n; ++k) {
            r.tan_in.push({});
            r.tan_out.push({});
        }
    }
    segments(keys, spatial, r);

    r.times.reserve(n);
    // Starts from the times as set; roving_times then moves only the keys between anchors.
    for (const Key<T>& key : keys) r.times.push_back(key.time);
    roving_times(keys, r);

    r.interp_in.reserve(n);
    r.interp_out.reserve(n);
    r.speed_in.reserve(n);
    r.speed_out.reserve(n);
    r.influence_in.reserve(n);
    r.influence_out.reserve(n);
    speeds(keys, r);
    plan_segments(r);
    return r;
}

template Resolved resolve_track(std::span<const Key<double>>, bool);
template Resolved resolve_track(std::span<const Key<Angle>>, bool);
template Resolved resolve_track(std::span<const Key<Vec2>>, bool);
template Resolved resolve_track(std::span<const Key<Vec3>>, bool);
template Resolved resolve_track(std::span<const Key<Color>>, bool);
template Resolved resolve_track(std::span<const Key<Path>>, bool);
template Resolved resolve_track(std::span<const Key<PointList>>, bool);

}  // namespace animation
