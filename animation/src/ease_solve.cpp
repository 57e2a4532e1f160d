#include "ease_solve.hpp"

#include <algorithm>
#include <cmath>

namespace animation {
namespace {

constexpr int kMaxRounds = 48;

struct Basis {
    double b1, b2, b3;
    explicit Basis(double s) {
        const double w = 1 - s;
        b1 = 3 * (w * w) * s;
        b2 = 3 * w * (s * s);
        b3 = s * s * s;
    }
};

}  // namespace

// Solves Bx(s) = u by Newton steps kept inside a shrinking bracket, bisecting where a
// step would leave it or the slope vanishes.
double ease_progress(const EaseCurve& c, double u) {
    const double tol = std::max(c.dt, 1.0) * 1e-10;
    double lo = 0, hi = 1, s = std::clamp(u / c.dt, 0.0, 1.0);
    for (int round = 0; round < kMaxRounds; ++round) {
        const Basis b(s);
        const double e = b.b1 * c.x1 + b.b2 * c.x2 + b.b3 * c.dt - u;
        if (std::fabs(e) < tol) break;
        if (e > 0) hi = s;
        else lo = s;
        const double w = 1 - s;
        const double d = 3 * (w * w) * c.x1 + 6 * w * s * (c.x2 - c.x1) + 3 * (s * s) * (c.dt - c.x2);
        const double candidate = s - e / d;
        s = std::fabs(d) > 1e-12 && lo < candidate && candidate < hi ? candidate : (lo + hi) * 0.5;
    }
    const Basis b(s);
    return b.b1 * c.y1 + b.b2 * c.y2 + b.b3 * c.length;
}

}  // namespace animation
