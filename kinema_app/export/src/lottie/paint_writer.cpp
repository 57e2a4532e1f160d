/*
 * Turns a solid or gradient paint into the Lottie fields of a fill or stroke. lottie_paint fills
 * exactly one side of its result, colour or gradient, so a caller can look at which one is set to
 * pick the item type, and then hand the paint to merge_paint_into_item, which moves its fields
 * into that item. What Lottie output cannot carry is reported through the shared notes.
 */
#include "export/lottie/paint_writer.hpp"

#include <algorithm>
#include <utility>

#include "animation/animated_ops.hpp"
#include "platform/overloaded.hpp"

namespace exports {
namespace {

using platform::json::Value;

Value gradient_keys(const model::Gradient& gradient, LottieNotes& notes, double frame_rate) {
    // Four numbers go in for each stop, the offset and then red, green and blue: a pure red stop
    // at 0.5 adds 0.5, 1, 0, 0.
    Value stops = Value::array(gradient.stops.size() * 4);
    for (const model::Stop& stop : gradient.stops) {
        const animation::Color c = animation::animated_value_at(stop.color, 0.0);
        for (double part : {stop.offset, c.r, c.g, c.b}) (void)stops.push_back(json_number(part));
    }
    const bool keyed = std::any_of(gradient.stops.begin(), gradient.stops.end(),
                                   [](const model::Stop& s) { return animation::animated_has_keys(s.color); });
    // The colours above are sampled at time 0, so keys on a stop are lost; one note covers the
    // gradient however many stops have them.
    if (keyed) notes.emplace_back(kNoteGradientColors);

    Value packed = Value::object(2);
    packed["a"] = 0;
    packed["k"] = std::move(stops);
    Value g = Value::object(2);
    // This counts stops, not numbers: three stops give 3 here beside twelve numbers in the list.
    g["p"] = gradient.stops.size();
    g["k"] = std::move(packed);

    Value keys = Value::object(4);
    keys["t"] = gradient.kind == model::GradientKind::Radial ? 2 : 1;
    keys["s"] = lottie_vec2_prop(gradient.start, notes, frame_rate, 1);
    keys["e"] = lottie_vec2_prop(gradient.end, notes, frame_rate, 1);
    keys["g"] = std::move(g);
    return keys;
}

}  // namespace

LottiePaint lottie_paint(const model::Paint& paint, LottieNotes& notes, double frame_rate) {
    return std::visit(platform::Overloaded{
                          [&](const model::SolidPaint& solid) {
                              return LottiePaint{lottie_color_prop(solid.color, notes, frame_rate), std::nullopt};
                          },
                          [&](const model::Gradient& gradient) {
                              return LottiePaint{std::nullopt, gradient_keys(gradient, notes, frame_rate)};
                          },
                      },
                      paint);
}

void merge_paint_into_item(Value& item, LottiePaint paint) {
    if (paint.gradient) {
        // The gradient's keys t, s, e and g land beside the item's own, so an item must not use
        // those names itself.
        for (platform::json::Member& member : platform::json::members(*paint.gradient))
            (void)item.push_member(member.first.view(), std::move(member.second));  // an object takes every member
    } else if (paint.color) {
        item["c"] = std::move(*paint.color);
    }
}

}  // namespace exports
