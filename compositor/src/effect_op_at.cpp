#include "compositor/effect_op_at.hpp"

#include <algorithm>
#include <cmath>

#include "animation/animated_ops.hpp"
#include "graph/graph_values.hpp"
#include "platform/overloaded.hpp"

namespace compositor {

namespace {

using animation::animated_value_at;
namespace fx = model::effects;

constexpr std::size_t kMaxPuppetPins = 15;
constexpr double kMaxCoordinate = 1000000;

// A finite value clamped to lo..hi; anything else is 0 clamped there.
float clamped(double v, double lo, double hi) { return static_cast<float>(std::clamp(std::isfinite(v) ? v : 0.0, lo, hi)); }

float number(const model::AnimNumber& p, double t, double lo, double hi) {
    return clamped(animated_value_at(p, t), lo, hi);
}

// Degrees reduced into 0 (inclusive) to 360 (exclusive).
float turn(const model::AnimAngle& p, double t) {
    const double degrees = animated_value_at(p, t).degrees;
    if (!std::isfinite(degrees)) return 0;
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360;
    const auto f = static_cast<float>(r);
    return f < 360.0f ? f : 0.0f;
}

float angle(const model::AnimAngle& p, double t, double lo, double hi) {
    return clamped(animated_value_at(p, t).degrees, lo, hi);
}

Point point(const model::AnimVec2& p, double t) {
    const model::Vec2 v = animated_value_at(p, t);
    return {clamped(v.x, -kMaxCoordinate, kMaxCoordinate), clamped(v.y, -kMaxCoordinate, kMaxCoordinate)};
}

Point extent(const model::AnimVec2& p, double t) {
    const Point v = point(p, t);
    return {std::clamp(v.x, 0.0f, 100000.0f), std::clamp(v.y, 0.0f, 100000.0f)};
}

// Linear light, premultiplied by alpha.
Rgba linear(const model::AnimColor& p, double t) { return graph::linear_premultiplied(animated_value_at(p, t)); }

// The encoded colour; alpha plays no part.
Rgb encoded(const model::AnimColor& p, double t) {
    const model::Color c = animated_value_at(p, t);
    return {clamped(c.r, 0, 1), clamped(c.g, 0, 1), clamped(c.b, 0, 1)};
}

ops::CurvePoints curve(const model::AnimCurve& p, double t) {
    const model::PointList list = animated_value_at(p, t);
    ops::CurvePoints points;
    points.reserve(list.points.size());
    for (const model::Vec2& v : list.points) points.push_back({static_cast<float>(v.x), static_cast<float>(v.y)});
    return points;
}

std::optional<ops::CurvePoints> curve(const std::optional<model::AnimCurve>& p, double t) {
    if (!p) return std::nullopt;
    return curve(*p, t);
}

// The fractional part of speed × t, in 0..1.
float wave_phase(const model::AnimNumber& speed, double t) {
    const double w = double(number(speed, t, -100, 100)) * t;
    if (!std::isfinite(w)) return 0;
    double f = w - std::trunc(w);
    if (f < 0) f += 1;
    return static_cast<float>(f);
}

}  // namespace

EffectOp effect_op_at(const model::Effect& effect, double t) {
    return std::visit(
        platform::Overloaded{
            [&](const fx::Blur& e) -> EffectOp { return ops::Blur{number(e.radius, t, 0, 1000)}; },
            [&](const fx::DirectionalBlur& e) -> EffectOp {
                return ops::DirectionalBlur{turn(e.angle, t), number(e.length, t, 0, 1000)};
            },
            [&](const fx::ColorCorrect& e) -> EffectOp {
                ops::ColorCorrect op;
                op.exposure = number(e.exposure, t, -10, 10);
                op.temperature = number(e.temperature, t, -100, 100);
                op.tint = number(e.tint, t, -100, 100);
                op.brightness = number(e.brightness, t, -100, 100);
                op.contrast = number(e.contrast, t, -100, 100);
                op.saturation = number(e.saturation, t, -100, 100);
                op.hue = turn(e.hue, t);
                op.gamma = number(e.gamma, t, 0.1, 10);
                return op;
            },
            [&](const fx::Levels& e) -> EffectOp {
                return ops::Levels{number(e.input_black, t, 0, 1), number(e.input_white, t, 0, 1),
                                   number(e.gamma, t, 0.1, 10), number(e.output_black, t, 0, 1),
                                   number(e.output_white, t, 0, 1)};
            },
            [&](const fx::Curves& e) -> EffectOp {
                return ops::Curves{curve(e.master, t), curve(e.red, t), curve(e.green, t), curve(e.blue, t)};
            },
            [&](const fx::DropShadow& e) -> EffectOp {
                return ops::DropShadow{linear(e.color, t), number(e.opacity, t, 0, 1), turn(e.direction, t),
                                       number(e.distance, t, 0, 1000), number(e.softness, t, 0, 1000)};
            },
            [&](const fx::Glow& e) -> EffectOp {
                ops::Glow op;
                if (e.use_color) op.color = linear(e.color, t);
                op.threshold = number(e.threshold, t, 0, 1);
                op.radius = number(e.radius, t, 0, 1000);
                op.intensity = number(e.intensity, t, 0, 5);
                return op;
            },
            [&](const fx::Sharpen& e) -> EffectOp {
                return ops::Sharpen{number(e.amount, t, 0, 5), number(e.radius, t, 0, 100)};
            },
            [&](const fx::ChromaKey& e) -> EffectOp {
                return ops::ChromaKey{encoded(e.key, t), number(e.tolerance, t, 0, 1), number(e.softness, t, 0, 1),
                                      number(e.spill, t, 0, 1)};
            },
            [&](const fx::Lut& e) -> EffectOp {
                return ops::Lut{e.lut.lut, e.lut.id, number(e.amount, t, 0, 1), e.perceptual};
            },
            [&](const fx::Fill& e) -> EffectOp { return ops::Fill{linear(e.color, t), number(e.opacity, t, 0, 1)}; },
            [&](const fx::Mosaic& e) -> EffectOp { return ops::Mosaic{number(e.size, t, 1, 1000)}; },
            [&](const fx::Posterize& e) -> EffectOp { return ops::Posterize{number(e.levels, t, 2, 255)}; },
            [&](const fx::FindEdges& e) -> EffectOp { return ops::FindEdges{number(e.amount, t, 0, 20)}; },
            [&](const fx::Noise& e) -> EffectOp { return ops::Noise{number(e.amount, t, 0, 1), e.seed, e.color}; },
            [&](const fx::BlackWhite& e) -> EffectOp { return ops::BlackWhite{number(e.amount, t, 0, 1)}; },
            [&](const fx::Sepia& e) -> EffectOp { return ops::Sepia{number(e.amount, t, 0, 1)}; },
            [&](const fx::Invert& e) -> EffectOp { return ops::Invert{number(e.amount, t, 0, 1)}; },
            [&](const fx::Colorize& e) -> EffectOp { return ops::Colorize{turn(e.hue, t), number(e.amount, t, 0, 1)}; },
            [&](const fx::LumaKey& e) -> EffectOp {
                return ops::LumaKey{number(e.threshold, t, 0, 1), number(e.softness, t, 0, 1), e.invert};
            },
            [&](const fx::Twirl& e) -> EffectOp {
                return ops::Twirl{point(e.center, t), angle(e.angle, t, -36000, 36000), number(e.radius, t, 0, 4000)};
            },
            [&](const fx::Bulge& e) -> EffectOp {
                return ops::Bulge{point(e.center, t), number(e.amount, t, -1, 1), number(e.radius, t, 0, 4000)};
            },
            [&](const fx::Mirror& e) -> EffectOp { return ops::Mirror{point(e.center, t), turn(e.angle, t)}; },
            [&](const fx::Vignette& e) -> EffectOp {
                return ops::Vignette{number(e.amount, t, 0, 1), number(e.size, t, 0.05, 4)};
            },
            [&](const fx::Letterbox& e) -> EffectOp { return ops::Letterbox{number(e.height, t, 0, 0.5)}; },
            [&](const fx::BlurArea& e) -> EffectOp {
                return ops::BlurArea{point(e.center, t), extent(e.size, t), number(e.block, t, 1, 1000)};
            },
            [&](const fx::Tone& e) -> EffectOp {
                return ops::Tone{number(e.highlights, t, -1, 1), number(e.shadows, t, -1, 1),
                                 number(e.whites, t, -1, 1),     number(e.blacks, t, -1, 1),
                                 number(e.vibrance, t, -1, 1),   number(e.faded, t, 0, 1)};
            },
            [&](const fx::RadialBlur& e) -> EffectOp {
                return ops::RadialBlur{number(e.amount, t, 0, 1), point(e.center, t), e.zoom};
            },
            [&](const fx::BoxBlur& e) -> EffectOp { return ops::BoxBlur{number(e.radius, t, 0, 1000)}; },
            [&](const fx::Tint& e) -> EffectOp {
                return ops::ToneMap{{encoded(e.black, t), encoded(e.white, t)}, number(e.amount, t, 0, 1)};
            },
            [&](const fx::Tritone& e) -> EffectOp {
                return ops::ToneMap{{encoded(e.shadows, t), encoded(e.midtones, t), encoded(e.highlights, t)},
                                    number(e.amount, t, 0, 1)};
            },
            [&](const fx::PhotoFilter& e) -> EffectOp {
                return ops::PhotoFilter{encoded(e.color, t), number(e.density, t, 0, 1)};
            },
            [&](const fx::DizoreTile& e) -> EffectOp {
                return ops::DizoreTile{number(e.width, t, 1, 5), number(e.height, t, 1, 5), e.mirror};
            },
            [&](const fx::Outline& e) -> EffectOp { return ops::Outline{linear(e.color, t), number(e.width, t, 0, 200)}; },
            [&](const fx::WaveWarp& e) -> EffectOp {
                return ops::WaveWarp{number(e.height, t, -1000, 1000), number(e.width, t, 1, 10000), turn(e.direction, t),
                                     wave_phase(e.speed, t)};
            },
            [&](const fx::Turbulence& e) -> EffectOp {
                return ops::Turbulence{number(e.amount, t, 0, 1000), number(e.size, t, 1, 10000),
                                       number(e.evolution, t, -100000, 100000), e.seed};
            },
            [&](const fx::Offset& e) -> EffectOp { return ops::Offset{point(e.shift, t)}; },
            [&](const fx::Puppet& e) -> EffectOp {
                ops::Puppet op;
                const std::size_t n = std::min(e.pins.size(), kMaxPuppetPins);
                op.pins.reserve(n);
                for (std::size_t i = 0; i < n; ++i) {
                    const model::Vec2 from = e.pins[i].from;
                    op.pins.push_back({{static_cast<float>(from.x), static_cast<float>(from.y)}, point(e.pins[i].to, t)});
                }
                return op;
            },
            [&](const fx::CornerPin& e) -> EffectOp {
                return ops::CornerPin{{point(e.top_left, t), point(e.top_right, t), point(e.bottom_left, t),
                                       point(e.bottom_right, t)}};
            },
            [&](const fx::Transform& e) -> EffectOp {
                return ops::Reposition{point(e.anchor, t), point(e.position, t), number(e.scale, t, 0, 100),
                                       angle(e.rotation, t, -36000, 36000), number(e.opacity, t, 0, 1)};
            },
            [&](const fx::GradientRamp& e) -> EffectOp {
                return ops::Paint{ops::RampLook{e.radial, point(e.start, t), point(e.end, t), encoded(e.start_color, t),
                                                encoded(e.end_color, t)}};
            },
            [&](const fx::FourColorGradient& e) -> EffectOp {
                return ops::Paint{ops::FourCornersLook{{encoded(e.top_left, t), encoded(e.top_right, t),
                                                        encoded(e.bottom_left, t), encoded(e.bottom_right, t)}}};
            },
            [&](const fx::FractalNoise& e) -> EffectOp {
                const auto octaves = static_cast<std::uint32_t>(std::round(number(e.complexity, t, 1, 10)));
                return ops::Paint{ops::NoiseLook{number(e.size, t, 1, 10000), number(e.contrast, t, 0, 4),
                                                 number(e.brightness, t, -1, 1), octaves,
                                                 number(e.evolution, t, -100000, 100000), e.seed}};
            },
            [&](const fx::Checkerboard& e) -> EffectOp {
                return ops::Paint{ops::CheckersLook{number(e.size, t, 1, 10000), encoded(e.first, t), encoded(e.second, t)}};
            },
            [&](const fx::Particles& e) -> EffectOp {
                ops::Particles op;
                op.color = linear(e.color, t);
                op.end_color = linear(e.end_color, t);
                op.producer = point(e.producer, t);
                op.time = t;
                op.rate = number(e.rate, t, 0, 1000);
                op.life = number(e.life, t, 0.01, 30);
                op.velocity = number(e.velocity, t, 0, 10000);
                op.spread = angle(e.spread, t, 0, 360);
                op.direction = turn(e.direction, t);
                op.gravity = number(e.gravity, t, -10000, 10000);
                op.size = number(e.size, t, 0.5, 500);
                op.seed = e.seed;
                return op;
            },
            [&](const fx::Timecode& e) -> EffectOp {
                const float fps = std::isfinite(e.fps) ? clamped(e.fps, 1, 240) : 30.0f;
                return ops::Timecode{linear(e.color, t), point(e.position, t), t, number(e.size, t, 4, 1000), fps};
            },
            [&](const fx::LensFlare& e) -> EffectOp {
                const Rgba c = linear(e.color, t);
                return ops::LensFlare{point(e.center, t), number(e.brightness, t, 0, 3), {c.r, c.g, c.b}};
            },
            [&](const fx::SimpleChoker& e) -> EffectOp { return ops::Choker{number(e.amount, t, -100, 100)}; },
            [&](const fx::BevelAlpha& e) -> EffectOp {
                return ops::Bevel{number(e.thickness, t, 0, 200), turn(e.angle, t), number(e.intensity, t, 0, 1)};
            },
            [&](const fx::Median& e) -> EffectOp { return ops::Median{number(e.radius, t, 0, 10)}; },
            [&](const fx::RemoveNoise& e) -> EffectOp { return ops::Denoise{number(e.amount, t, 0, 1)}; },
            [&](const fx::Echo&) -> EffectOp { return ops::Timing{}; },
            [&](const fx::PosterizeTime&) -> EffectOp { return ops::Timing{}; },
            [&](const fx::Cutout&) -> EffectOp { return ops::Timing{}; },
            [&](const fx::LinearWipe& e) -> EffectOp {
                return ops::Wipe{ops::LinearWipe{turn(e.angle, t), number(e.feather, t, 0, 1000)},
                                 number(e.completion, t, 0, 1)};
            },
            [&](const fx::RadialWipe& e) -> EffectOp {
                return ops::Wipe{ops::RadialWipe{turn(e.start, t), point(e.center, t)}, number(e.completion, t, 0, 1)};
            },
            [&](const fx::BlockDissolve& e) -> EffectOp {
                return ops::Wipe{ops::BlockWipe{number(e.block, t, 1, 1000), e.seed}, number(e.completion, t, 0, 1)};
            },
        },
        effect);
}

}  // namespace compositor
