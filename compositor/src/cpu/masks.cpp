/*
 * Builds one mask from several: each outline is drawn as coverage, expanded, feathered, and then
 * folded into a running result by its own mode. rasterize_masks makes the coverage and
 * combine_masks does the folding, which also works for coverage made elsewhere. The order of the
 * list matters, since Subtract and Intersect act on what the earlier entries left.
 */
#include "compositor/masks.hpp"

#include <algorithm>

#include "picture_size.hpp"
#include "raster-core/blur.hpp"

namespace compositor {

namespace {

// Here e is the new entry and f the result so far; inputs from 0 to 1 keep the result there. With
// both at 0.5, Add gives 0.75, Subtract and Intersect 0.25, Difference 0.5.
float combine(MaskMode mode, float e, float f) {
    switch (mode) {
        case MaskMode::None: return f;
        case MaskMode::Add: return (e + f) - e * f;
        case MaskMode::Subtract: return f * (1 - e);
        case MaskMode::Intersect: return f * e;
        case MaskMode::Difference: return (e + f) - (f + f) * e;
    }
    return f;
}

}  // namespace

SharedImage rasterize_masks(std::span<const RenderMask> masks, std::uint64_t width, std::uint64_t height,
                            const Affine& to_pixels, double scale) {
    if (!pictures::fits_sample_limit(width, height, 1)) return empty_picture(1);
    std::vector<MaskCoverage> entries;
    entries.reserve(masks.size());
    for (const RenderMask& mask : masks) {
        const BezierPath path = transform_path_checked(path_from_vertices(mask.vertices, mask.closed), to_pixels);
        FloatImage coverage =
            fill_path_coverage(width, height, path, to_pixels, static_cast<double>(mask.expansion) * scale);
        // Sigma is half the feather in pixels: a feather of 10 at scale 0.5 gives 2.5. The blur
        // follows the expansion, so it softens the already moved edge.
        const auto sigma = static_cast<float>(static_cast<double>(mask.feather) * scale * 0.5);
        if (sigma > 0) raster_core::gaussian_blur(raster_core::view(coverage), sigma);
        entries.push_back({SharedImage(std::move(coverage)), mask.opacity, mask.mode, mask.inverted});
    }
    return combine_masks(width, height, std::move(entries));
}

SharedImage combine_masks(std::uint64_t width, std::uint64_t height, std::vector<MaskCoverage> entries) {
    if (!pictures::fits_sample_limit(width, height, 1)) return empty_picture(1);
    if (entries.empty()) return SharedImage(pictures::new_float_image(width, height, 1, 0.0f));
    const MaskMode first = entries.front().mode;
    // A leading Subtract or Intersect needs a full mask to work on: from 0 both would stay 0,
    // while from 1 a Subtract cuts a hole. Add and Difference build up from nothing.
    const float start = first == MaskMode::Add || first == MaskMode::Difference ? 0.0f : 1.0f;
    FloatImage result = pictures::new_float_image(width, height, 1, start);
    for (const MaskCoverage& entry : entries) {
        const std::vector<float>& e = entry.coverage->samples;
        // Coverage with another sample count, such as one capped for an oversized side, is passed
        // over and leaves the result unchanged.
        if (e.size() != result.samples.size()) continue;
        for (std::size_t i = 0; i < e.size(); ++i) {
            // Inversion comes before opacity: 0.25 inverted at opacity 0.5 gives 0.375.
            const float v = (entry.inverted ? 1 - e[i] : e[i]) * entry.opacity;
            result.samples[i] = combine(entry.mode, v, result.samples[i]);
        }
    }
    return SharedImage(std::move(result));
}

}  // namespace compositor
