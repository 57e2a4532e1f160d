/*
 * Turns a layer placed in 3D into something a 2D compositor can draw. project_layer builds one
 * homography per time sample and tries to replace each with an affine matrix. If every sample
 * fits, the caller gets the matrices and keeps its layer; otherwise warped_layer draws the content
 * upright into a flat frame and wraps that in a source which warps it per sample. Lighting and
 * depth of field are added as ordinary effects beforehand, computed from the first sample alone,
 * so both paths carry them.
 */
#include "render/projection.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "animation/kind_functions.hpp"
#include "platform/saturate.hpp"
#include "render/bake.hpp"
#include "render/timing.hpp"
#include "render/transform_sampling.hpp"

namespace render {

namespace {

using platform::geometry::Affine;

constexpr double kAffineTolerance = 0.05;
constexpr double kMaxFlatPixels = 16777216;

struct Point2 {
    double x = 0, y = 0;
};

struct Mapped {
    Point2 p;
    double w = 0;
};

// Applies the row-major matrix to (x, y, 1) and divides by w. A w of zero is not caught here;
// callers must test the returned w before using the point.
Mapped map(const Mat3& h, double x, double y) {
    const double w = h[6] * x + h[7] * y + h[8];
    return {{(h[0] * x + h[1] * y + h[2]) / w, (h[3] * x + h[4] * y + h[5]) / w}, w};
}

double distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Fits an affine map to three corners and accepts it if the fourth corner and the centre land
// within the tolerance. With W and H 100 and an otherwise identity matrix whose h[6] is 0.001, the
// fourth corner is at (90.9, 90.9) but the fit says (90.9, 100), so it is refused. W and H must
// not be zero.
std::optional<Affine> affine_within_tolerance(const Mat3& h, double W, double H) {
    const Mapped c00 = map(h, 0, 0), c10 = map(h, W, 0), c01 = map(h, 0, H), c11 = map(h, W, H),
                 mid = map(h, W / 2, H / 2);
    for (const Mapped& m : {c00, c10, c01, c11, mid}) {
        // w is the depth before the camera, so a point behind or nearer than one unit rules the
        // fit out. The negated test also refuses NaN.
        if (!(m.w >= 1)) return std::nullopt;
    }
    const Point2 x{(c10.p.x - c00.p.x) / W, (c10.p.y - c00.p.y) / W};
    const Point2 y{(c01.p.x - c00.p.x) / H, (c01.p.y - c00.p.y) / H};
    const Point2 far{c00.p.x + W * x.x + H * y.x, c00.p.y + W * x.y + H * y.y};
    const Point2 centre{c00.p.x + W / 2 * x.x + H / 2 * y.x, c00.p.y + W / 2 * x.y + H / 2 * y.y};
    if (!(distance(far, c11.p) <= kAffineTolerance) || !(distance(centre, mid.p) <= kAffineTolerance)) {
        return std::nullopt;
    }
    return Affine{x.x, x.y, y.x, y.y, c00.p.x, c00.p.y};
}

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Returns the ambient sum and adds the other lights to diffuse, which the caller must start at
// zero. Points are row vectors, so the first two rows of the content matrix are the layer's axes
// and their cross product is its normal.
Vec3 light_sum(const ProjectionInput& in, Vec3 q, Vec3& diffuse) {
    const Mat4& c0 = in.content[0];
    const Vec3 ax{c0.at(0, 0), c0.at(0, 1), c0.at(0, 2)}, ay{c0.at(1, 0), c0.at(1, 1), c0.at(1, 2)};
    Vec3 n{ax.y * ay.z - ax.z * ay.y, ax.z * ay.x - ax.x * ay.z, ax.x * ay.y - ax.y * ay.x};
    const double len = std::sqrt(dot(n, n));
    n = (len == 0 || !std::isfinite(len)) ? Vec3{} : Vec3{n.x / len, n.y / len, n.z / len};
    const Vec3 cam = in.views[0].position;
    // The normal is turned towards the camera, so either side of the layer is lit as its front.
    if (dot(n, {cam.x - q.x, cam.y - q.y, cam.z - q.z}) < 0) n = {-n.x, -n.y, -n.z};

    Vec3 ambient;
    for (const SceneLight& light : in.lights) {
        double f = 0;
        switch (light.kind) {
            case model::LightKind::Ambient:
                ambient = {ambient.x + light.colour.x, ambient.y + light.colour.y, ambient.z + light.colour.z};
                continue;
            case model::LightKind::Parallel: f = std::max(0.0, -dot(n, light.direction)); break;
            case model::LightKind::Point:
            case model::LightKind::Spot: {
                const Vec3 l_raw{light.position.x - q.x, light.position.y - q.y, light.position.z - q.z};
                const double d = std::sqrt(dot(l_raw, l_raw));
                // A light exactly at q has no direction: the inverse is infinite, l becomes zero
                // and the light adds nothing.
                const double inv = 1 / d;
                const Vec3 l =
                    std::isnormal(inv) && inv > 0 ? Vec3{l_raw.x * inv, l_raw.y * inv, l_raw.z * inv} : Vec3{};
                f = std::max(0.0, dot(n, l));
                // Linear falloff: at distance 100 with reach 400 the factor is 0.75, and from 400
                // on it is 0.
                if (light.reach) f *= std::clamp(1 - d / *light.reach, 0.0, 1.0);
                if (light.kind == model::LightKind::Spot) {
                    const double c = -dot(l, light.direction);
                    // Without a soft rim the edge is hard, which also avoids a division by zero.
                    // Otherwise cosines 0.8 outer and 0.9 inner with c at 0.825 give t 0.25 and a
                    // factor of about 0.16.
                    if (light.cos_outer >= light.cos_inner) {
                        f *= c >= light.cos_outer ? 1.0 : 0.0;
                    } else {
                        const double t =
                            std::clamp((c - light.cos_outer) / (light.cos_inner - light.cos_outer), 0.0, 1.0);
                        f *= t * t * (3 - 2 * t);
                    }
                }
                break;
            }
        }
        diffuse = {diffuse.x + light.colour.x * f, diffuse.y + light.colour.y * f, diffuse.z + light.colour.z * f};
    }
    return ambient;
}

// Expresses a gain g as a curve within 0 to 1. Light 0.25 gives g about 0.53, a line ending at (1,
// 0.53); light 4 gives g about 1.88, a line reaching 1 at input 0.53 and flat after it.
model::AnimCurve channel_curve(double light) {
    double g = std::pow(std::max(light, 0.0), 0.45454545454545453);
    if (!std::isfinite(g)) g = 0;
    if (g <= 1) return animation::PointList{{{0, 0}, {1, g}}};
    return animation::PointList{{{0, 0}, {1 / g, 1}, {1, 1}}};
}

// The whole layer gets the light found at the single point q. Light within 0.001 of 1 in each
// channel would change nothing visible, so no effect is added.
void add_lighting(const ProjectionInput& in, Vec3 q, std::vector<model::EffectNode>& effects) {
    if (in.lights.empty() || !in.material.accepts_lights) return;
    Vec3 diffuse;
    const Vec3 ambient = light_sum(in, q, diffuse);
    const auto coefficient = [](double v) { return std::clamp(std::isfinite(v) ? v : 1.0, 0.0, 10.0); };
    const double ka = coefficient(in.material.ambient), kd = coefficient(in.material.diffuse);
    const Vec3 light{ka * ambient.x + kd * diffuse.x, ka * ambient.y + kd * diffuse.y, ka * ambient.z + kd * diffuse.z};
    const double off = std::max({std::abs(light.x - 1), std::abs(light.y - 1), std::abs(light.z - 1)});
    if (off < 0.001) return;
    model::effects::Curves curves;
    curves.master = model::effects::Curves::identity();
    curves.red = channel_curve(light.x);
    curves.green = channel_curve(light.y);
    curves.blue = channel_curve(light.z);
    effects.push_back(model::EffectNode{true, std::move(curves)});
}

// Depth 1500, focus 1000 and blur 20 give a radius of 5 at g 1, but 2.5 at g 2, because the
// projection enlarges the blurred layer by g afterwards.
void add_depth_of_field(const CameraView& view, double zq, double g, std::vector<model::EffectNode>& effects) {
    if (!view.depth_of_field) return;
    const double r = std::abs(zq - view.focus_distance) * view.blur / view.focus_distance * 0.5 / std::max(g, 1e-6);
    // Also drops a NaN radius.
    if (!(r > 0.25)) return;
    model::effects::Blur blur;
    blur.radius = std::min(r, 1000.0);
    effects.push_back(model::EffectNode{true, std::move(blur)});
}

EvaluatedLayer warped_layer(const ProjectionInput& in, EvaluatedLayer layer, const std::vector<Mat3>& homographies) {
    const double w = in.width, h = in.height;
    double s = std::clamp(projected_scale(homographies[0], w, h), 0.25, 4.0);
    const double longest = std::isnan(h) ? w : std::max(w, h);
    // The margin p leaves room around the content for effects that spread beyond it.
    const double p = layer.effects.empty() ? 2.0 : std::clamp(0.1 * longest, 8.0, 200.0);
    const auto sides = [&] { return std::pair{std::ceil(s * (w + 2 * p)), std::ceil(s * (h + 2 * p))}; };
    auto [fx, fy] = sides();
    // A 5000 by 5000 layer without effects at s 1 needs 5004 squared pixels, over the limit; one
    // step to 0.7 gives 3503 squared, which fits. The bound on s ends the loop for huge sizes.
    while (s > 0.001 && fx * fy > kMaxFlatPixels) {
        s *= 0.7;
        std::tie(fx, fy) = sides();
    }
    fx = std::max(fx, 1.0);
    fy = std::max(fy, 1.0);

    const double l0 = in.local_times[0];
    auto flat = std::make_shared<EvaluatedFrame>();
    flat->width = platform::saturate_u32(fx);
    flat->height = platform::saturate_u32(fy);
    flat->frame_rate = std::max(frames_per_second(in.comp->rate), 1.0);
    flat->duration = std::max(in.comp->duration, 1.0);
    flat->background.reset();
    flat->dizore_blur = model::DizoreBlur{180, -90, 16};

    EvaluatedLayer upright;
    upright.id = layer.id;
    upright.source = layer.source;
    // Content point x lands at s * (x + p) in the flat picture; the warps below undo exactly this.
    upright.transform.position = animation::Vec2{s * p, s * p};
    upright.transform.scale = animation::Vec2{s, s};
    upright.in_point = -std::numeric_limits<double>::infinity();
    upright.out_point = std::numeric_limits<double>::infinity();
    upright.start = layer.start;
    // Frozen at the first sample's local time, so the flat picture does not depend on the time it
    // is asked for through the remap.
    if (layer.time.remap) upright.time.remap = animation::animated_value_at_number(*layer.time.remap, l0);
    upright.masks = std::move(layer.masks);
    upright.effects = std::move(layer.effects);
    upright.content_origin = layer.content_origin;
    flat->layers.push_back(std::move(upright));

    std::vector<Mat3> warps;
    warps.reserve(homographies.size());
    for (const Mat3& hm : homographies) {
        const double is = 1 / s;
        // The homography after flat-to-content, x / s - p: with s 2 and p 8, flat 16 goes back to
        // content 0.
        warps.push_back(Mat3{hm[0] * is, hm[1] * is, -p * (hm[0] + hm[1]) + hm[2], hm[3] * is, hm[4] * is,
                             -p * (hm[3] + hm[4]) + hm[5], hm[6] * is, hm[7] * is, -p * (hm[6] + hm[7]) + hm[8]});
    }
    std::vector<double> indices(homographies.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = double(i);

    layer.source.v = std::shared_ptr<const compositor::FrameSource>(
        std::make_shared<Warped>(std::move(flat), in.t0, compositor::FrameSize{in.comp->width, in.comp->height},
                                 std::move(warps), in.render_flat));
    layer.time = compositor::TimeMap{};
    // Gives the local time of sample i the value i, the index of its warp.
    layer.time.remap = bake_number_samples(in.local_times, indices);
    // The homographies already hold the placement, and masks and effects are in the flat frame;
    // keeping them here would apply them twice.
    layer.transform.anchor = animation::Vec2{0, 0};
    layer.transform.position = animation::Vec2{0, 0};
    layer.transform.scale = animation::Vec2{1, 1};
    layer.transform.rotation = animation::Angle{0};
    layer.masks.clear();
    layer.effects.clear();
    layer.content_origin = {0, 0};
    layer.parent.reset();
    return layer;
}

}  // namespace

// The plane has z 0, so row 2 of p is not needed. At depth 1000 with zoom 1000 and centre x 960,
// an unrotated plane's x 100 maps to 1060.
Mat3 plane_homography(const Mat4& c, const CameraView& view) {
    const Mat4 p = c * view.view;
    const double z = view.zoom, cx = view.centre_x, cy = view.centre_y;
    return Mat3{z * p.at(0, 0) + cx * p.at(0, 2),
                z * p.at(1, 0) + cx * p.at(1, 2),
                z * p.at(3, 0) + cx * p.at(3, 2),
                z * p.at(0, 1) + cy * p.at(0, 2),
                z * p.at(1, 1) + cy * p.at(1, 2),
                z * p.at(3, 1) + cy * p.at(3, 2),
                p.at(0, 2),
                p.at(1, 2),
                p.at(3, 2)};
}

// Needs at least one sample and a view for each. With affines returned, layer stays the caller's,
// with effects added; with a layer returned, it has been moved from.
std::variant<std::vector<Affine>, EvaluatedLayer> project_layer(const ProjectionInput& in, EvaluatedLayer& layer) {
    const std::size_t n = in.content.size();
    std::vector<Mat3> homographies(n);
    for (std::size_t i = 0; i < n; ++i) homographies[i] = plane_homography(in.content[i], in.views[i]);

    const double W = std::isnan(in.width) ? 1.0 : std::max(in.width, 1.0);
    const double H = std::isnan(in.height) ? 1.0 : std::max(in.height, 1.0);
    std::vector<Affine> affines;
    affines.reserve(n);
    for (const Mat3& h : homographies) {
        const auto a = affine_within_tolerance(h, W, H);
        if (!a) {
            // One sample that does not fit sends them all through the warp.
            affines.clear();
            break;
        }
        affines.push_back(*a);
    }

    const Vec3 q = transform_point(in.content[0], {in.width / 2, in.height / 2, 0});
    const double zq = transform_point(in.views[0].view, q).z;
    const double g = projected_scale(homographies[0], in.width, in.height);
    // Must precede warped_layer, which moves the effects into the flat frame and sizes its margin
    // by whether there are any.
    add_lighting(in, q, layer.effects);
    add_depth_of_field(in.views[0], zq, g, layer.effects);

    if (affines.size() == n) return affines;
    return warped_layer(in, std::move(layer), homographies);
}

}  // namespace render
