#include "compositor/effect_op_at.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "animation/animated_ops.hpp"
#include "compositor/effect_op.hpp"
#include "graph/graph_values.hpp"
#include "model/effect.hpp"
#include "model/effects/tables.hpp"
#include "model/limits.hpp"

namespace compositor {

namespace {

using animation::animated_value_at;
using ops::Reading;

constexpr double kMaxCoordinate = 1000000;
constexpr double kMaxExtent = 100000;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// A finite value clamped to the range; anything else is 0 clamped there.
float clamped(double v, ops::Range r) { return static_cast<float>(std::clamp(std::isfinite(v) ? v : 0.0, r.lo, r.hi)); }

float clamped(const model::AnimNumber& p, double t, ops::Range r) { return clamped(animated_value_at(p, t), r); }

float clamped(const model::AnimAngle& p, double t, ops::Range r) { return clamped(animated_value_at(p, t).degrees, r); }

// Degrees reduced into 0 (inclusive) to 360 (exclusive).
float turned(const model::AnimAngle& p, double t) {
    const double degrees = animated_value_at(p, t).degrees;
    if (!std::isfinite(degrees)) return 0;
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360;
    const auto f = static_cast<float>(r);
    return f < 360.0f ? f : 0.0f;
}

// The fractional part of the clamped value × t, in 0..1.
float fraction(const model::AnimNumber& p, double t, ops::Range r) {
    const double w = double(clamped(p, t, r)) * t;
    if (!std::isfinite(w)) return 0;
    double f = w - std::trunc(w);
    if (f < 0) f += 1;
    return static_cast<float>(f);
}

Point point(const model::AnimVec2& p, double t) {
    const model::Vec2 v = animated_value_at(p, t);
    return {clamped(v.x, {-kMaxCoordinate, kMaxCoordinate}), clamped(v.y, {-kMaxCoordinate, kMaxCoordinate})};
}

Point extent(const model::AnimVec2& p, double t) {
    const Point v = point(p, t);
    const auto most = static_cast<float>(kMaxExtent);
    return {std::clamp(v.x, 0.0f, most), std::clamp(v.y, 0.0f, most)};
}

Rgba linear(const model::AnimColor& p, double t) { return graph::linear_premultiplied(animated_value_at(p, t)); }

Rgb rgb(const Rgba& c) { return {c.r, c.g, c.b}; }

Rgb encoded(const model::AnimColor& p, double t) {
    const model::Color c = animated_value_at(p, t);
    return {clamped(c.r, {0, 1}), clamped(c.g, {0, 1}), clamped(c.b, {0, 1})};
}

ops::CurvePoints curve(const model::AnimCurve& p, double t) {
    const model::PointList list = animated_value_at(p, t);
    ops::CurvePoints points;
    points.reserve(list.points.size());
    for (const model::Vec2& v : list.points) points.push_back({static_cast<float>(v.x), static_cast<float>(v.y)});
    return points;
}

// What a copied field takes from its parameter, by the field's type.
void copy(bool& out, bool flag, double) { out = flag; }
void copy(std::uint32_t& out, std::uint32_t seed, double) { out = seed; }
void copy(ops::CurvePoints& out, const model::AnimCurve& p, double t) { out = curve(p, t); }
void copy(std::optional<ops::CurvePoints>& out, const std::optional<model::AnimCurve>& p, double t) {
    if (p) out = curve(*p, t);
}
void copy(std::shared_ptr<const color_core::Lut>& out, const model::LutData& lut, double) { out = lut.lut; }
void copy(std::array<std::uint8_t, 32>& out, const model::LutData& lut, double) { out = lut.id; }
void copy(std::vector<ops::PuppetPin>& out, const std::vector<model::PuppetPin>& pins, double t) {
    const std::size_t n = std::min(pins.size(), model::kMaxPuppetPins);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const model::Vec2 from = pins[i].from;
        out.push_back({{static_cast<float>(from.x), static_cast<float>(from.y)}, point(pins[i].to, t)});
    }
}

// The place of the effect's parameter `key` in its field list; kNone when it has none.
template <class Effect>
constexpr std::size_t param_index(std::string_view key) {
    std::size_t found = kNone, i = 0;
    std::apply([&](const auto&... f) { ((found = f.key == key ? i : found, ++i), ...); }, Effect::fields());
    return found;
}

// The effect's parameter at place J of its field list.
template <std::size_t J, class Effect>
const auto& param(const Effect& effect) {
    static_assert(J != kNone, "the effect has no parameter that the row reads");
    constexpr auto member = std::get<J>(Effect::fields()).member;
    return effect.*member;
}

// Whether the catalogue's slider of the effect's parameter `key`, if it has one, stays
// within `range`: a row must not clamp what the slider offers.
template <class Effect>
constexpr bool slider_within(std::string_view key, ops::Range range) {
    if constexpr (requires { Effect::row(); }) {
        for (const model::ParamSpec& slider : Effect::row().params) {
            if (slider.key == key) return range.lo <= slider.min && slider.max <= range.hi;
        }
    }
    return true;
}

// A value of row I of `Record`, of type T, from the parameter `p`.
template <class Record, std::size_t I, class T, class Param>
T take(const Param& p, double t) {
    constexpr auto& field = ops::kRow<Record, I>;
    constexpr Reading reading = field.reading;
    if constexpr (reading == Reading::Clamped) {
        return clamped(p, t, field.range);
    } else if constexpr (reading == Reading::Turned) {
        return turned(p, t);
    } else if constexpr (reading == Reading::Point) {
        return point(p, t);
    } else if constexpr (reading == Reading::Extent) {
        return extent(p, t);
    } else if constexpr (reading == Reading::Linear && std::is_same_v<T, Rgb>) {
        return rgb(linear(p, t));
    } else if constexpr (reading == Reading::Linear) {
        return linear(p, t);
    } else if constexpr (reading == Reading::Encoded) {
        return encoded(p, t);
    } else if constexpr (reading == Reading::Rounded) {
        return static_cast<std::uint32_t>(std::round(clamped(p, t, field.range)));
    } else if constexpr (reading == Reading::Fraction) {
        return fraction(p, t, field.range);
    } else if constexpr (reading == Reading::Plain) {
        return std::isfinite(p) ? clamped(p, field.range) : static_cast<float>(field.fallback);
    } else {
        T out{};
        copy(out, p, t);
        return out;
    }
}

template <class Op, class Effect>
Op read_op(const Effect& effect, double t);

template <class Choice>
constexpr std::size_t alternative_made_from(std::string_view id);

// Whether the operation, or a form of its choice, is made from effects of kind `id`.
template <class Op>
constexpr bool made_from(std::string_view id) {
    if constexpr (requires { Op::made_from; }) {
        return std::find(Op::made_from.begin(), Op::made_from.end(), id) != Op::made_from.end();
    } else {
        bool made = Op::name == id;
        ops::each_row<Op>([&](auto i) {
            constexpr auto& field = ops::kRow<Op, i>;
            if constexpr (field.reading == Reading::Choice) {
                made = made || alternative_made_from<typename std::decay_t<decltype(field)>::Value>(id) != kNone;
            }
        });
        return made;
    }
}

// The index of the variant's alternative made from effects of kind `id`; kNone for none.
template <class Choice>
constexpr std::size_t alternative_made_from(std::string_view id) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        std::size_t found = kNone;
        ((found = found == kNone && made_from<std::variant_alternative_t<I, Choice>>(id) ? I : found), ...);
        return found;
    }
    (std::make_index_sequence<std::variant_size_v<Choice>>{});
}

