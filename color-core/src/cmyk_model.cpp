/*
 * Predicts the colour of printed CMYK and inverts that prediction. The forward path widens each
 * ink by dot gain, weights the sixteen ink overlaps by area and mixes them in a power space. The
 * inverse is found by search: build_inverse solves for inks at each node of a Lab grid, and
 * lab_to_cmyk interpolates between the nodes. Primaries and model are built once, on first use,
 * and are read-only afterwards.
 */
#include "color-core/cmyk_model.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace color_core {

namespace {

// Seventeen nodes make sixteen steps; the literals 16 and 15 in build_inverse and lab_to_cmyk
// depend on this.
constexpr std::size_t kNodes = 17;
// Coverage 0.5 prints as 0.5 + 0.52 * 0.25 = 0.63, while 0 and 1 stay put.
constexpr float kDotGain = 0.52f;
constexpr float kYuleNielsen = 1.8f;
constexpr float kInkLimit = 3.2f;

// The share of X, Y and Z that a full layer of each ink lets through.
constexpr std::array<Xyz, 4> kInkFactors{{
    {0.167808428f, 0.252734244f, 0.705200911f},
    {0.383611321f, 0.181859761f, 0.191660821f},
    {0.816498578f, 0.844580352f, 0.0833472386f},
    {0.0121049406f, 0.0121049387f, 0.0113602653f},
}};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Bit n of the mask means ink n is present, in C, M, Y, K order, so mask 3 multiplies the cyan and
// magenta factors.
std::array<Xyz, 16> build_primaries() {
    std::array<Xyz, 16> primaries{};
    for (unsigned mask = 0; mask < 16; ++mask) {
        Xyz v{1, 1, 1};
        for (unsigned ink = 0; ink < 4; ++ink) {
            if ((mask >> ink) & 1u) {
                for (std::size_t c = 0; c < 3; ++c) v[c] *= kInkFactors[ink][c];
            }
        }
        for (std::size_t c = 0; c < 3; ++c) {
            // Bare paper stays at paper white (0.988 + 0.012 = 1), and the densest overlap still
            // reflects a little over 1.2 percent of it.
            v[c] = (0.988f * v[c] + 0.012f) * kPaperWhite[c];
            // This exponent is 1 / 1.8 and must stay the reciprocal of kYuleNielsen, which forward
            // uses to undo it.
            primaries[mask][c] = std::pow(v[c], 0.5555556f);
        }
    }
    return primaries;
}

const std::array<Xyz, 16>& primaries() {
    static const std::array<Xyz, 16> built = build_primaries();
    return built;
}

Xyz forward(const std::array<Xyz, 16>& prim, const Inks& inks) {
    std::array<float, 4> g{};
    for (std::size_t i = 0; i < 4; ++i) {
        const float x = clamp01(inks[i]);
        g[i] = x + kDotGain * x * (1 - x);
    }
    Xyz sum{0, 0, 0};
    for (unsigned mask = 0; mask < 16; ++mask) {
        float w = 1;
        // The weights add up to one: cyan alone at 0.5 gives 0.63 to mask 1 and 0.37 to mask 0.
        for (unsigned i = 0; i < 4; ++i) w *= ((mask >> i) & 1u) ? g[i] : 1 - g[i];
        if (w == 0) continue;
        for (std::size_t c = 0; c < 3; ++c) sum[c] += w * prim[mask][c];
    }
    Xyz out{};
    for (std::size_t c = 0; c < 3; ++c) {
        const float v = std::pow(std::max(sum[c], 0.0f), kYuleNielsen);
        // Dividing by paper and multiplying by D50 maps bare paper to the D50 white.
        out[c] = kPaperWhite[c] < 1e-9f ? v : v / kPaperWhite[c] * kD50White[c];
    }
    return out;
}

using Vec3 = std::array<float, 3>;

Lab model_lab(const Vec3& cmy, float k) { return xyz_to_lab(forward(primaries(), {cmy[0], cmy[1], cmy[2], k})); }

float squared_error(const Lab& got, const Lab& want) {
    float e = 0;
    for (std::size_t c = 0; c < 3; ++c) e += (got[c] - want[c]) * (got[c] - want[c]);
    return e;
}

float det3(const std::array<Vec3, 3>& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Damped Gauss–Newton on cyan, magenta and yellow with black fixed.
Vec3 solve(Vec3 x, float k, const Lab& target) {
    float lambda = 0.01f;
    for (int iteration = 0; iteration < 24; ++iteration) {
        const Lab here = model_lab(x, k);
        Vec3 r{};
        for (std::size_t c = 0; c < 3; ++c) r[c] = here[c] - target[c];
        const float e = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
        if (e < 0.0001f) break;
        std::array<Vec3, 3> jac{};  // jac[ink][lab component]
        for (std::size_t ink = 0; ink < 3; ++ink) {
            Vec3 moved = x;
            // Near full ink the probe steps down, because forward clamps at 1 and an upward step
            // would show too little change.
            moved[ink] = x[ink] + 0.001f > 1 ? x[ink] - 0.001f : x[ink] + 0.001f;
            const float step = moved[ink] - x[ink];
            const Lab there = model_lab(moved, k);
            for (std::size_t c = 0; c < 3; ++c) jac[ink][c] = (there[c] - here[c]) / step;
        }
        std::array<Vec3, 3> a{};
        Vec3 g{};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j) {
                for (std::size_t c = 0; c < 3; ++c) a[i][j] += jac[i][c] * jac[j][c];
            }
            for (std::size_t c = 0; c < 3; ++c) g[i] += jac[i][c] * r[c];
        }
        bool accepted = false;
        for (int attempt = 0; attempt < 6 && !accepted; ++attempt) {
            std::array<Vec3, 3> damped = a;
            // The added 1 keeps the diagonal positive even for an ink that has no effect at this
            // point.
            for (std::size_t i = 0; i < 3; ++i) damped[i][i] = a[i][i] + lambda * (a[i][i] + 1);
            const float det = det3(damped);
            if (std::fabs(det) < 1e-12f) return x;
            Vec3 candidate{};
            for (std::size_t col = 0; col < 3; ++col) {
                std::array<Vec3, 3> m = damped;
                for (std::size_t row = 0; row < 3; ++row) m[row][col] = g[row];
                candidate[col] = clamp01(x[col] - det3(m) / det);
            }
            // Only a step that lowers the error is taken. A refused one raises the damping
            // tenfold, which makes the next attempt more cautious.
            if (squared_error(model_lab(candidate, k), target) < e) {
                x = candidate;
                lambda = std::max(0.3f * lambda, 0.000001f);
                accepted = true;
            } else {
                lambda *= 10;
            }
        }
        if (!accepted) break;
    }
    return x;
}

