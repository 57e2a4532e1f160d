/*
 * Computes how much of each pixel in a rectangle a layer's masks let through, as floats in row
 * order. Raster mask values are weakened by the density and multiplied by the vector mask's
 * coverage. That coverage comes from sweeping edges, sorted by top, down through 16 sub-scanlines
 * per pixel row and adding the spans found inside. The last two functions run this work through
 * guard_allocation.
 */
#include "raster-core/mask_coverage.hpp"

#include <algorithm>
#include <cmath>

#include "allocation_guard.hpp"
#include "unguarded.hpp"

namespace raster_core {

namespace {

constexpr int kSubScanlines = 16;

struct Crossing {
    double x;
    int direction;
};

void sort_crossings(std::vector<Crossing>& xs) {
    // NaN (from coordinates too large to subtract) sorts first, so the order is strict.
    const auto less = [](const Crossing& a, const Crossing& b) {
        return (std::isnan(a.x) ? -INFINITY : a.x) < (std::isnan(b.x) ? -INFINITY : b.x);
    };
    // Short lists take an insertion sort. Crossings at equal x may end in either order, because
    // the span between them is empty.
    if (xs.size() < 21) {
        for (std::size_t i = 1; i < xs.size(); ++i) {
            for (std::size_t j = i; j > 0 && less(xs[j], xs[j - 1]); --j) std::swap(xs[j], xs[j - 1]);
        }
    } else {
        std::sort(xs.begin(), xs.end(), less);
    }
}

// Adds one sub-scanline's share of the span [xs, xe) to the row.
void add_span(float* row, std::size_t width, double xs, double xe) {
    const double w = double(width);
    xs = std::clamp(xs, 0.0, w);
    xe = std::clamp(xe, 0.0, w);
    // Negated so that a NaN end, which clamp passes through, is dropped along with empty spans.
    if (!(xs < xe)) return;
    // 1/16 is exact in float, so sixteen full spans add up to exactly 1.
    constexpr float kShare = 1.0f / kSubScanlines;
    const auto first = static_cast<std::size_t>(xs), last = static_cast<std::size_t>(xe);
    if (first == last) {
        row[std::min(first, width - 1)] += static_cast<float>(xe - xs) * kShare;
        return;
    }
    // A span from 1.25 to 3.5 adds 0.75 of a share to pixel 1, a whole one to pixel 2 and 0.5 to
    // pixel 3.
    row[first] += static_cast<float>(double(first) + 1 - xs) * kShare;
    for (std::size_t p = first + 1; p < last; ++p) row[p] += kShare;
    // A span that reaches the right border has last == width, where there is no pixel.
    if (last < width) row[last] += static_cast<float>(xe - double(last)) * kShare;
}

}  // namespace

std::vector<float> unguarded::vector_mask_coverage(const raster_core::LayerVectorMask& mask, const PixelRect& rect) {
    const std::size_t width = rect.width(), height = rect.height();
    std::vector<float> coverage(checked_pixels(width, height), 0.0f);
    // Held for the whole sweep, since the active list points into its edges and the outline may
    // replace its kept copy meanwhile.
    const std::shared_ptr<const MaskEdges> outline = mask.outline.edges(mask.path);
    const std::vector<MaskEdge>& edges = outline->edges;
    const bool even_odd = mask.fill_rule == model::vector::FillRule::EvenOdd;
    std::vector<const MaskEdge*> active;
    std::vector<Crossing> crossings;
    // Only moves forward: y grows with each sub-scanline and the edges are ordered by y_top.
    std::size_t next = 0;
    for (std::size_t r = 0; r < height && width > 0; ++r) {
        float* row = &coverage[r * width];
        for (int k = 0; k < kSubScanlines; ++k) {
            const double y = double(rect.y0) + double(r) + (k + 0.5) / kSubScanlines;
            while (next < edges.size() && edges[next].y_top <= y) active.push_back(&edges[next++]);
            // An edge counts for y_top <= y < y_bottom, so a vertex where one edge ends and the
            // next begins is crossed once. Edges that end above the rectangle also leave here.
            std::erase_if(active, [&](const MaskEdge* e) { return e->y_bottom <= y; });
            crossings.clear();
            for (const MaskEdge* e : active) {
                const double t = (y - e->y_top) / (e->y_bottom - e->y_top);
                crossings.push_back({e->x_top + (e->x_bottom - e->x_top) * t - double(rect.x0), e->direction});
            }
            sort_crossings(crossings);
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                // Even-odd counts crossings, the other rule adds directions. Crossings at 0, 2, 4,
                // 6 with directions 1, 1, -1, -1 fill 0 to 6 by winding, but only 0 to 2 and 4 to
                // 6 by even-odd.
                winding += even_odd ? 1 : crossings[i].direction;
                const bool inside = even_odd ? winding % 2 != 0 : winding != 0;
                if (inside) add_span(row, width, crossings[i].x, crossings[i + 1].x);
            }
        }
    }
    if (mask.inverted) {
        for (float& v : coverage) v = 1 - v;
    }
    return coverage;
}

// An empty optional means that no mask is enabled.
std::optional<std::vector<float>> unguarded::layer_mask_coverage(const raster_core::PsdLayer& layer,
                                                                 const PixelRect& rect) {
    std::optional<std::vector<float>> coverage;
    if (layer.mask && layer.mask->enabled) {
        const pictures::FloatImage values = unguarded::read_region(layer.mask->picture, rect);
        const float density = layer.mask->density;
        std::vector<float> raster(values.pixels());
        for (std::size_t p = 0; p < raster.size(); ++p) {
            const float v = values.samples[p * values.channels];
            // Density pulls values towards 1: a sample of 0 at density 0.75 becomes 0.25.
            raster[p] = density < 1 ? 1 - (1 - v) * density : v;
        }
        coverage = std::move(raster);
    }
    if (layer.vector_mask && layer.vector_mask->enabled) {
        std::vector<float> vector = unguarded::vector_mask_coverage(*layer.vector_mask, rect);
        if (coverage) {
            // Relies on both vectors holding one value per pixel of rect in the same order.
            for (std::size_t p = 0; p < vector.size(); ++p) (*coverage)[p] *= vector[p];
        } else {
            coverage = std::move(vector);
        }
    }
    return coverage;
}

tl::expected<std::optional<std::vector<float>>, RasterError> layer_mask_coverage(const raster_core::PsdLayer& layer,
                                                                                 const PixelRect& rect) {
    return guard_allocation([&] { return unguarded::layer_mask_coverage(layer, rect); });
}

tl::expected<std::vector<float>, RasterError> vector_mask_coverage(const raster_core::LayerVectorMask& mask,
                                                                   const PixelRect& rect) {
    return guard_allocation([&] { return unguarded::vector_mask_coverage(mask, rect); });
}

}  // namespace raster_core
