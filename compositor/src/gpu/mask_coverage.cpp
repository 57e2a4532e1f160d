/*
 * Builds a single one-channel coverage texture from a list of masks. encode_mask_coverage folds
 * the masks in order into an accumulated texture, taking each shape from one_coverage, which fills
 * the path on the CPU, blurs it on the GPU for the feather and caches it in context.masks. Mode,
 * inversion and opacity are applied only while folding, so masks that differ just in those share a
 * cached shape.
 */
#include <cstring>
#include <string>

#include "compositor/gpu/gpu_blur.hpp"
#include "compositor/gpu/gpu_walk.hpp"
#include "compositor/mask_paths.hpp"
#include "platform/blake3.hpp"
#include "platform/number_text.hpp"
#include "platform/overloaded.hpp"

namespace compositor {

namespace {

void append_point(std::string& out, const platform::geometry::Point& p) {
    out += ' ';
    out += platform::json_number_text(p.x).view();
    out += ',';
    out += platform::json_number_text(p.y).view();
}

// The path as SVG path data, elements separated by one space.
std::string svg_path_data(const BezierPath& path) {
    // A move, a line and a close give text such as "M 0.5,1.5 L 2.5,1.5 Z".
    std::string out;
    for (const platform::geometry::PathElement& e : path.elements) {
        if (!out.empty()) out += ' ';
        out += std::visit(platform::Overloaded{[](const platform::geometry::MoveTo&) { return 'M'; },
                                               [](const platform::geometry::LineTo&) { return 'L'; },
                                               [](const platform::geometry::QuadTo&) { return 'Q'; },
                                               [](const platform::geometry::CurveTo&) { return 'C'; },
                                               [](const platform::geometry::ClosePath&) { return 'Z'; }},
                          e);
        platform::geometry::for_each_point(e, [&](const platform::geometry::Point& p) { append_point(out, p); });
    }
    return out;
}

// Hashes the raw bytes, so values that compare equal but differ in bits, such as 0.0 and -0.0,
// give different keys.
template <class T>
void feed(platform::Blake3Hasher& hasher, T value) {
    std::uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    hasher.update(bytes);
}

// Must take in whatever changes the pixels one_coverage makes; an input left out would let one
// mask be served another's shape.
cache::RenderKey coverage_key(std::uint64_t w, std::uint64_t h, const BezierPath& path, const Affine& a,
                              double expansion_px, double feather_px) {
    platform::Blake3Hasher hasher;
    feed(hasher, w);
    feed(hasher, h);
    hasher.update(svg_path_data(path));
    for (const double v : {a.a, a.b, a.c, a.d, a.e, a.f}) feed(hasher, v);
    feed(hasher, expansion_px);
    // Rounded to float as the blur receives it, so feathers that blur alike share a key.
    feed(hasher, double(float(feather_px)));
    return hasher.finalize();
}

GpuPicture one_coverage(GpuRenderContext& context, const MaskOp& mask, std::uint64_t w, std::uint64_t h, double s,
                        const Affine& to_pixels) {
    const BezierPath path = transform_path_checked(path_from_vertices(mask.vertices, mask.closed), to_pixels);
    // Half the feather becomes the blur's size: feather 10 at scale 2 gives 10 pixels, while
    // expansion 10 gives the full 20.
    const double feather_px = double(mask.feather) * s * 0.5;
    const double expansion_px = double(mask.expansion) * s;
    const cache::RenderKey key = coverage_key(w, h, path, to_pixels, expansion_px, feather_px);
    if (std::optional<GpuPicture> hit = context.masks.get(key)) return *hit;
    GpuCompositor& gpu = *context.gpu;
    GpuPicture coverage = gpu.upload_picture(fill_path_coverage(w, h, path, to_pixels, expansion_px));
    if (feather_px > 0) coverage = gaussian_blur_gpu(gpu, coverage, float(feather_px));
    const std::uint64_t cost = texture_cost(coverage);
    // A larger coverage is still returned, but is made again at the next use.
    if (cost <= kLargestCachedMask) context.masks.put(key, coverage, cost);
    return coverage;
}

}  // namespace

// A picture without a texture costs nothing.
std::uint64_t texture_cost(const GpuPicture& picture) { return picture.texture ? picture.texture->bytes() : 0; }

GpuPicture encode_mask_coverage(GpuRenderContext& context, std::span<const MaskOp> masks, std::uint64_t width,
                                std::uint64_t height, double scale, const Affine& to_pixels) {
    GpuCompositor& gpu = *context.gpu;
    const MaskMode first = masks.empty() ? MaskMode::Add : masks.front().mode;
    // Add and Difference build up from zero, while other first modes start from full coverage so
    // they have something to cut. An empty list counts as Add and gives zero everywhere, so the
    // callers test for masks first.
    const float z = first == MaskMode::Add || first == MaskMode::Difference ? 0.0f : 1.0f;
    GpuPicture acc = gpu.new_filled_target(width, height, {z, z, z, z});
    acc.channels = 1;
    for (const MaskOp& mask : masks) {
        const GpuPicture coverage = one_coverage(context, mask, width, height, scale, to_pixels);
        if (coverage.width != width || coverage.height != height) continue;
        const Vec4 params[] = {{float(mask.mode), mask.inverted ? 1.0f : 0.0f, mask.opacity, 0}};
        acc = gpu.run_pass("fs_mask", width, height, {acc, coverage}, params);
    }
    return acc;
}

}  // namespace compositor
