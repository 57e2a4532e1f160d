/*
 * Writes animated values as Lottie properties, either one constant or a list of keyframes. The
 * public functions for numbers, angles, vectors and colours all go through property(), which uses
 * Parts to break a value into numbers and keyframes() to turn speed and influence into Bezier
 * handles. Paths have their own writer, because they have no numeric parts to measure a change
 * with. Times are multiplied by the frame rate, so keys are placed in frames, and a caller's
 * factor converts units on the way out.
 */
#include "export/lottie/property_writer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "animation/animated_ops.hpp"
#include "lottie/path_value.hpp"

namespace exports {
namespace {

using animation::Interp;
using platform::json::Value;

// Segments whose value change is this small get flat handles.
constexpr double kMinChange = 1e-12;
// The smallest reach of a handle along the time axis, as a fraction of the segment.
constexpr double kMinInfluence = 0.01;
// The bound for the value coordinate of a handle, in either direction; it is applied after the
// slope has been multiplied by the influence.
constexpr double kMaxSlope = 10;

// How one value of a kind becomes numbers: its parts in order, and whether a constant is
// written as a bare number rather than an array.
template <class T>
struct Parts;

// A bare kind affects constants only; in keyframes even a single number is written as a
// one-element array.
template <>
struct Parts<double> {
    static constexpr bool bare = true;
    static std::array<double, 1> of(double v) { return {v}; }
};

template <>
struct Parts<animation::Angle> {
    static constexpr bool bare = true;
    static std::array<double, 1> of(animation::Angle v) { return {v.degrees}; }
};

template <>
struct Parts<animation::Vec2> {
    static constexpr bool bare = false;
    static std::array<double, 2> of(animation::Vec2 v) { return {v.x, v.y}; }
};

template <>
struct Parts<animation::Vec3> {
    static constexpr bool bare = false;
    static std::array<double, 3> of(animation::Vec3 v) { return {v.x, v.y, v.z}; }
};

template <>
struct Parts<animation::Color> {
    static constexpr bool bare = false;
    static std::array<double, 4> of(animation::Color v) { return {v.r, v.g, v.b, v.a}; }
};

template <std::size_t N>
std::array<double, N> scaled(std::array<double, N> parts, double factor) {
    for (double& p : parts) p *= factor;
    return parts;
}

template <std::size_t N>
Value number_array(const std::array<double, N>& parts) {
    Value list = Value::array(N);
    for (double p : parts) (void)list.push_back(json_number(p));  // an array takes every element
    return list;
}

// The signed change of a single number, else the Euclidean distance.
template <std::size_t N>
double change(const std::array<double, N>& a, const std::array<double, N>& b) {
    // The sign matters for one number: falling from 100 to 0 in 2 seconds at speed -50 gives a
    // slope of -50 * 2 / -100 = 1, the same as the matching rise. A distance is never negative, so
    // with several parts the speed counts along the way from one value to the next.
    if constexpr (N == 1) {
        return b[0] - a[0];
    } else {
        double sum = 0;
        for (std::size_t i = 0; i < N; ++i) sum += (b[i] - a[i]) * (b[i] - a[i]);
        return std::sqrt(sum);
    }
}

// Each coordinate is a one-element array, so a single ease serves every part of the value.
Value handle(double x, double y) {
    Value h = Value::object(2);
    h["x"] = Value::array({json_number(x)});
    h["y"] = Value::array({json_number(y)});
    return h;
}

double influence(const animation::Ease& ease) { return std::clamp(ease.influence, kMinInfluence, 1.0); }
double held_slope(double slope) { return std::clamp(slope, -kMaxSlope, kMaxSlope); }

template <class T>
Value keyframes(const animation::Track<T>& track, double frame_rate, double factor) {
    const auto& keys = track.keys();
    Value list = Value::array(keys.size());
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const animation::Key<T>& key = keys[n];
        const auto value = scaled(Parts<T>::of(key.value), factor);
        Value frame = Value::object(4);
        // A key at 1.5 seconds and 24 frames per second lands on frame 36.
        frame["t"] = json_number(key.time * frame_rate);
        frame["s"] = number_array(value);
        // The ease belongs to the segment that starts at this key, so the last key gets neither a
        // hold flag nor handles.
        if (n + 1 < keys.size() && key.interp_out == Interp::Hold) {
            frame["h"] = 1;
        } else if (n + 1 < keys.size()) {
            const animation::Key<T>& next = keys[n + 1];
            const double dt = next.time - key.time;
            // Both ends are scaled before they are compared, because the speed is scaled by the
            // same factor below; the slope then comes out the same in either unit.
            const double dv = change(value, scaled(Parts<T>::of(next.value), factor));
            // Guards the division below against keys at the same time and values that do not
            // change; the slope is then 0, which leaves the handles flat.
            const bool usable = dt > 0 && std::fabs(dv) > kMinChange;
            // Speed as a multiple of the segment's average speed: from 0 to 100 in 2 seconds at
            // speed 50 gives 50 * 2 / 100 = 1, a straight line.
            const auto slope = [&](const animation::Ease& ease) { return usable ? ease.speed * factor * dt / dv : 0; };
            // Handles on the end points themselves make a linear segment, so a side without an
            // ease keeps these values.
            double xo = 0, yo = 0, xi = 1, yi = 1;
            if (key.interp_out == Interp::Bezier) {
                xo = influence(key.ease_out);
                // With slope 1 and influence 0.5 the handle is at 0.5, 0.5, on the straight line;
                // speed 0 puts it at 0.5, 0, a slow start.
                yo = held_slope(slope(key.ease_out) * xo);
            }
            // The sampler eases a side that holds as it eases a Bezier side.
            if (next.interp_in != Interp::Linear) {
                const double z = influence(next.ease_in);
                // The incoming handle is measured back from the end point 1, 1: influence 0.25 at
                // speed 0 gives 0.75, 1, so the value arrives at rest.
                xi = 1 - z;
                yi = held_slope(1 - z * slope(next.ease_in));
            }
            frame["o"] = handle(xo, yo);
            frame["i"] = handle(xi, yi);
        }
        (void)list.push_back(std::move(frame));
    }
    return list;
}

// A value is a constant, a track of keys, or neither of these; the last kind is written as a
// constant.
template <class T>
Value property(const animation::Animated<T>& value, LottieNotes& notes, double frame_rate, double factor) {
    Value prop = Value::object(2);
    const auto still = [&](const T& v) {
        const auto parts = scaled(Parts<T>::of(v), factor);
        prop["a"] = 0;
        if constexpr (Parts<T>::bare) {
            prop["k"] = json_number(parts[0]);
        } else {
            prop["k"] = number_array(parts);
        }
    };
    if (const T* constant = value.constant()) {
        still(*constant);
    } else if (const animation::Track<T>* track = value.track()) {
        prop["a"] = 1;
        prop["k"] = keyframes(*track, frame_rate, factor);
        // Only the keys themselves are written, so looping and wiggling are reported instead.
        if (track->loop_in || track->loop_out || track->wiggle) notes.emplace_back(kNoteLoopsAndWiggles);
    } else {
        // Parts animated separately have no single track to read keys from, so the value at time 0
        // stands for the whole and a note says so.
        notes.emplace_back(kNoteSeparateParts);
        still(animation::animated_value_at(value, 0.0));
    }
    return prop;
}

}  // namespace

