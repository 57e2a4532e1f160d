#include "lottie/paint_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <variant>

#include "animation/track.hpp"
#include "json_access.hpp"
#include "lottie/property.hpp"
#include "lottie/property_readers.hpp"

namespace lottie {
namespace {

using animation::Color;
using animation::Interp;
using animation::Key;

// An opacity pair this close to a stop's offset gives that stop its alpha.
constexpr double kSameOffset = 0.000001;

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

Color color_of(const GradientStop& stop) { return Color{stop.r, stop.g, stop.b, stop.a}; }

// "p" when it was written as a non-negative integer, capped; 0 for anything else.
std::size_t stop_count(const Value* p) {
    if (!p) return 0;
    if (p->is_number_unsigned())
        return static_cast<std::size_t>(std::min<std::uint64_t>(p->get<std::uint64_t>(), kMaxGradientStops));
    if (p->type() == Value::Type::Signed && p->get<std::int64_t>() >= 0)
        return static_cast<std::size_t>(std::min<std::int64_t>(p->get<std::int64_t>(), kMaxGradientStops));
    return 0;
}

// One colour track per stop of the first key, over the keys that have that stop; linear
// keys with the default eases, holds kept. A stop whose keys the track checks refuse
// keeps the first key's colour.
std::vector<model::Stop> keyed_stops(const std::vector<LottieKey>& raw, std::size_t count, KeyTiming timing) {
    std::vector<std::vector<GradientStop>> splits;
    splits.reserve(raw.size());
    for (const LottieKey& key : raw) splits.push_back(split_gradient_stops(key.values, count));
    const std::vector<GradientStop>& first = splits.front();
    std::vector<model::Stop> stops;
    stops.reserve(first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        std::vector<Key<Color>> keys;
        for (std::size_t n = 0; n < raw.size(); ++n) {
            if (splits[n].size() <= i) continue;
            Key<Color> key;
            key.time = timing.seconds(raw[n].time);
            key.value = color_of(splits[n][i]);
            key.interp_out = raw[n].hold ? Interp::Hold : Interp::Linear;
            keys.push_back(std::move(key));
        }
        auto track = animation::track_from_keys(std::move(keys));
        model::AnimColor color = track ? model::AnimColor(std::move(*track)) : model::AnimColor(color_of(first[i]));
        stops.push_back(model::Stop{first[i].offset, std::move(color)});
    }
    return stops;
}

}  // namespace

std::vector<GradientStop> split_gradient_stops(std::span<const double> numbers, std::size_t count) {
    const std::size_t n = numbers.size();
    std::vector<GradientStop> stops;
    for (std::size_t i = 0; i < count && 4 * i + 3 < n; ++i) {
        const double raw_offset = numbers[4 * i];
        double alpha = 1;
        for (std::size_t at = 4 * count; at + 1 < n; at += 2) {
            if (std::fabs(numbers[at] - raw_offset) < kSameOffset) {
                alpha = numbers[at + 1];
                break;
            }
        }
        stops.push_back(GradientStop{unit(raw_offset), unit(numbers[4 * i + 1]), unit(numbers[4 * i + 2]),
                                     unit(numbers[4 * i + 3]), unit(alpha)});
    }
    return stops;
}

model::Gradient read_lottie_gradient(const Value& item, KeyTiming timing) {
    model::Gradient gradient;
    const Value* g = find(item, "g");
    const std::size_t count = g && g->is_object() ? stop_count(find(*g, "p")) : 0;
    const LottieProperty property = read_lottie_property(find(g, "k"));
    if (const auto* still = std::get_if<LottieStatic>(&property)) {
        for (const GradientStop& stop : split_gradient_stops(still->numbers, count))
            gradient.stops.push_back(model::Stop{stop.offset, model::AnimColor(color_of(stop))});
    } else if (const auto* keyed = std::get_if<LottieKeys>(&property)) {
        gradient.stops = keyed_stops(keyed->keys, count, timing);
    }
    gradient.kind = is_integer(find(item, "t"), 2) ? model::GradientKind::Radial : model::GradientKind::Linear;
    gradient.start = lottie_vec2_prop(find(item, "s"), timing, 1, model::Vec2{0, 0});
    gradient.end = lottie_vec2_prop(find(item, "e"), timing, 1, model::Vec2{100, 0});
    return gradient;
}

model::Paint read_lottie_paint(const Value& item, bool gradient, KeyTiming timing) {
    if (gradient) return read_lottie_gradient(item, timing);
    return model::SolidPaint{lottie_color_prop(find(item, "c"), timing)};
}

model::LineJoin lottie_line_join(const Value* lj) {
    if (is_integer(lj, 2)) return model::LineJoin::Round;
    if (is_integer(lj, 3)) return model::LineJoin::Bevel;
    return model::LineJoin::Miter;
}

double lottie_miter_limit(const Value* ml) { return ml ? finite_number(*ml).value_or(4) : 4; }

model::ShapeItem read_lottie_stroke(const Value& item, model::Paint paint, KeyTiming timing) {
    model::StrokeItem stroke;
    stroke.paint = std::move(paint);
    if (const Value* d = find(item, "d"); d && d->is_array()) {
        const auto entries = d->items().first(std::min(d->size(), kMaxDashEntries));
        for (const Value& entry : entries) {
            model::AnimNumber length = lottie_number_prop(find(entry, "v"), timing, 1, 0);
            const Value* name = find(entry, "n");
            if (name && name->is_string() && name->str() == "o") stroke.dash_offset = std::move(length);
            else stroke.dashes.push_back(std::move(length));
        }
    }
    stroke.opacity = lottie_number_prop(find(item, "o"), timing, 0.01, 1);
    stroke.width = lottie_number_prop(find(item, "w"), timing, 1, 1);
    const Value* lc = find(item, "lc");
    stroke.cap = is_integer(lc, 2)   ? model::LineCap::Round
                 : is_integer(lc, 3) ? model::LineCap::Square
                                     : model::LineCap::Butt;
    stroke.join = lottie_line_join(find(item, "lj"));
    stroke.miter_limit = lottie_miter_limit(find(item, "ml"));
    return model::ShapeItem{std::move(stroke)};
}

}  // namespace lottie
