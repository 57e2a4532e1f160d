/*
 * Draws one sample into a frame of the requested size. encode_sample_with fetches the content,
 * applies the masks and then the effects in the content's own pixels, and only then lets place map
 * the result to the frame with the sample's matrix and opacity. The effects step may pad the
 * picture and move the origin in the EffectContext, so the final matrix has to be worked out after
 * it. Content that is missing or can't be placed gives a transparent frame, so callers still get a
 * picture to composite.
 */
#include <algorithm>
#include <cmath>

#include "compositor/gpu/effect_passes.hpp"
#include "compositor/layer_effects.hpp"
#include "compositor/warp_affine.hpp"
#include "gpu/gpu_content.hpp"
#include "halve_image.hpp"

namespace compositor {

namespace {

GpuPicture transparent(GpuCompositor& gpu, std::uint64_t width, std::uint64_t height) {
    return gpu.new_filled_target(width, height, {0, 0, 0, 0});
}

// The picture's pixels p reach the frame at M·p + t, at the opacity.
GpuPicture place(GpuCompositor& gpu, GpuPicture picture, Affine m, float opacity, std::uint32_t width,
                 std::uint32_t height) {
    double det = m.a * m.d - m.b * m.c;
    // The pass samples through the inverse matrix, so a determinant that is zero, tiny or
    // non-finite can't be drawn. Writing the test as !(opacity > 0) also catches NaN.
    if (picture.width == 0 || picture.height == 0 || width == 0 || height == 0 || !(opacity > 0) ||
        !std::isfinite(det) || std::fabs(det) < 1e-12) {
        return transparent(gpu, width, height);
    }
    // Strong minification halves the picture first, as the CPU warp does.
    for (std::uint32_t n = warp_halvings(det, picture.width, picture.height); n > 0; --n) {
        picture = gpu.run_pass("fs_half", halved_side(picture.width), halved_side(picture.height), {picture});
        // A pixel of the halved picture covers twice the distance, so the linear part doubles
        // while the shift e, f stays. The determinant must follow, as the inverse below divides by
        // it.
        m.a *= 2, m.b *= 2, m.c *= 2, m.d *= 2;
        det = m.a * m.d - m.b * m.c;
    }
    // A frame point q reads the picture at N·q + (ox, oy), where N is the inverse of the linear
    // part. With a = d = 2 and e = 10, n00 is 0.5 and ox is -5, so frame x = 30 reads picture x =
    // 10.
    const double n00 = m.d / det, n10 = -m.b / det, n01 = -m.c / det, n11 = m.a / det;
    const double ox = -(n00 * m.e + n01 * m.f), oy = -(n10 * m.e + n11 * m.f);
    const auto whole = [](double v) { return v - std::trunc(v) == 0; };
    // With no scaling or rotation and a shift by whole pixels, frame pixels line up with picture
    // pixels and need no blending of neighbours. The test uses the matrix as the halvings left it.
    const bool nearest = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && whole(m.e) && whole(m.f);
    const PixelBounds b = warp_bounds(m, double(picture.width), double(picture.height), width, height);
    const Vec4 rows[] = {{float(n00), float(n10), float(n01), float(n11)},
                         {float(ox), float(oy), opacity, nearest ? 1.0f : 0.0f},
                         {float(b.x0), float(b.y0), float(b.x1), float(b.y1)}};
    GpuPicture placed = gpu.run_pass("fs_transform", width, height, {picture}, rows);
    placed.channels = 4;
    return placed;
}

}  // namespace

GpuPicture run_effects_gpu(GpuCompositor& gpu, GpuPicture picture, std::span<const EffectOp> effects,
                           EffectContext& where, bool padded) {
    if (effects.empty() || picture.width == 0 || picture.height == 0) return picture;
    if (padded) {
        // Room for the effects' margins, within the CPU path's limit and the device's sides.
        std::uint64_t pad = std::min(effects_margin(effects, where), padding_limit(picture.width, picture.height));
        const std::uint64_t most = gpu.max_texture_side();
        const std::uint64_t side = std::max(picture.width, picture.height);
        // The padding goes on both sides, so only half the room left may be used: a side of 8000
        // under a limit of 8192 allows 96. Comparing first keeps the unsigned subtraction from
        // wrapping.
        pad = std::min(pad, side < most ? (most - side) / 2 : 0);
        if (pad > 0) {
            const Vec4 params[] = {{float(pad), 0, 0, 0}};
            // The picture grows by the padding on each side, and the origin below moves back by
            // the same amount in layer units: 20 pixels at scale 2 move it by 10.
            picture = gpu.run_pass("fs_offset", picture.width + 2 * pad, picture.height + 2 * pad, {picture}, params);
            where.origin.x -= double(pad) / where.scale;
            where.origin.y -= double(pad) / where.scale;
        }
    }
    // Both branches advance i themselves. For GPU, CPU, CPU, GPU the middle two share one download
    // and one upload.
    for (std::size_t i = 0; i < effects.size();) {
        if (has_gpu_kernel(effects[i])) {
            picture = apply_effect_gpu(gpu, picture, effects[i++], where);
            continue;
        }
        // A run of operations without GPU passes goes through their CPU kernels at once.
        std::size_t end = i + 1;
        while (end < effects.size() && !has_gpu_kernel(effects[end])) ++end;
        SharedImage image(gpu.download_frame(picture));
        run_effects(image, effects.subspan(i, end - i), where);
        picture = gpu.upload_picture(*image);
        i = end;
    }
    return picture;
}

GpuPicture encode_sample_with(GpuRenderContext& context, const GraphSample& sample, std::span<const EffectOp> effects,
                              float opacity, std::uint32_t width, std::uint32_t height, std::uint32_t depth) {
    GpuCompositor& gpu = *context.gpu;
    // Cropping is allowed only without effects, since an effect such as a blur can bring content
    // from outside the frame into view.
    std::optional<PlacedGpuPicture> content = encode_content(context, sample, width, height, effects.empty(), depth);
    if (!content) return transparent(gpu, width, height);
    GpuPicture picture = content->picture;
    const double s = content->scale;

    if (!sample.masks.empty()) {
        // Takes a layer point to a texture pixel: with origin 10 and scale 2, layer x = 15 falls
        // on pixel 10.
        const Affine to_pixels{s, 0, 0, s, -content->origin_x * s, -content->origin_y * s};
        const GpuPicture cov = encode_mask_coverage(context, sample.masks, picture.width, picture.height, s, to_pixels);
        if (cov.width == picture.width && cov.height == picture.height) {
            picture = gpu.run_pass("fs_apply_mask", picture.width, picture.height, {picture, cov});
        }
    }

    // Effects read their points in layer units; the source's (0, 0) is the layer point content_origin.
    const double lx = content->origin_x + sample.content_origin.x, ly = content->origin_y + sample.content_origin.y;
    EffectContext where{{lx, ly, double(picture.width) / s, double(picture.height) / s}, {lx, ly}, s};
    picture = run_effects_gpu(gpu, picture, effects, where, true);

    const Affine& m = sample.matrix;
    // Read back after the effects because padding may have moved the origin. The content_origin
    // added for the effects is taken off again, as the sample's matrix doesn't expect it.
    const double ps = where.scale, ox = where.origin.x - sample.content_origin.x;
    const double oy = where.origin.y - sample.content_origin.y;
    // Goes from texture pixel to layer point to frame. With ps = 2, ox = -10 and a matrix that
    // only shifts by 100, pixel 0 lands at 90 and pixel 20 at 100.
    const Affine to_frame{m.a / ps, m.b / ps, m.c / ps, m.d / ps, m.a * ox + m.c * oy + m.e, m.b * ox + m.d * oy + m.f};
    return place(gpu, std::move(picture), to_frame, opacity, width, height);
}

GpuPicture encode_graph_sample(GpuRenderContext& context, const GraphSample& sample, std::uint32_t width,
                               std::uint32_t height, std::uint32_t depth) {
    return encode_sample_with(context, sample, sample.effects, sample.opacity, width, height, depth);
}

}  // namespace compositor