// JSON has no form for NaN or infinity, so those become null.
Value json_number(double x) { return std::isfinite(x) ? Value(x) : Value(nullptr); }

Value lottie_number_prop(const model::AnimNumber& value, LottieNotes& notes, double frame_rate, double factor) {
    return property(value, notes, frame_rate, factor);
}

Value lottie_angle_prop(const model::AnimAngle& value, LottieNotes& notes, double frame_rate) {
    return property(value, notes, frame_rate, 1.0);
}

Value lottie_vec2_prop(const model::AnimVec2& value, LottieNotes& notes, double frame_rate, double factor) {
    return property(value, notes, frame_rate, factor);
}

Value lottie_vec3_prop(const model::AnimVec3& value, LottieNotes& notes, double frame_rate, double factor) {
    return property(value, notes, frame_rate, factor);
}

Value lottie_color_prop(const model::AnimColor& value, LottieNotes& notes, double frame_rate) {
    return property(value, notes, frame_rate, 1.0);
}

// Without a track the path at time 0 is written as a constant. With one, every key gets linear
// handles whatever its ease, and a holding key carries the hold flag as well.
Value lottie_path_prop(const model::AnimPath& value, double frame_rate) {
    Value prop = Value::object(2);
    const animation::Track<animation::Path>* track = value.track();
    if (!track) {
        prop["a"] = 0;
        prop["k"] = lottie::lottie_path_value(animation::animated_value_at(value, 0.0));
        return prop;
    }
    Value list = Value::array(track->keys().size());
    for (const animation::Key<animation::Path>& key : track->keys()) {
        Value frame = Value::object(5);
        frame["t"] = json_number(key.time * frame_rate);
        // Lottie expects a keyframe's path inside a one-element array, while a constant path
        // stands on its own.
        frame["s"] = Value::array({lottie::lottie_path_value(key.value)});
        frame["o"] = handle(0, 0);
        frame["i"] = handle(1, 1);
        if (key.interp_out == Interp::Hold) frame["h"] = 1;
        (void)list.push_back(std::move(frame));
    }
    prop["a"] = 1;
    prop["k"] = std::move(list);
    return prop;
}

}  // namespace exports
