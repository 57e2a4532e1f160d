#include "lottie/paint_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <variant>

#include "animation/track.hpp"
#include "json_access.hpp"
#include "lottie/property.hpp"
#include "lottie/property_readers.hpp"
#include "platform/json_read.hpp"

namespace lottie {
namespace {

using animation::Color;
using animation::Interp;
using animation::Key;

// An opacity pair this close to a stop's offset gives that stop its alpha.
constexpr double kSameOffset = 0.000001;

Color color_of(const GradientStop& stop) { return Color{stop.r, stop.g, stop.b, stop.a}; }

// "p" when it was written as a non-negative integer; 0 for anything else.
std::uint64_t written_count(const Value* p) {
    return p ? platform::json::non_negative_integer(*p).value_or(0) : 0;
}

// A stop still waiting for its opacity pair.
struct Pending {
    double offset;  // as written
    std::size_t stop;
};

// Gives each stop the alpha of the first pair within `kSameOffset` of its written offset,
// in one pass over the pairs that ends once every stop has one. `pending` is sorted by
// offset, so the stops a pair matches lie next to each other.
void match_opacity_pairs(std::span<const double> pairs, std::vector<Pending> pending,
                         std::vector<GradientStop>& stops) {
    for (std::size_t at = 0; at + 1 < pairs.size() && !pending.empty(); at += 2) {
        const double offset = pairs[at];
        const auto near = [offset](const Pending& p) { return std::fabs(p.offset - offset) < kSameOffset; };
        const auto from = std::partition_point(pending.begin(), pending.end(), [&](const Pending& p) {
            return p.offset < offset && !near(p);
        });
        const auto to = std::partition_point(from, pending.end(), [&](const Pending& p) {
            return p.offset <= offset || near(p);
        });
        for (auto p = from; p != to; ++p) stops[p->stop].a = unit_component(pairs[at + 1]);
        pending.erase(from, to);
    }
}

// One colour track per stop of the first key, over the keys that have that stop; linear
// keys with the default eases, holds kept. A stop whose keys the track checks refuse
// keeps the first key's colour, and so do all stops when there would be more colour keys
// than `kMaxGradientColorKeys`.
std::vector<model::Stop> keyed_stops(const std::vector<LottieKey>& raw, std::uint64_t count, KeyTiming timing) {
    const std::vector<GradientStop> first = split_gradient_stops(raw.front().values, count);
    std::vector<model::Stop> stops;
    stops.reserve(first.size());
    if (first.size() * raw.size() > kMaxGradientColorKeys) {
        for (const GradientStop& stop : first) stops.push_back(model::Stop{stop.offset, color_of(stop)});
        return stops;
    }
    std::vector<std::vector<Key<Color>>> keys(first.size());
    for (const LottieKey& key : raw) {
        const std::vector<GradientStop> split =
            &key == &raw.front() ? first : split_gradient_stops(key.values, count);
        for (std::size_t i = 0; i < split.size() && i < first.size(); ++i) {
            Key<Color> colour;
            colour.time = timing.seconds(key.time);
            colour.value = color_of(split[i]);
            colour.interp_out = key.hold ? Interp::Hold : Interp::Linear;
            keys[i].push_back(std::move(colour));
        }
    }
    for (std::size_t i = 0; i < first.size(); ++i) {
        auto track = animation::track_from_keys(std::move(keys[i]));
        model::AnimColor color = track ? model::AnimColor(std::move(*track)) : model::AnimColor(color_of(first[i]));
        stops.push_back(model::Stop{first[i].offset, std::move(color)});
    }
    return stops;
}

}  // namespace

std::vector<GradientStop> split_gradient_stops(std::span<const double> numbers, std::uint64_t count) {
    const std::size_t n = numbers.size();
    const std::size_t groups = std::min<std::uint64_t>({count, kMaxGradientStops, n / 4});
    std::vector<GradientStop> stops;
    stops.reserve(groups);
    std::vector<Pending> pending;
    pending.reserve(groups);
    for (std::size_t i = 0; i < groups; ++i) {
        const double raw_offset = numbers[4 * i];
        stops.push_back(GradientStop{unit_component(raw_offset), unit_component(numbers[4 * i + 1]),
                                     unit_component(numbers[4 * i + 2]), unit_component(numbers[4 * i + 3]), 1});
        pending.push_back(Pending{raw_offset, i});
    }
    // The pairs follow every group written, also those past the ones read.
    if (count <= n / 4) {
        std::sort(pending.begin(), pending.end(),
                         [](const Pending& a, const Pending& b) { return a.offset < b.offset; });
        match_opacity_pairs(numbers.subspan(4 * count), std::move(pending), stops);
    }
    return stops;
}

model::Gradient read_lottie_gradient(const Value& item, KeyTiming timing) {
    model::Gradient gradient;
    const Value* g = find(item, "g");
    const std::uint64_t count = g && g->is_object() ? written_count(find(*g, "p")) : 0;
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
