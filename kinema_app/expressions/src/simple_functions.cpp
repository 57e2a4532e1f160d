// The built-in functions of simple expressions, computed as the helper's prelude
// computes them: arithmetic on lists pairs the parts up (a missing part counting as 0, a
// number standing for every part), Math follows the script language's rules for NaN and
// signed zeros, and an absent argument is what the prelude makes of `undefined`.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "evalbox/expression_settings.hpp"
#include "simple_eval.hpp"

namespace expressions {
namespace {

using F = SimpleFunction::Kind;
using Args = std::span<const SimpleValue>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

tl::unexpected<SimpleError> fail(SimpleError e) { return tl::unexpected(e); }

double finite_or_zero(double x) { return std::isfinite(x) ? x : 0; }

// The first N arguments as numbers, each given one `absent` where there are fewer
// arguments; an argument that is not a Number is "a number was expected".
template <std::size_t N>
tl::expected<std::array<double, N>, SimpleError> numerics(Args args, std::array<double, N> absent) {
    // Overwrites the defaults in place, as the array is the function's own copy. Arguments past N
    // are neither read nor checked.
    for (std::size_t i = 0; i < N && i < args.size(); ++i) {
        if (!args[i].is_number()) return fail(SimpleError::NumberExpected);
        absent[i] = args[i].as_number();
    }
    return absent;
}

// Argument i as a number, `absent` where there are fewer arguments.
tl::expected<double, SimpleError> numeric(Args args, std::size_t i, double absent) {
    if (i >= args.size()) return absent;
    if (!args[i].is_number()) return fail(SimpleError::NumberExpected);
    return args[i].as_number();
}

// The script language's Math.max and Math.min of two numbers that are not NaN: +0 is
// larger than -0.
double js_max(double x, double y) {
    // The two zeros compare equal, so only the sign bit tells them apart: -0 and +0 give +0, and
    // -0 comes out only when both are -0.
    if (x == 0 && y == 0) return std::signbit(x) && std::signbit(y) ? -0.0 : 0.0;
    return x > y ? x : y;
}
double js_min(double x, double y) {
    if (x == 0 && y == 0) return std::signbit(x) || std::signbit(y) ? -0.0 : 0.0;
    return x < y ? x : y;
}
// Either is NaN: NaN.
double js_max_nan(double x, double y) { return std::isnan(x) || std::isnan(y) ? kNaN : js_max(x, y); }
// The test has to come before js_min, whose comparison is false for NaN and returns y: NaN and 5
// would give 5.
double js_min_nan(double x, double y) { return std::isnan(x) || std::isnan(y) ? kNaN : js_min(x, y); }

// Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would
// give -3.
double js_round(double x) {
    if (!std::isfinite(x) || x == 0) return x;
    // Handled apart for two reasons: -0.3 has to give -0, and for the largest double below 0.5 the
    // sum x + 0.5 rounds to 1, so the floor would be 1 instead of 0.
    if (x >= -0.5 && x < 0.5) return x < 0 ? -0.0 : 0.0;
    return std::floor(x + 0.5);
}

double js_pow(double x, double y) {
    // std::pow answers 1 for a base of 1 with a NaN exponent and for a base of 1 or -1 with an
    // infinite one; the script language answers NaN.
    if (std::isnan(y) || (std::fabs(x) == 1 && std::isinf(y))) return kNaN;
    return std::pow(x, y);
}

// The same operators as combine_values, on bare doubles, so that zip can run it for each part
// after checking the types once.
double apply(SimpleOp op, double x, double y) {
    switch (op) {
        case SimpleOp::Add: return x + y;
        case SimpleOp::Sub: return x - y;
        case SimpleOp::Mul: return x * y;
        case SimpleOp::Div: return x / y;
        case SimpleOp::Rem: break;
    }
    return std::fmod(x, y);
}

// Two numbers give a number; otherwise a list as long as the longer side, a number
// standing for every part and a missing part counting as 0.
SimpleResult zip(SimpleOp op, const SimpleValue& a, const SimpleValue& b) {
    if (a.is_text() || b.is_text()) return fail(SimpleError::CannotCombine);
    if (a.is_number() && b.is_number()) return SimpleValue::number(apply(op, a.as_number(), b.as_number()));
    const auto pa = a.parts(), pb = b.parts();
    SimpleValue out = SimpleValue::vector(std::max(pa.size(), pb.size()));
    auto parts = out.parts_mut();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A number repeats its single part, while a short list runs out: [1, 2, 3] plus 10 is [11,
        // 12, 13], but plus [10] it is [11, 2, 3]. A number with an empty list still gives one
        // part, so 5 plus [] is [5].
        const double x = a.is_number() ? pa[0] : (i < pa.size() ? pa[i] : 0);
        const double y = b.is_number() ? pb[0] : (i < pb.size() ? pb[i] : 0);
        parts[i] = apply(op, x, y);
    }
    return out;
}

SimpleResult arithmetic(SimpleOp op, Args args) {
    // Arguments after the second are ignored.
    if (args.size() < 2) return fail(SimpleError::TwoValues);
    return zip(op, args[0], args[1]);
}

SimpleResult wiggle(Args args, const SimpleContext& c) {
    // With only 2 and 30 given, the five numbers are 2, 30, 1, 0.5 and the current time. A text or
    // list among the first five arguments fails the call.
    auto n = numerics<5>(args, {kNaN, kNaN, 1, 0.5, c.time});
    if (!n) return fail(n.error());
    const auto [f, a, o, m, t] = *n;
    const double time = finite_or_zero(t);
    return seen_value(evalbox::sample_prop_wiggled(c.prop, evalbox::wiggle_setting(f, a, o, m, c.seed), time));
}

// The type is checked before the count, so when both are bad the error is about the type. Without
// arguments it runs as "cycle" with a count of 0.
SimpleResult loop(bool out, Args args, const SimpleContext& c) {
    std::string_view type = "cycle";
    if (!args.empty()) {
        if (!args[0].is_text()) return fail(SimpleError::LoopTypeText);
        type = args[0].as_text();
    }
    const auto mode = evalbox::loop_mode_of(type);
    if (!mode) return fail(SimpleError::UnknownLoopType);
    auto count = numeric(args, 1, 0);
    if (!count) return fail(count.error());
    return seen_value(
        evalbox::sample_prop_looped(c.prop, out, evalbox::loop_setting(*mode, *count), finite_or_zero(c.time)));
}

double ease_fraction(EaseCurve curve, double s) {
    // Holds the fraction within 0 to 1 before any curve is applied; NaN passes through and makes
    // the result NaN. For 0.25, Ease gives 0.15625, EaseIn 0.0625, EaseOut 0.4375 and Linear 0.25.
    s = js_min_nan(js_max_nan(s, 0), 1);
    switch (curve) {
        case EaseCurve::Ease: return s * s * (3 - 2 * s);
        case EaseCurve::EaseIn: return s * s;
        case EaseCurve::EaseOut: return 1 - (1 - s) * (1 - s);
        case EaseCurve::Linear: break;
    }
    return s;
}

// value1 + (value2 - value1) * fraction, paired up as the arithmetic functions pair.
SimpleResult lerp_values(const SimpleValue& a, const SimpleValue& b, double f) {
    // From 10 to 20 with f 0.25 the steps are 10, 2.5 and 12.5. Lists of unequal length work too:
    // from [1, 2] to [5] with f 0.5 they are [4, -2], [2, -1] and [3, 1].
    auto difference = zip(SimpleOp::Sub, b, a);
    if (!difference) return difference;
    auto scaled = zip(SimpleOp::Mul, *difference, SimpleValue::number(f));
    if (!scaled) return scaled;
    return zip(SimpleOp::Add, a, *scaled);
}

SimpleResult interpolate(EaseCurve curve, Args args) {
    // Three arguments are the fraction and two values; five are a position, its two bounds and two
    // values. Four fit neither form, and arguments past the fifth are not read.
    if (args.size() < 3 || args.size() == 4) return fail(SimpleError::ThreeOrFive);
    if (args.size() == 3) {
        auto t = numeric(args, 0, kNaN);
        if (!t) return fail(t.error());
        return lerp_values(args[1], args[2], ease_fraction(curve, *t));
    }
    auto n = numerics<3>(args, {kNaN, kNaN, kNaN});
    if (!n) return fail(n.error());
    const auto [t, lo, hi] = *n;
    // Equal bounds would divide by zero, so they make a step instead: with both at 2, 1.9 gives 0
    // and 2 gives 1. Otherwise 3 between 2 and 4 gives 0.5, and so does 3 with the bounds
    // reversed, as both differences change sign.
    const double s = lo == hi ? (t >= hi ? 1 : 0) : (t - lo) / (hi - lo);
    return lerp_values(args[3], args[4], ease_fraction(curve, s));
}

SimpleResult clamp(Args args) {
    if (args.empty()) return fail(SimpleError::ClampValues);
    if (args[0].is_text()) return fail(SimpleError::NumberExpected);
    // Only the bounds are read as numbers.
    auto lo = numeric(args, 1, kNaN);
    auto hi = numeric(args, 2, kNaN);
    // A missing bound is no error here: it is NaN and turns every part into NaN.
    if (!lo || !hi) return fail(SimpleError::NumberExpected);
    SimpleValue out = args[0];
    // Works on a copy, as the arguments are read-only. The upper bound is applied last and so wins
    // when the bounds cross: 5 with bounds 10 and 0 becomes 10, then 0.
    for (double& x : out.parts_mut()) x = js_min_nan(js_max_nan(x, *lo), *hi);
    return out;
}

SimpleResult length(Args args) {
    if (args.empty()) return fail(SimpleError::LengthValue);
    if (args[0].is_text()) return fail(SimpleError::NumberExpected);
    SimpleValue a = args[0];
    if (args.size() > 1) {
        if (args[1].is_text()) return fail(SimpleError::NumberExpected);
        // Two arguments give the distance between them: [0, 0] and [3, 4] differ by [-3, -4],
        // whose length is 5. A number against a list counts for every part.
        auto d = zip(SimpleOp::Sub, args[0], args[1]);
        if (!d) return d;
        a = std::move(*d);
    }
    // A plain number skips the squares, which would overflow to infinity for 1e200. An empty list
    // falls through to the sum and has length 0.
    if (a.is_number()) return SimpleValue::number(std::fabs(a.as_number()));
    double sum = 0;
    for (double x : a.parts()) sum += x * x;
    return SimpleValue::number(std::sqrt(sum));
}

// Arguments outside a function's domain are no error: the square root or logarithm of -1 is NaN.
// Round goes to js_round, since std::round treats negative halves differently.
double math_unary(MathUnary f, double x) {
    switch (f) {
        case MathUnary::Sin: return std::sin(x);
        case MathUnary::Cos: return std::cos(x);
        case MathUnary::Tan: return std::tan(x);
        case MathUnary::Abs: return std::fabs(x);
        case MathUnary::Exp: return std::exp(x);
        case MathUnary::Log: return std::log(x);
        case MathUnary::Asin: return std::asin(x);
        case MathUnary::Acos: return std::acos(x);
        case MathUnary::Atan: return std::atan(x);
        case MathUnary::Sqrt: return std::sqrt(x);
        case MathUnary::Ceil: return std::ceil(x);
        case MathUnary::Floor: return std::floor(x);
        case MathUnary::Round: break;
    }
    return js_round(x);
}

SimpleResult min_max(bool max, Args args) {
    // Starts from the value that any number replaces, which is also the answer without arguments:
    // negative infinity for the maximum, positive infinity for the minimum.
    double r = max ? -kInf : kInf;
    // Does not stop at a NaN, because a later argument that is not a number must still fail the
    // call.
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto x = numeric(args, i, kNaN);
        if (!x) return fail(x.error());
        r = max ? js_max_nan(r, *x) : js_min_nan(r, *x);
    }
    return SimpleValue::number(r);
}

// A function of one or two numeric arguments, each NaN when absent.
template <class Op>
SimpleResult of_number(Args args, Op op) {
    auto x = numeric(args, 0, kNaN);
    if (!x) return fail(x.error());
    return SimpleValue::number(op(*x));
}

// Both arguments are checked before op runs, and reach it in the order they were written.
template <class Op>
SimpleResult of_numbers(Args args, Op op) {
    auto n = numerics<2>(args, {kNaN, kNaN});
    if (!n) return fail(n.error());
    return SimpleValue::number(op((*n)[0], (*n)[1]));
}

}  // namespace

