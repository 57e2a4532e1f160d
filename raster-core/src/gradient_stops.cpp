/*
 * Turns model stops into canvas stops, expressing an off-centre midpoint as an extra stop of the
 * averaged colour.
 */
#include "gradient_stops.hpp"

#include <algorithm>
#include <cmath>

#include "saturating.hpp"

namespace raster_core {

using model::vector::Color;

namespace {

Color mix(const Color& a, const Color& b) {
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
}

}  // namespace

std::vector<CanvasStop> gradient_stops(const std::vector<model::vector::GradientStop>& stops, float opacity) {
    std::vector<model::vector::GradientStop> sorted = stops;
    for (auto& s : sorted) s.offset = limit(s.offset, 0, 1);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    std::vector<CanvasStop> out;
    out.reserve(sorted.size() * 2);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        out.push_back({sorted[i].offset, sorted[i].color});
        if (i + 1 < sorted.size() && std::abs(sorted[i].midpoint - 0.5f) > 0.001f) {
            const float o = sorted[i].offset, next = sorted[i + 1].offset;
            // Offsets 0.2 and 0.6 with midpoint 0.25 put the extra stop at 0.3. The clamp keeps it
            // off both neighbours when their offsets differ.
            out.push_back({o + (next - o) * std::clamp(sorted[i].midpoint, 0.05f, 0.95f),
                           mix(sorted[i].color, sorted[i + 1].color)});
        }
    }
    if (out.empty()) out.push_back({0, Color{0, 0, 0, 1}});
    // Comes last so that the opacity also reaches the extra stops and the black fallback, whose
    // alpha becomes 0.5 at opacity 0.5.
    for (CanvasStop& s : out) s.color.a = limit(s.color.a * opacity, 0, 1);
    return out;
}

}  // namespace raster_core
