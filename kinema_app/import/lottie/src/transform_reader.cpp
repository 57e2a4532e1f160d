/*
 * Builds a model::Transform3 from a Lottie "ks" object. read_lottie_transform finds each key, a
 * property reader converts the value, and prop joins it with the expression from the same
 * envelope. The context is shared by these steps: it gives the timing, is consulted for each
 * expression kept and collects the skew warning.
 */
#include "lottie/transform_reader.hpp"

#include <optional>
#include <string>
#include <utility>

#include "expression_text.hpp"
#include "json_access.hpp"
#include "lottie/property.hpp"
#include "lottie/property_readers.hpp"

namespace lottie {
namespace {

using animation::Expression;
using model::Vec3;

constexpr std::string_view kSkewWarning = "skew is not imported";

// The value with the envelope's expression, while the project's total allows one more.
template <class T>
animation::Prop<T> prop(LottieReadContext& context, animation::Animated<T> value, const Value* envelope) {
    return {std::move(value), keep_expression(context, expression_of(envelope))};
}

animation::Prop<Vec3> position_of(LottieReadContext& context, const Value* p, KeyTiming timing) {
    if (p && p->is_object() && is_true(find(*p, "s"))) {
        // Split: "x", "y" and "z" are the parts, not an expression.
        animation::Parts parts;
        // Pushes three parts in x, y, z order even when an axis is missing, so a part's place
        // tells its axis.
        for (std::string_view axis : {"x", "y", "z"}) parts.push_back(lottie_number_prop(find(*p, axis), timing, 1, 0));
        return {model::AnimVec3(std::move(parts)), std::nullopt};
    }
    return prop(context, lottie_vec3_prop(p, timing, 1, Vec3{0, 0, 0}, true), p);
}

// The skew amount when it is a plain number (or the first of an array; an empty one is 0).
std::optional<double> skew_amount(const Value* sk) {
    const Value* k = find(sk, "k");
    // An empty array is answered here, before first_number looks for an element. The 0 keeps the
    // caller from warning.
    if (k && k->is_array() && k->empty()) return 0;
    return first_number(k);
}

}  // namespace

model::Transform3 read_lottie_transform(LottieReadContext& context, const Value* ks, bool three_d) {
    const KeyTiming timing = context.timing();
    auto key = [ks](std::string_view name) { return find(ks, name); };

    model::Transform3 t;
    t.position = position_of(context, key("p"), timing);
    const Value* anchor = key("a");
    t.anchor = prop(context, lottie_vec3_prop(anchor, timing, 1, Vec3{0, 0, 0}, false), anchor);
    const Value* scale = key("s");
    // Scale is given in percent, so 100 becomes 1; opacity below uses the same factor.
    t.scale = prop(context, lottie_vec3_prop(scale, timing, 0.01, Vec3{1, 1, 1}, false), scale);
    const Value* rz = key("rz");
    // "rz" wins when both keys exist. The expression is then taken from the chosen envelope too,
    // never from the other one.
    const Value* rotation = rz ? rz : key("r");
    t.rotation = prop(context, lottie_angle_prop(rotation, timing), rotation);
    // For a 2D layer these keys are not read at all, so their expressions do not count towards the
    // project's total.
    if (three_d) {
        const Value* rx = key("rx");
        t.rotation_x = prop(context, lottie_angle_prop(rx, timing), rx);
        const Value* ry = key("ry");
        t.rotation_y = prop(context, lottie_angle_prop(ry, timing), ry);
        const Value* orientation = key("or");
        t.orientation = prop(context, lottie_vec3_prop(orientation, timing, 1, Vec3{0, 0, 0}, false), orientation);
    }
    const Value* opacity = key("o");
    t.opacity = prop(context, lottie_number_prop(opacity, timing, 0.01, 1), opacity);

    const std::optional<double> skew = skew_amount(key("sk"));
    // Warns only for a skew that would be visible; an absent or zero one is dropped silently.
    if (skew && *skew != 0) add_import_warning(context, kSkewWarning);
    return t;
}

}  // namespace lottie