// Picks the function by kind; each one checks its own argument count and types. Nothing here keeps
// the span, which views the caller's argument stack and ends with the call.
SimpleResult call_simple_function(const SimpleFunction& function, Args args, const SimpleContext& c) {
    switch (function.kind) {
        case F::Add: return arithmetic(SimpleOp::Add, args);
        case F::Sub: return arithmetic(SimpleOp::Sub, args);
        case F::Mul: return arithmetic(SimpleOp::Mul, args);
        case F::Div: return arithmetic(SimpleOp::Div, args);
        case F::Wiggle: return wiggle(args, c);
        case F::LoopOut: return loop(true, args, c);
        case F::LoopIn: return loop(false, args, c);
        case F::Linear:
        // Both kinds share one function, and function.curve alone decides the shape.
        case F::Ease: return interpolate(function.curve, args);
        case F::Clamp: return clamp(args);
        case F::ValueAtTime: {
            auto t = numeric(args, 0, kNaN);
            // Only a time of the wrong type fails; an absent one goes on to the sampling as NaN.
            if (!t) return fail(t.error());
            return seen_value_at(c.prop, *t);
        }
        case F::Length: return length(args);
        case F::DegreesToRadians: return of_number(args, [](double d) { return d * std::numbers::pi / 180; });
        case F::RadiansToDegrees: return of_number(args, [](double r) { return r * 180 / std::numbers::pi; });
        case F::MathUnary: return of_number(args, [&](double x) { return math_unary(function.unary, x); });
        case F::MathPow: return of_numbers(args, js_pow);
        // The first argument is y and the second x, so 1 and 0 give half of pi.
        case F::MathAtan2: return of_numbers(args, [](double y, double x) { return std::atan2(y, x); });
        case F::MathMin: return min_max(false, args);
        case F::MathMax: return min_max(true, args);
    }
    // Reached only by a kind that has no case above.
    return fail(SimpleError::NumberExpected);
}

}  // namespace expressions
