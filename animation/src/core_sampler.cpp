#include <algorithm>
#include <cmath>

#include "animation/sampling.hpp"
#include "bezier.hpp"
#include "ease_solve.hpp"

namespace animation {
namespace {

void copy_into(std::span<const double> v, std::vector<double>& out) { out.assign(v.begin(), v.end()); }

// The distance travelled from key i after u seconds, in the units of the segment's length.
double progress(const Resolved& r, std::size_t i, double u, double dt, double length) {
    const bool linear_out = r.interp_out[i] == Interp::Linear;
    const bool linear_in = r.interp_in[i + 1] == Interp::Linear;
    if (linear_out && linear_in) return (u * length) / dt;
    EaseCurve c{dt / 3, length / 3, 0, 0, dt, length};
    if (!linear_out) {
        c.x1 = r.influence_out[i] * dt;
        c.y1 = (r.speed_out[i] * r.influence_out[i]) * dt;
    }
    double xi = dt / 3, yi = length / 3;
    if (!linear_in) {
        xi = r.influence_in[i + 1] * dt;
        yi = (r.speed_in[i + 1] * r.influence_in[i + 1]) * dt;
    }
    c.x2 = dt - xi;
    c.y2 = length - yi;
    return ease_progress(c, u);
}

// Along the segment's curve at the eased fraction f of its arc length.
void along_curve(const Resolved& r, std::size_t i, std::span<const double> arc, double f, std::vector<double>& out) {
    const auto p0 = r.parts[i], p3 = r.parts[i + 1], to = r.tan_out[i], ti = r.tan_in[i + 1];
    const std::size_t m = std::min({p0.size(), p3.size(), to.size(), ti.size()});
    const BezierBasis basis(arc_param_at(arc, f));
    out.resize(m);
    for (std::size_t k = 0; k < m; ++k) out[k] = basis.at(p0[k], p0[k] + to[k], p3[k] + ti[k], p3[k]);
}

}  // namespace

void sample_resolved(const Resolved& r, double t, std::vector<double>& out) {
    out.clear();
    const std::size_t n = r.times.size();
    if (n == 0) return;
    if (n == 1 || t <= r.times[0]) return copy_into(r.parts[0], out);
    if (t >= r.times[n - 1]) return copy_into(r.parts[n - 1], out);

    // The segment that starts at the last key at or before t.
    const auto after = std::upper_bound(r.times.begin(), r.times.end(), t);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(after - r.times.begin()) - 1, n - 2);
    const Segment& seg = r.segs[i];
    if (r.interp_out[i] == Interp::Hold || !seg.blend) return copy_into(r.parts[i], out);
    const double dt = r.times[i + 1] - r.times[i];
    if (dt <= 0) return copy_into(r.parts[i + 1], out);

    const double u = std::clamp(t - r.times[i], 0.0, dt);
    const double length = seg.length;
    const double p = progress(r, i, u, dt, length);
    if (r.one_dim) {
        out.push_back(r.parts[i][0] + p);
        return;
    }
    if (std::fabs(length) < 1e-12) return copy_into(r.parts[i], out);
    const double f = p / length;
    if (auto arc = r.arc(i)) return along_curve(r, i, *arc, f, out);
    const auto a = r.parts[i], b = r.parts[i + 1];
    const std::size_t m = std::min(a.size(), b.size());
    out.resize(m);
    for (std::size_t k = 0; k < m; ++k) out[k] = (b[k] - a[k]) * f + a[k];
}

double arc_param_at(std::span<const double> arc, double f) {
    const std::size_t n = arc.size();
    if (!(f >= 0 && f <= 1) || n < 2 || !(arc[n - 1] > 0)) return f;
    const double target = f * arc[n - 1];
    const auto idx = static_cast<std::size_t>(std::lower_bound(arc.begin(), arc.end(), target) - arc.begin());
    const std::size_t j = std::clamp<std::size_t>(idx, 1, n - 1);
    const double w = arc[j] > arc[j - 1] ? (target - arc[j - 1]) / (arc[j] - arc[j - 1]) : 0;
    return (static_cast<double>(j - 1) + w) / static_cast<double>(n - 1);
}

void bezier_points(std::span<const double> p0, std::span<const double> p1, std::span<const double> p2,
                   std::span<const double> p3, double s, std::vector<double>& out) {
    out.clear();
    const BezierBasis basis(s);
    const std::size_t m = std::min({p0.size(), p1.size(), p2.size(), p3.size()});
    for (std::size_t k = 0; k < m; ++k) out.push_back(basis.at(p0[k], p1[k], p2[k], p3[k]));
}

std::vector<double> add_parts(std::span<const double> a, std::span<const double> b) {
    std::vector<double> sum(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] = a[k] + b[k];
    return sum;
}

}  // namespace animation
