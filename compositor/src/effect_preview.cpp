/*
 * Renders a small demonstration of an effect list on a picture drawn from formulas.
 * render_effect_preview adjusts the effects so that they show at this size, puts them on a layer
 * holding the sample picture, and walks the resulting graph on the CPU. Echo and time posterizing
 * are not run at all; extra displaced copies of the layer stand in for them. The adjustments read
 * animated values at time 0, while the graph is built for the caller's time.
 */
#include "compositor/effect_preview.hpp"

#include <cmath>
#include <limits>

#include "animation/animated_ops.hpp"
#include "compositor/cpu_walk.hpp"
#include "model/scene/frame_conversion.hpp"
#include "platform/overloaded.hpp"

namespace compositor {

namespace {

namespace fx = model::effects;

constexpr double kW = kSamplePictureWidth, kH = kSamplePictureHeight;

struct Rgb3 {
    float r, g, b;
};

// Paints in layers, so later tests cover earlier ones: sky gradient, disc, wavy ground, then a
// flat green block and a striped patch.
Rgb3 sample_colour(std::size_t x, std::size_t y) {
    const float v = float(y) / 46.0f, u = float(x) / 82.0f;
    Rgb3 c{v * 0.55f + 0.25f, v * 0.25f + 0.45f, v * -0.35f + 0.85f};
    const float du = u - 0.72f, dv = v - 0.28f;
    // The factor 3.2 is close to (82 / 46) squared, which makes the disc round in pixels although
    // u and v are both fractions.
    if (std::sqrt(du * du + (dv * dv) * 3.2f) < 0.09f) c = {1.0f, 0.85f, 0.35f};
    // The horizon wavers around 0.62 of the height; whatever lies below it becomes textured
    // ground.
    const float h = std::cos(u * 23.0f) * 0.04f + (std::sin(u * 9.0f) * 0.08f + 0.62f);
    if (v > h) {
        const float s = (std::sin(u * 120.0f) * std::cos(v * 90.0f)) * 0.5f + 0.5f;
        c = {s * 0.1f + 0.18f, s * 0.15f + 0.42f, 0.16f};
    }
    if (v >= 0.18f && v < 0.5f && u >= 0.06f && u < 0.26f) c = {0, 0.85f, 0.1f};
    if (v >= 0.5f && v < 0.78f && u >= 0.38f && u < 0.56f) {
        const float k = u * 60.0f;
        // Converting an out-of-range float to an integer is undefined, so the value is clamped
        // first; 2147483520 is the largest float below 2^31.
        const auto stripe = std::isnan(k) ? 0 : static_cast<std::int32_t>(std::clamp(k, -2147483648.0f, 2147483520.0f));
        c = stripe % 2 != 0 ? Rgb3{0.95f, 0.95f, 0.92f} : Rgb3{0.85f, 0.12f, 0.12f};
    }
    return c;
}

std::uint8_t to_byte(float c) {
    float t = std::min(std::max(c, 0.0f), 1.0f) * 255.0f;
    // Rounds to nearest. The constant just below one half keeps 0.49999997 from being pushed up to
    // 1 by the addition, while 127.5 still becomes 128.
    t = std::trunc(t + std::copysign(0.49999997f, t));
    return static_cast<std::uint8_t>(std::min(std::max(t, 0.0f), 255.0f));
}

// The parameter raised to x in magnitude when it is below, keyframes dropped.
void at_least(model::AnimNumber& p, double x) {
    // Only the value at time 0 is tested. With x = 2.5, a value of -3 stays and keeps its
    // keyframes, while -1 is replaced by a constant +2.5.
    const double v = animation::animated_value_at(p, 0.0);
    if (std::fabs(v) < x) p = x;
}

// Turns fractions of the sample picture into its pixel coordinates.
model::Vec2 at(double fx_, double fy) { return {fx_ * kW, fy * kH}; }

// Replaces the pins only when none has moved at time 0, an empty list included; a pose the user
// already made is kept.
void nudge_pins(fx::Puppet& puppet) {
    bool resting = true;
    for (const model::PuppetPin& pin : puppet.pins) {
        const model::Vec2 to = animation::animated_value_at(pin.to, 0.0);
        resting = resting && to.x == pin.from.x && to.y == pin.from.y;
    }
    if (!resting) return;
    // The first pin stays put and holds the picture while the other two pull, so it bends instead
    // of sliding.
    puppet.pins = {model::PuppetPin{at(0.15, 0.2), at(0.15, 0.2)}, model::PuppetPin{at(0.85, 0.8), at(0.95, 0.5)},
                   model::PuppetPin{at(0.15, 0.8), at(0.3, 0.95)}};
}

// Parameters that would show nothing at this size made visible.
void nudge(model::Effect& effect) {
    // Settings passed to at_least survive if already strong enough; those assigned directly are
    // overwritten whatever they held. Effects without a case of their own reach the last lambda
    // and stay as they are.
    std::visit(platform::Overloaded{
                   [](fx::Blur& e) { at_least(e.radius, 2.5); },
                   [](fx::BoxBlur& e) { at_least(e.radius, 2.5); },
                   [](fx::DropShadow& e) {
                       at_least(e.distance, 4);
                       e.softness = 2.0;
                       at_least(e.opacity, 0.8);
                   },
                   [](fx::Mosaic& e) { at_least(e.size, 6); },
                   [](fx::BlurArea& e) {
                       // The centre of the striped patch in sample_colour: 0.47 is midway between
                       // 0.38 and 0.56, and 0.64 between 0.5 and 0.78.
                       e.center = at(0.47, 0.64);
                       e.size = at(0.3, 0.45);
                       at_least(e.block, 5);
                   },
                   [](fx::Tone& e) {
                       e.highlights = -0.8;
                       e.shadows = 0.9;
                   },
                   [](fx::DizoreTile& e) {
                       at_least(e.width, 3);
                       at_least(e.height, 3);
                   },
                   [](fx::Outline& e) { at_least(e.width, 2); },
                   [](fx::Offset& e) { e.shift = at(0.2, 0.3); },
                   [](fx::Puppet& e) { nudge_pins(e); },
                   [](fx::CornerPin& e) {
                       // No two sides of this quad are parallel, so the perspective part of the
                       // map shows as well.
                       e.top_left = at(0.12, 0.15);
                       e.top_right = at(0.85, 0.02);
                       e.bottom_left = at(0.02, 0.92);
                       e.bottom_right = at(0.95, 0.8);
                   },
                   [](fx::Transform& e) {
                       e.scale = 0.7;
                       e.rotation = animation::Angle{14};
                   },
                   [](fx::SimpleChoker& e) { e.amount = 4.0; },
                   [](fx::Median& e) { at_least(e.radius, 2); },
                   [](fx::LinearWipe& e) { at_least(e.completion, 0.45); },
                   [](fx::RadialWipe& e) { at_least(e.completion, 0.45); },
                   [](fx::BlockDissolve& e) { at_least(e.completion, 0.45); },
                   [](auto&) {},
               },
               effect);
}

// How the extra copies look: Steps draws them opaque, Trail draws them fainter the further back
// they are.
enum class Ghosts { Steps, Trail, None };

}  // namespace

// Colours are rounded to 8-bit sRGB first and then looked up as linear light, so the samples take
// only values an 8-bit picture could hold.
Pixels sample_picture() {
    const std::array<float, 256>& linear = model::scene::srgb8_to_linear_table();
    FloatImage image = pictures::new_float_image(kSamplePictureWidth, kSamplePictureHeight, 4, 0.0f);
    for (std::size_t y = 0; y < kSamplePictureHeight; ++y) {
        for (std::size_t x = 0; x < kSamplePictureWidth; ++x) {
            const Rgb3 c = sample_colour(x, y);
            float* p = image.pixel(x, y);
            p[0] = linear[to_byte(c.r)];
            p[1] = linear[to_byte(c.g)];
            p[2] = linear[to_byte(c.b)];
            p[3] = 1;
        }
    }
    return model::scene::frame_digest(std::move(image)).value();
}

EvaluatedLayer preview_layer(std::uint64_t id, const Pixels& picture, double dx, double opacity) {
    EvaluatedLayer layer;
    layer.id = LayerId{id};
    layer.source.v = picture;
    // The anchor (41, 23) is the middle of an 82 by 46 picture, and it lands on (48, 27) shifted
    // by dx.
    layer.transform.anchor = model::Vec2{41, 23};
    layer.transform.position = model::Vec2{48 + dx, 27};
    layer.transform.opacity = opacity;
    // Infinite in and out points keep the layer present at whatever time the caller asks for.
    layer.in_point = -std::numeric_limits<double>::infinity();
    layer.out_point = std::numeric_limits<double>::infinity();
    return layer;
}

std::optional<FloatImage> render_effect_preview(std::vector<model::EffectNode> effects, std::vector<model::Mask> masks,
                                                double time, const EffectBuilder& build) {
    Ghosts ghosts = Ghosts::None;
    std::vector<model::EffectNode> prepared;
    bool tiles = false;
    // Splits the list: the two time effects only choose the ghost style, the later one winning,
    // and the rest are nudged, switched on even if disabled, and moved out of `effects` in order.
    for (model::EffectNode& node : effects) {
        if (std::holds_alternative<fx::Echo>(node.effect)) {
            ghosts = Ghosts::Trail;
        } else if (std::holds_alternative<fx::PosterizeTime>(node.effect)) {
            ghosts = Ghosts::Steps;
        } else {
            nudge(node.effect);
            node.enabled = true;
            tiles = tiles || std::holds_alternative<fx::DizoreTile>(node.effect);
            prepared.push_back(std::move(node));
        }
    }

    const Pixels picture = sample_picture();
    EvaluatedFrame frame;
    frame.width = kPreviewWidth;
    frame.height = kPreviewHeight;
    frame.frame_rate = 30;
    frame.duration = 10;
    frame.dizore_blur = model::DizoreBlur{180, -90, 16};
    // The copies go in before the main layer, at -16 and -8 against its +8, and carry neither
    // masks nor effects.
    if (ghosts != Ghosts::None) {
        const bool trail = ghosts == Ghosts::Trail;
        frame.layers.push_back(preview_layer(10, picture, -16, trail ? 0.25 : 1));
        frame.layers.push_back(preview_layer(11, picture, -8, trail ? 0.5 : 1));
    }
    EvaluatedLayer main = preview_layer(1, picture, ghosts != Ghosts::None ? 8 : 0, 1);
    main.masks = std::move(masks);
    main.effects = std::move(prepared);
    // Shrinks the layer to a third so that repeated tiles have room to appear around it.
    if (tiles) main.transform.scale = model::Vec2{1.0 / 3, 1.0 / 3};
    frame.layers.push_back(std::move(main));

    CpuRenderContext context = new_cpu_render_context();
    GraphBuild graph_build{build};
    const auto graph = build_render_graph(frame, 0, graph_build, time);
    // A graph that cannot be built gives no preview; callers must handle nullopt.
    if (!graph) return std::nullopt;
    return *walk_graph(context, *graph, 0);
}

}  // namespace compositor
