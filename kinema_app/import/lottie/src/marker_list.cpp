#include <algorithm>
#include <optional>
#include <string>

#include "json_access.hpp"
#include "lottie/conversions.hpp"
#include "lottie/markers.hpp"
#include "platform/utf8.hpp"

namespace lottie {

std::vector<model::Marker> read_lottie_markers(const Value& root, double fps) {
    std::vector<model::Marker> markers;
    const Value* list = find(root, "markers");
    if (!list || !list->is_array()) return markers;
    for (const Value& entry : list->items().first(std::min(list->size(), kMaxLottieMarkers))) {
        const std::optional<double> tm = json_finite_number(entry, "tm");
        if (!tm) continue;
        const Value* cm = find(entry, "cm");
        const std::string_view label = cm && cm->is_string() ? cm->str() : std::string_view();
        markers.push_back(model::Marker{*tm / fps, json_finite_number(entry, "dr").value_or(0) / fps,
                                        std::string(platform::utf8_prefix(label, kMaxMarkerLabelChars))});
    }
    return markers;
}

}  // namespace lottie
