/*
 * Converts effect settings into pixel-space numbers: wipe fronts, inverse maps, puppet pins, paint
 * rows, particle discs and timecode digits. The functions share no state, so a result depends only
 * on the arguments. Points go through px_point and lengths through px_length or the context's
 * scale. Maps run from an output pixel back to the source. Settings that yield no usable numbers
 * end in an empty map, an empty list or a wipe that keeps everything.
 */
#include "compositor/effect_params.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "hash.hpp"
#include "model/limits.hpp"
#include "platform/overloaded.hpp"
#include "units.hpp"

namespace compositor {

namespace {

// The layer box with sides of at least one pixel.
PixelBox solid_box(const EffectContext& context, std::size_t width, std::size_t height) {
    PixelBox box = layer_box(context, width, height);
    // fmax returns the other operand when one is NaN, so a NaN side also becomes 1.
    // corner_pin_params divides by these sides and relies on them not being zero.
    box.width = std::fmax(box.width, 1.0f), box.height = std::fmax(box.height, 1.0f);
    return box;
}

// Carries all 32 bits unchanged. A numeric conversion would round seeds above 2^24 and merge
// neighbouring ones.
float bits(std::uint32_t seed) { return std::bit_cast<float>(seed); }

// The degrees' remainder in 0..360.
float turn(float degrees) {
    // fmod keeps the sign of its first operand, so -90 gives -90 here and the next line lifts it
    // to 270.
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360 : r;
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Inverts by dividing the adjugate by the determinant. A singular or non-finite matrix gives a
// value-initialised map instead of a division by almost nothing.
MapRows inverse_rows(const Matrix& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return {};
    const Matrix adj{{
        {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[0][2] * m[2][1] - m[0][1] * m[2][2],
         m[0][1] * m[1][2] - m[0][2] * m[1][1]},
        {m[1][2] * m[2][0] - m[1][0] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
         m[0][2] * m[1][0] - m[0][0] * m[1][2]},
        {m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
         m[0][0] * m[1][1] - m[0][1] * m[1][0]},
    }};
    MapRows rows{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) rows[r][c] = static_cast<float>(adj[r][c] / det);
    }
    // The fourth slots carry extra numbers beside the map: reposition_params puts its opacity in
    // row 0 and the same 1 in row 1. Keep both layouts alike.
    rows[0][3] = 1, rows[1][3] = 1;
    return rows;
}

ParamRow colour_row(const Rgb& c) { return {c.r, c.g, c.b, 0}; }

// A front that keeps every pixel whole, for forms whose numbers are not all finite.
WipeParams keeps_all(float completion) { return WipeParams{0, completion, -1, 1, 0, 0, 0, 0}; }

// The block form's `b` holds the seed's bits, which may spell any float.
bool placeable(const WipeParams& w) {
    if (w.mode == 2) return all_finite({w.a, w.anchor_x, w.anchor_y});
    return all_finite({w.a, w.b, w.anchor_x, w.anchor_y, w.direction_x, w.direction_y});
}

}  // namespace

// Builds the numbers for one of three wipe forms, told apart by the leading 0, 1 or 2. The meaning
// of `a` and `b` changes with the form: front and feather, start angle and nothing, or block size
// and seed bits.
WipeParams wipe_params(const ops::Wipe& wipe, const EffectContext& context, std::size_t width, std::size_t height) {
    const PixelBox box = layer_box(context, width, height);
    const float f = clampf(wipe.completion, ops::kRangeOf<&ops::Wipe::completion>);
    const WipeParams made = std::visit(
        platform::Overloaded{
            [&](const ops::LinearWipe& w) {
                const float theta = w.angle * kDegrees;
                // Half the box's extent along the wipe direction. A box 100 wide and 60 high gives
                // 50 at angle 0 and 30 at angle 90.
                const float u =
                    std::fabs(std::sin(theta) * box.height * 0.5f) + std::fabs(std::cos(theta) * box.width * 0.5f);
                const float o = std::fmax(px_length(w.feather, context.scale), 1.0f);
                // The front travels from one feather before the near edge to the far edge, so both
                // ends of the wipe are complete. With u = 50 and o = 10 it is -60 at completion 0,
                // -5 at 0.5 and 50 at 1.
                return WipeParams{0,
                                  f,
                                  (2 * u + o) * f + (-u - o),
                                  o,
                                  box.x + box.width * 0.5f,
                                  box.y + box.height * 0.5f,
                                  std::cos(theta),
                                  std::sin(theta)};
            },
            [&](const ops::RadialWipe& w) {
                const Point c = px_point(w.center, context);
                return WipeParams{1, f, turn(w.start), 0, c.x, c.y, 0, 0};
            },
            [&](const ops::BlockWipe& w) {
                return WipeParams{2, f, std::fmax(px_length(w.block, context.scale), 1.0f), bits(w.seed), box.x, box.y,
                                  0, 0};
            },
        },
        wipe.form);
    // The check comes after the form is built, so a non-finite angle, centre or box is caught here
    // whichever setting it came from.
    return placeable(made) ? made : keeps_all(f);
}

// Builds the forward map from the layer box to the four corners, then inverts it, so that an
// output pixel can be traced to its source. The work is in double and narrows to float only in
// inverse_rows.
MapRows corner_pin_params(const ops::CornerPin& pin, const EffectContext& context, std::size_t width,
                          std::size_t height) {
    const PixelBox box = solid_box(context, width, height);
    struct P {
        double x, y;
    };
    P q[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = px_point(pin.corners[i], context);
        q[i] = {p.x, p.y};
    }
    // Corners are stored top left, top right, bottom left, bottom right, not in order around the
    // outline.
    const P tl = q[0], tr = q[1], bl = q[2], br = q[3];
    // Zero when the corners form a parallelogram. The map is then affine, and g and h stay 0.
    const P sum{tl.x - tr.x - bl.x + br.x, tl.y - tr.y - bl.y + br.y};
    double g = 0, h = 0;
    // The negated tests let NaN through, and the determinant check in inverse_rows then rejects
    // the matrix. For corners (0,0), (100,0), (0,100), (200,200), sum is (100,100), den is -30000,
    // and g and h are both -1/3.
    if (!(std::fabs(sum.x) < 1e-12 && std::fabs(sum.y) < 1e-12)) {
        const double den = (tr.x - br.x) * (bl.y - br.y) - (bl.x - br.x) * (tr.y - br.y);
        if (!(std::fabs(den) < 1e-12)) {
            g = (sum.x * (bl.y - br.y) - (bl.x - br.x) * sum.y) / den;
            h = ((tr.x - br.x) * sum.y - sum.x * (tr.y - br.y)) / den;
        }
    }
    const Matrix quad{{{tr.x - tl.x + g * tr.x, bl.x - tl.x + h * bl.x, tl.x},
                       {tr.y - tl.y + g * tr.y, bl.y - tl.y + h * bl.y, tl.y},
                       {g, h, 1}}};
    // The box onto the unit square, then the unit square onto the corners.
    const double bw = box.width, bh = box.height, bx = box.x, by = box.y;
    Matrix forward{};
    for (int r = 0; r < 3; ++r) {
        // Folds the box's scale and offset into the quad's columns, so box.x maps to 0 and box.x +
        // width to 1 before the corners apply.
        forward[r] = {quad[r][0] / bw, quad[r][1] / bh, quad[r][2] - quad[r][0] * bx / bw - quad[r][1] * by / bh};
    }
    return inverse_rows(forward);
}

// Writes the inverse of "rotate and scale about the anchor, then move to the position" directly.
// With scale 2, no rotation, anchor x 10 and position x 50, tx is 30 and row 0 reads 0.5x - 15,
// which takes 50 back to 10.
MapRows reposition_params(const ops::Reposition& move, const EffectContext& context) {
    const Point a = px_point(move.anchor, context), p = px_point(move.position, context);
    const double s = move.scale;
    const double theta = static_cast<double>(move.rotation) * 0.017453292519943295;
    const double cs = std::cos(theta), sn = std::sin(theta);
    const double det = s * s;
    // Scales within a millionth of zero have no usable inverse, and NaN fails the finite test. A
    // negative scale passes, because det is its square.
    if (!std::isfinite(det) || det < 1e-12) return {};
    const double tx = p.x - s * (cs * a.x - sn * a.y), ty = p.y - s * (sn * a.x + cs * a.y);
    const float opacity = clampf(move.opacity, ops::kRangeOf<&ops::Reposition::opacity>);
    return {{
        {float(cs / s), float(sn / s), float(-(cs * tx + sn * ty) / s), opacity},
        {float(-sn / s), float(cs / s), float((sn * tx - cs * ty) / s), 1},
        {0, 0, 1, 0},
    }};
}

// Returns nullopt when the pins considered are all at rest, which includes an empty list, so
// callers can skip the warp.
std::optional<std::vector<ops::PuppetPin>> puppet_params(const std::vector<ops::PuppetPin>& pins,
                                                         const EffectContext& context) {
    const auto rests = [](const ops::PuppetPin& pin) {
        // The comparison is made before conversion to pixels, so the tolerance does not vary with
        // the context. A NaN coordinate counts as moved.
        return std::fabs(pin.current.x - pin.rest.x) < 0.0001f && std::fabs(pin.current.y - pin.rest.y) < 0.0001f;
    };
    // Pins past the project's bound are left out.
    const auto end = pins.begin() + std::ptrdiff_t(std::min(pins.size(), model::kMaxPuppetPins));
    if (std::all_of(pins.begin(), end, rests)) return std::nullopt;
    std::vector<ops::PuppetPin> out;
    out.reserve(std::size_t(end - pins.begin()));
    for (auto pin = pins.begin(); pin != end; ++pin) {
        out.push_back({px_point(pin->rest, context), px_point(pin->current, context)});
    }
    return out;
}

// Two header rows come first, then rows whose number and meaning depend on the look: three for a
// ramp or checkers, two for noise, one per colour for four corners.
std::vector<ParamRow> paint_params(const ops::Paint& paint, const EffectContext& context, std::size_t width,
                                   std::size_t height) {
    const Point o = px_layer_origin(context);
    const PixelBox box = solid_box(context, width, height);
    const auto* ramp = std::get_if<ops::RampLook>(&paint.look);
    // The first number is the variant's index, so reordering the look's alternatives changes what
    // readers of this row see.
    std::vector<ParamRow> rows{{float(paint.look.index()), o.x, o.y, ramp != nullptr && ramp->radial ? 1.0f : 0.0f},
                               {box.x, box.y, box.width, box.height}};
    const auto cell = [&](float size) { return std::fmax(px_length(size, context.scale), 1.0f); };
    std::visit(platform::Overloaded{
                   [&](const ops::RampLook& r) {
                       const Point s = px_point(r.start, context), e = px_point(r.end, context);
                       rows.insert(rows.end(), {{s.x, s.y, e.x, e.y}, colour_row(r.from), colour_row(r.to)});
                   },
                   [&](const ops::FourCornersLook& f) {
                       for (const Rgb& c : f.colors) rows.push_back(colour_row(c));
                   },
                   [&](const ops::NoiseLook& n) {
                       rows.insert(rows.end(), {{cell(n.size), n.contrast, n.brightness, float(n.octaves)},
                                                {n.evolution, bits(n.seed), 0, 0}});
                   },
                   [&](const ops::CheckersLook& c) {
                       rows.insert(rows.end(), {{cell(c.size), 0, 0, 0}, colour_row(c.a), colour_row(c.b)});
                   },
               },
               paint.look);
    return rows;
}

// Works without history: particle i is born at i / rate, and its random numbers come from its
// index and the seed, so a given time gives the same discs in whatever order frames are drawn.
std::vector<ParticleDisc> emit_particles(const ops::Particles& p, const EffectContext& context) {
    std::vector<ParticleDisc> discs;
    const float rate = clampf(p.rate, ops::kRangeOf<&ops::Particles::rate>);
    if (!std::isfinite(p.time) || p.time < 0 || !(rate > 0)) return discs;
    const float life = clampf(p.life, ops::kRangeOf<&ops::Particles::life>);
    const std::int64_t last = platform::saturate_i64(std::floor(p.time * double(rate)));
    // Only births within one lifetime matter. With rate 10, life 1 and time 2.05, last is 20 and
    // first is 11.
    std::int64_t first = platform::saturate_i64(std::ceil((p.time - double(life)) * double(rate)));
    // Keeps at most the 2000 newest particles; older ones are dropped first.
    first = std::max(first, last - 1999);
    first = std::max<std::int64_t>(first, 0);
    // Counting from zero keeps the counter small even when the birth indexes saturate at the
    // 64-bit limit.
    for (std::int64_t k = 0; k <= last - first; ++k) {
        const std::int64_t i = first + k;
        const auto age = static_cast<float>(p.time - double(i) / double(rate));
        // Rounding can put a particle at the window's edge just outside its life. This test also
        // ensures life is positive before it divides age below.
        if (!(age >= 0 && age < life)) continue;
        const auto n = static_cast<std::uint32_t>(i);
        const float ra = hash01(n, 0, p.seed), rs = hash01(n, 1, p.seed), rz = hash01(n, 2, p.seed);
        // The spread is centred on the direction: ra = 0.5 flies straight along it. Angle 0 points
        // up, since y grows downwards.
        const float theta = ((ra - 0.5f) * p.spread + p.direction) * kDegrees;
        const float sn = std::sin(theta), cs = std::cos(theta);
        const float v = (rs * 0.5f + 0.75f) * p.velocity;
        const float x = sn * v * age + p.producer.x;
        const float y = 0.5f * p.gravity * age * age + (p.producer.y - cs * v * age);
        const Point centre = px_point({x, y}, context);
        const float radius = std::fmax((rz * 0.8f + 0.6f) * p.size * 0.5f * static_cast<float>(context.scale), 0.5f);
        const float t = age / life;
        // Blends towards the end colour while fading out. From 1 to 0 at t = 0.25 gives 0.75 *
        // 0.75 = 0.5625.
        const auto fade = [&](float from, float to) { return (from + (to - from) * t) * (1 - t); };
        const Rgba& c = p.color;
        const Rgba& e = p.end_color;
        discs.push_back(
            {centre.x, centre.y, radius, 0, {fade(c.r, e.r), fade(c.g, e.g), fade(c.b, e.b), fade(c.a, e.a)}});
    }
    return discs;
}

std::array<ParamRow, 4> timecode_params(const ops::Timecode& timecode, const EffectContext& context) {
    const auto rate = std::uint64_t(clampf(std::round(timecode.fps), ops::kRangeOf<&ops::Timecode::fps>));
    const double t = std::isfinite(timecode.time) && timecode.time > 0 ? timecode.time : 0;
    // The small addition absorbs rounding in the product: 0.29 * 100 comes out just under 29 and
    // would otherwise show the previous frame.
    const std::uint64_t n = to_count(std::floor(double(rate) * t + 0.000001));
    // Frames and hours wrap at 100 to fit two digits. At rate 30, time 3661.5 gives n = 109845 and
    // reads 01:01:01:15.
    const std::uint64_t frames = (n % rate) % 100, s = n / rate;
    const std::uint64_t seconds = s % 60, minutes = (s / 60) % 60, hours = (s / 3600) % 100;
    const float h = std::fmax(px_length(timecode.size, context.scale), 4.0f);
    const float cw = 0.6f * h;
    // Eight digit cells and three separators of half a cell, 9.5 cells in all. A height of 20
    // gives cells of 12 and a width of 114.
    const float box = 3 * cw * 0.5f + 8 * cw;
    const Point p = px_point(timecode.position, context);
    const auto digits = [](std::uint64_t v) { return std::array<float, 2>{float(v / 10), float(v % 10)}; };
    const auto [h10, h1] = digits(hours);
    const auto [m10, m1] = digits(minutes);
    const auto [s10, s1] = digits(seconds);
    const auto [f10, f1] = digits(frames);
    const Rgba& c = timecode.color;
    return {{
        {std::round(p.x - box * 0.5f), std::round(p.y - h * 0.5f), h, cw},
        {c.r, c.g, c.b, c.a},
        {h10, h1, m10, m1},
        {s10, s1, f10, f1},
    }};
}

}  // namespace compositor
