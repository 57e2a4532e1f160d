/*
 * Samples a keyed track at a time into a flat list of numbers, extends it past its ends with
 * loops, adds wiggle, and estimates its rate of change. track_sample hands the track's own loops
 * to track_sample_looped, which chooses between looped and plain sampling. track_velocity calls
 * track_sample twice, so loops and wiggle count in the velocity too. The template bodies live
 * here, so a value type can be used from other sources only if it is in the instantiation lists at
 * the end.
 */
#include <cmath>

#include "animation/sampling.hpp"
#include "animation/values.hpp"

namespace animation {

template <class T>
void track_sample(const Track<T>& track, double t, std::vector<double>& out) {
    track_sample_looped(track, track.loop_in, track.loop_out, t, out);
}

template <class T>
void track_sample_looped(const Track<T>& track, const std::optional<Loop>& loop_in, const std::optional<Loop>& loop_out,
                         double t, std::vector<double>& out) {
    const Resolved& r = track.resolved();
    const std::size_t n = r.times.size();
    if (n == 0) return out.clear();
    // A NaN or infinite time becomes the first key's time, which also keeps it out of both loop
    // branches and out of the wiggle.
    if (!std::isfinite(t)) t = r.times[0];
    // Strictly after the last key: at the last key's own time the track is sampled plainly.
    if (n >= 2 && t > r.times[n - 1] && loop_out) {
        const std::size_t spans = loop_out->keys;
        // The loop covers the last `keys` spans. With n = 5 and keys = 2, a = 2, so keys 2 to 4
        // repeat; 0 or more than 4 gives a = 0, the whole track.
        const std::size_t a = spans >= 1 && spans <= n - 1 ? n - 1 - spans : 0;
        sample_loop(r, a, n - 1, loop_out->mode, true, t, out);
    } else if (n >= 2 && t < r.times[0] && loop_in) {
        const std::size_t spans = loop_in->keys;
        // The mirror case at the start: n = 5 and keys = 2 gives b = 2, while 0, or 4 and above,
        // gives b = 4.
        const std::size_t b = spans >= 1 && spans < n - 1 ? spans : n - 1;
        sample_loop(r, 0, b, loop_in->mode, false, t, out);
    } else {
        sample_resolved(r, t, out);
    }
    if (track.wiggle)
        for (std::size_t k = 0; k < out.size(); ++k) out[k] += wiggle_noise(*track.wiggle, t, k);
}

template <class T>
std::vector<double> track_velocity(const Track<T>& track, double t) {
    std::vector<double> early, late;
    track_sample(track, t + (-0.0001), early);
    track_sample(track, t + 0.0001, late);
    // The count can differ between the two samples, and then no pairwise difference exists, so the
    // rate is zero for each of the later sample's numbers.
    if (early.size() != late.size()) return std::vector<double>(late.size(), 0.0);
    // A central difference over 0.0002: a value rising by 10 per unit of time differs by 0.002,
    // which gives 10.
    for (std::size_t k = 0; k < late.size(); ++k) late[k] = (late[k] - early[k]) / 0.0002;
    return late;
}

template void track_sample(const Track<double>&, double, std::vector<double>&);
template void track_sample(const Track<Angle>&, double, std::vector<double>&);
template void track_sample(const Track<Vec2>&, double, std::vector<double>&);
template void track_sample(const Track<Vec3>&, double, std::vector<double>&);
template void track_sample(const Track<Color>&, double, std::vector<double>&);
template void track_sample(const Track<Path>&, double, std::vector<double>&);
template void track_sample(const Track<PointList>&, double, std::vector<double>&);

template void track_sample_looped(const Track<double>&, const std::optional<Loop>&, const std::optional<Loop>&, double,
                                  std::vector<double>&);
template void track_sample_looped(const Track<Angle>&, const std::optional<Loop>&, const std::optional<Loop>&, double,
                                  std::vector<double>&);
template void track_sample_looped(const Track<Vec2>&, const std::optional<Loop>&, const std::optional<Loop>&, double,
                                  std::vector<double>&);
template void track_sample_looped(const Track<Vec3>&, const std::optional<Loop>&, const std::optional<Loop>&, double,
                                  std::vector<double>&);
template void track_sample_looped(const Track<Color>&, const std::optional<Loop>&, const std::optional<Loop>&, double,
                                  std::vector<double>&);
template void track_sample_looped(const Track<Path>&, const std::optional<Loop>&, const std::optional<Loop>&, double,
                                  std::vector<double>&);
template void track_sample_looped(const Track<PointList>&, const std::optional<Loop>&, const std::optional<Loop>&,
                                  double, std::vector<double>&);

template std::vector<double> track_velocity(const Track<double>&, double);
template std::vector<double> track_velocity(const Track<Angle>&, double);
template std::vector<double> track_velocity(const Track<Vec2>&, double);
template std::vector<double> track_velocity(const Track<Vec3>&, double);
template std::vector<double> track_velocity(const Track<Color>&, double);
template std::vector<double> track_velocity(const Track<Path>&, double);
template std::vector<double> track_velocity(const Track<PointList>&, double);

}  // namespace animation
