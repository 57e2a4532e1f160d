#include <algorithm>

#include "animation/sampling.hpp"
#include "bezier.hpp"
#include "ease_solve.hpp"

namespace animation {
namespace {

// The curve parameter at which the table reaches the share f of its total; a table of a
// fixed size is searched in a fixed number of steps.
template <std::size_t Extent>
double arc_param(std::span<const double, Extent> arc, double f) {
    const std::size_t n = arc.size();
    if (!(f >= 0 && f <= 1) || n < 2 || !(arc[n - 1] > 0)) return f;
    const double target = f * arc[n - 1];
    const auto idx = static_cast<std::size_t>(std::lower_bound(arc.begin(), arc.end(), target) - arc.begin());
    const std::size_t j = std::clamp<std::size_t>(idx, 1, n - 1);
    const double w = arc[j] > arc[j - 1] ? (target - arc[j - 1]) / (arc[j] - arc[j - 1]) : 0;
    return (static_cast<double>(j - 1) + w) / static_cast<double>(n - 1);
}

void copy_into(std::span<const double> v, std::vector<double>& out) { out.assign(v.begin(), v.end()); }

// The distance travelled u seconds into the segment, in the units of its length.
double progress(const Segment& seg, double u) {
    const EaseCurve& c = seg.ease;
    return seg.linear ? (u * c.length) / c.dt : ease_progress(c, u);
}

// The two keys mixed number by number at the share f.
void mix(std::span<const double> a, std::span<const double> b, double f, std::vector<double>& out) {
    const std::size_t m = std::min(a.size(), b.size());
    out.resize(m);
    for (std::size_t k = 0; k < m; ++k) out[k] = (b[k] - a[k]) * f + a[k];
}

// Along segment i's curve at the share f of its arc length.
void along_curve(const Resolved& r, std::size_t i, double f, std::vector<double>& out) {
    const std::size_t table = r.segs[i].arc;
    const std::span<const double, kArcEntries> arc(r.arcs.data() + table * kArcEntries, kArcEntries);
    const auto p0 = r.parts[i], p1 = r.controls[2 * table], p2 = r.controls[2 * table + 1], p3 = r.parts[i + 1];
    const BezierBasis basis(arc_param(arc, f));
    out.resize(p1.size());
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = basis.at(p0[k], p1[k], p2[k], p3[k]);
}

}  // namespace

void sample_resolved(const Resolved& r, double t, std::vector<double>& out) {
    const std::size_t n = r.times.size();
    if (n == 0) return out.clear();
    if (n == 1 || t <= r.times[0]) return copy_into(r.parts[0], out);
    if (t >= r.times[n - 1]) return copy_into(r.parts[n - 1], out);

    // The segment that starts at the last key at or before t.
    const auto after = std::upper_bound(r.times.begin(), r.times.end(), t);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(after - r.times.begin()) - 1, n - 2);
    const Segment& seg = r.segs[i];
    const double u = std::clamp(t - r.times[i], 0.0, seg.ease.dt);
    switch (seg.shape) {
        case SegmentShape::Start: return copy_into(r.parts[i], out);
        case SegmentShape::End: return copy_into(r.parts[i + 1], out);
        case SegmentShape::Number: return out.assign(1, r.parts[i][0] + progress(seg, u));
        case SegmentShape::Line: return mix(r.parts[i], r.parts[i + 1], progress(seg, u) / seg.length, out);
        case SegmentShape::Curve: return along_curve(r, i, progress(seg, u) / seg.length, out);
    }
}

double arc_param_at(std::span<const double> arc, double f) { return arc_param(arc, f); }

void bezier_points(std::span<const double> p0, std::span<const double> p1, std::span<const double> p2,
                   std::span<const double> p3, double s, std::vector<double>& out) {
    const BezierBasis basis(s);
    const std::size_t m = std::min({p0.size(), p1.size(), p2.size(), p3.size()});
    out.resize(m);
    for (std::size_t k = 0; k < m; ++k) out[k] = basis.at(p0[k], p1[k], p2[k], p3[k]);
}

std::vector<double> add_parts(std::span<const double> a, std::span<const double> b) {
    std::vector<double> sum(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] = a[k] + b[k];
    return sum;
}

}  // namespace animation
