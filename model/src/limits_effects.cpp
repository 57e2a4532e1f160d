/*
 * Checks one effect's settings and reports failures in the render form of the document error. The
 * effect is a variant, and the kind it holds decides the route. A puppet has its pins checked;
 * other kinds have their animated parameters visited through the field list, after a test of the
 * frame rate for a timecode.
 */
#include <optional>
#include <type_traits>

#include "limits_detail.hpp"
#include "model/effects/tables.hpp"
#include "model/limits.hpp"

namespace model::limits {

namespace {

// Largest distance from zero allowed for a pin's rest x or y; the bound itself passes, NaN does
// not.
constexpr double kMaxPinRest = 16384;

// Checks the animated parameters of a kind in declaration order; plain settings
// (switches, seeds, plain floats, pins, look-up data) pass by.
struct ParamChecks {
    Status status;

    template <class T>
    void operator()(const auto&, const animation::Animated<T>& value) {
        // Skipped after a failure, so the error returned is that of the first bad parameter.
        if (status) status = check_effect_value(value);
    }
    template <class T>
    void operator()(const auto&, const std::optional<animation::Animated<T>>& value) {
        if (status && value) status = check_effect_value(*value);
    }
    void operator()(const auto&, const auto&) {}
};

template <class Kind>
Status check_params(const Kind& kind) {
    ParamChecks checks{ok()};
    each_field(kind, checks);
    return checks.status;
}

Status check_puppet(const effects::Puppet& puppet) {
    if (auto s = within_limit(puppet.pins.size(), kPuppetPins); !s) return s;
    for (const PuppetPin& pin : puppet.pins) {
        // Rest positions of the pins are tested in a loop of their own, so a bad one in the last
        // pin is reported ahead of a bad animated value in the first.
        if (!within(pin.from.x, kMaxPinRest) || !within(pin.from.y, kMaxPinRest)) return render_invalid("puppet pin");
    }
    for (const PuppetPin& pin : puppet.pins) {
        if (auto s = check_effect_value(pin.to); !s) return s;
    }
    return ok();
}

}  // namespace

Status check_effect(const Effect& effect) {
    return std::visit(
        [](const auto& kind) -> Status {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, effects::Puppet>) {
                return check_puppet(kind);
            } else {
                if constexpr (std::is_same_v<Kind, effects::Timecode>) {
                    if (!finite(kind.fps)) return render_invalid("timecode frame rate");
                }
                return check_params(kind);
            }
        },
        effect);
}

}  // namespace model::limits
