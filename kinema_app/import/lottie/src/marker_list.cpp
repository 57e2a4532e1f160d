/*
 * Turns the root's "markers" array into model markers, reading at most kMaxLottieMarkers entries
 * and converting frame counts to seconds by dividing by fps.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "json_access.hpp"
#include "lottie/conversions.hpp"
#include "lottie/markers.hpp"
#include "lottie/read_context.hpp"

namespace lottie {

std::vector<model::Marker> read_lottie_markers(const Value& root, double fps) {
    std::vector<model::Marker> markers;
    const Value* list = find(root, "markers");
    if (!list || !list->is_array()) return markers;
    for (const Value& entry : list->items().first(std::min(list->size(), kMaxLottieMarkers))) {
        const std::optional<double> tm = json_finite_number(entry, "tm");
        // The negated comparison also skips a NaN quotient, as 0 / 0 gives. At 24 fps a "tm" of 48
        // becomes 2 seconds.
        if (!tm || !(std::fabs(*tm / fps) <= kMaxLottieSeconds)) continue;
        const double duration = json_finite_number(entry, "dr").value_or(0) / fps;
        markers.push_back(model::Marker{*tm / fps, std::isfinite(duration) ? duration : 0,
                                        name_at(entry, "cm", kMaxMarkerLabelChars)});
    }
    return markers;
}

}  // namespace lottie
