#pragma once
// Sampling keyed tracks at a time: the core sampler over a resolved track, loops, wiggle
// noise and velocity. Every sampler empties the caller's list and fills it with the
// value's flat form.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "animation/key.hpp"
#include "animation/resolved.hpp"
#include "animation/track.hpp"

namespace animation {

// The track at t with its loops outside the keys and its wiggle; a time that is not
// finite stands for the first key's time. Instances for the seven value types.
template <class T>
void track_sample(const Track<T>& track, double t, std::vector<double>& out);

// The same with the given loops in place of the track's own.
template <class T>
void track_sample_looped(const Track<T>& track, const std::optional<Loop>& loop_in, const std::optional<Loop>& loop_out,
                         double t, std::vector<double>& out);

// The rate of change of every number at t: the central difference of two samples
// 0.0001 s either side; all zeros when the two samples differ in count.
template <class T>
std::vector<double> track_velocity(const Track<T>& track, double t);

// The resolved track at a finite t, without loops or wiggle.
void sample_resolved(const Resolved& r, double t, std::vector<double>& out);

// The keys a..b (a < b) repeated outside the keys: after the last key when `at_end`,
// before the first otherwise.
void sample_loop(const Resolved& r, std::size_t a, std::size_t b, LoopMode mode, bool at_end, double t,
                 std::vector<double>& out);

// The wiggle offset of the flat form's number `k` at time t.
double wiggle_noise(const Wiggle& wiggle, double t, std::size_t k);

// The curve parameter at which the cumulative length table `arc` reaches the fraction f
// of its total; fractions outside 0..1 (and NaN) come back unchanged.
double arc_param_at(std::span<const double> arc, double f);

// The cubic Bezier curve of the four control lists at s, number by number, into out.
void bezier_points(std::span<const double> p0, std::span<const double> p1, std::span<const double> p2,
                   std::span<const double> p3, double s, std::vector<double>& out);

// The number-by-number sum over the length of the shorter list.
std::vector<double> add_parts(std::span<const double> a, std::span<const double> b);

}  // namespace animation