// The variant's alternative made from the effect's kind, read from the effect.
template <class Choice, class Effect>
auto read_alternative(const Effect& effect, double t) {
    constexpr std::size_t k = alternative_made_from<Choice>(Effect::id);
    static_assert(k != kNone, "nothing is made from this effect kind");
    return read_op<std::variant_alternative_t<k, Choice>>(effect, t);
}

// Item K of a list row, when the effect has the parameter that the row names for it.
template <class Record, std::size_t I, std::size_t K, class List, class Effect>
void gather_item(List& out, std::size_t& n, const Effect& effect, double t) {
    constexpr std::size_t j = param_index<Effect>(ops::kRow<Record, I>.param(K));
    if constexpr (j != kNone) {
        using Item = typename List::value_type;
        if constexpr (requires { out.push_back(Item{}); }) {
            out.push_back(take<Record, I, Item>(param<j>(effect), t));
        } else {
            out[n++] = take<Record, I, Item>(param<j>(effect), t);
        }
    }
}

// A list row: the parameters it names that the effect has, in the row's order. A list of
// fixed length needs all of them.
template <class Record, std::size_t I, class List, class Effect, std::size_t... K>
void gather(List& out, const Effect& effect, double t, std::index_sequence<K...>) {
    if constexpr (requires { std::tuple_size<List>::value; }) {
        constexpr std::size_t found = ((param_index<Effect>(ops::kRow<Record, I>.param(K)) != kNone) + ...);
        static_assert(found == std::tuple_size_v<List>, "the effect lacks a parameter that the row names");
    }
    std::size_t n = 0;
    (gather_item<Record, I, K>(out, n, effect, t), ...);
}

template <class Record, class Effect, std::size_t I>
void read_field(Record& record, const Effect& effect, double t) {
    constexpr auto& field = ops::kRow<Record, I>;
    using T = typename std::decay_t<decltype(field)>::Value;
    T& out = record.*field.member;
    if constexpr (field.reading == Reading::Time) {
        out = t;
    } else if constexpr (field.reading == Reading::Choice) {
        out = read_alternative<T>(effect, t);
    } else if constexpr (!field.when.empty()) {
        if (param<param_index<Effect>(field.when)>(effect)) {
            out = take<Record, I, typename T::value_type>(param<param_index<Effect>(field.param(0))>(effect), t);
        }
    } else if constexpr (!field.params[1].empty()) {
        gather<Record, I>(out, effect, t, std::make_index_sequence<ops::kMostParams>{});
    } else {
        static_assert(field.range.lo == field.range.hi || slider_within<Effect>(field.param(0), field.range),
                      "the row clamps values that the catalogue's slider offers");
        out = take<Record, I, T>(param<param_index<Effect>(field.param(0))>(effect), t);
    }
}

template <class Op, class Effect>
Op read_op(const Effect& effect, double t) {
    Op op;
    ops::each_row<Op>([&](auto i) { read_field<Op, Effect, i>(op, effect, t); });
    return op;
}

}  // namespace

EffectOp effect_op_at(const model::Effect& effect, double t) {
    return std::visit([&](const auto& e) -> EffectOp { return read_alternative<EffectOpKinds>(e, t); }, effect);
}

}  // namespace compositor