struct Candidate {
    Vec3 cmy;
    float k;
    float error;
};

Candidate best_inks(const Lab& target, const Vec3& start) {
    const float chroma = std::hypot(target[1], target[2]);
    // Black is for dark, neutral targets: L 39 with chroma 0 gives 0.5^1.3, about 0.41, and chroma
    // 30 halves that. From chroma 60 or L 78 upwards it is 0.
    const float k0 = clamp01(1 - chroma / 60) * std::pow(clamp01((78 - target[0]) / 78), 1.3f);
    const std::array<float, 3> blacks{k0, k0 / 2, 0};
    Candidate best{};
    for (std::size_t n = 0; n < blacks.size(); ++n) {
        float k = blacks[n];
        Vec3 cmy = solve(start, k, target);
        for (int raise = 0; raise < 5; ++raise) {
            const bool saturated = cmy[0] > 0.95f && cmy[1] > 0.95f && cmy[2] > 0.95f;
            if (!saturated || !(k < 1) || !(model_lab(cmy, k)[0] - target[0] > 0.5f)) break;
            k = std::min(k + 0.2f, 1.0f);
            cmy = solve(start, k, target);
        }
        const float error = std::sqrt(squared_error(model_lab(cmy, k), target));
        // The heaviest black is tried first and a lighter one must win by more than 0.05, so near
        // ties keep the black.
        if (n == 0 || error < best.error - 0.05f) best = {cmy, k, error};
        if (best.error < 0.5f) break;
    }
    return best;
}

std::vector<Inks> build_inverse() {
    std::vector<Inks> table(kNodes * kNodes * kNodes);
    Vec3 previous{0.3f, 0.3f, 0.3f};
    for (std::size_t i = 0; i < kNodes; ++i) {
        for (std::size_t j = 0; j < kNodes; ++j) {
            for (std::size_t k = 0; k < kNodes; ++k) {
                const Lab target{100.0f * float(i) / 16, 256.0f * float(j) / 16 - 128, 256.0f * float(k) / 16 - 128};
                // Neighbouring nodes tend to need similar inks, so each solve starts from the last
                // one. A new row starts afresh because its predecessor lies at the far end of b.
                const Vec3 start = k == 0 ? Vec3{0.3f, 0.3f, 0.3f} : previous;
                const Candidate best = best_inks(target, start);
                previous = best.cmy;
                Vec3 cmy = best.cmy;
                const float total = cmy[0] + cmy[1] + cmy[2];
                // Black is kept and the colours shrink: 0.9 each with black 0.8 makes 3.5, so the
                // scale 2.4 / 2.7 brings them to 0.8.
                if (total + best.k > kInkLimit) {
                    const float scale = std::max(kInkLimit - best.k, 0.0f) / total;
                    for (float& v : cmy) v *= scale;
                }
                // lab_to_cmyk must index with this same node order, b running fastest.
                table[(i * kNodes + j) * kNodes + k] = {cmy[0], cmy[1], cmy[2], best.k};
            }
        }
    }
    return table;
}

}  // namespace

const CmykModel& cmyk_model() {
    static const CmykModel model{primaries(), build_inverse(), kPaperWhite};
    return model;
}

Xyz cmyk_to_xyz(const Inks& inks) { return forward(primaries(), inks); }

Inks lab_to_cmyk(const Lab& lab) {
    const CmykModel& model = cmyk_model();
    const std::array<float, 3> t{clamp01(lab[0] / 100) * 16, clamp01((lab[1] + 128) / 256) * 16,
                                 clamp01((lab[2] + 128) / 256) * 16};
    std::array<std::size_t, 3> index{};
    std::array<float, 3> frac{};
    for (std::size_t c = 0; c < 3; ++c) {
        // The cap leaves room for the upper neighbour: L 100 gives t = 16, index 15 and fraction
        // 1.
        index[c] = std::min<std::size_t>(static_cast<std::size_t>(t[c]), 15);
        frac[c] = t[c] - static_cast<float>(index[c]);
    }
    Inks out{0, 0, 0, 0};
    for (unsigned corner = 0; corner < 8; ++corner) {
        float w = 1;
        std::size_t at = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const bool up = (corner >> (2 - c)) & 1u;
            w *= up ? frac[c] : 1 - frac[c];
            at = at * kNodes + index[c] + (up ? 1 : 0);
        }
        if (w == 0) continue;
        for (std::size_t ink = 0; ink < 4; ++ink) out[ink] += w * model.inverse[at][ink];
    }
    for (float& v : out) v = clamp01(v);
    return out;
}

}  // namespace color_core
