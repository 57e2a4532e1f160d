/*
 * Turns follow samples into animated values with one linear key per sample, either for one corner
 * of a four-corner track or for a three-part value that a passed function takes from each
 * transform sample. position_from_sample and scale_from_sample have the shape of such functions.
 */
#include "editor/commands/follow_tracks.hpp"

#include <utility>

#include "animation/key.hpp"
#include "animation/kind_functions.hpp"

namespace editor::commands {

namespace {

using animation::Refusal;
using animation::Vec2;
using animation::Vec3;

template <class T, class Track>
tl::expected<animation::Animated<T>, Refusal> animated_or_invalid(Track track) {
    // Whatever stopped the track from being built, the caller sees Invalid.
    if (!track) return tl::unexpected(Refusal::Invalid);
    return animation::Animated<T>(std::move(*track));
}

}  // namespace

tl::expected<animation::Animated<Vec2>, Refusal> corner_track_from_samples(const std::vector<CornerSample>& samples,
                                                                           std::size_t corner) {
    // Corners run from 0 to 3; this must come before the index is used on a sample.
    if (corner >= 4) return tl::unexpected(Refusal::Invalid);
    std::vector<animation::Key<Vec2>> keys;
    keys.reserve(samples.size());
    for (const CornerSample& s : samples)
        keys.push_back(animation::key_at(s.time, s.corners[corner], animation::Interp::Linear));
    return animated_or_invalid<Vec2>(animation::track_from_keys_vec2(std::move(keys)));
}

Vec3 position_from_sample(const document::TransformSample& sample) { return {sample.x, sample.y, 0}; }

// Scales x and y alike and leaves depth at 1.
Vec3 scale_from_sample(const document::TransformSample& sample) { return {sample.scale, sample.scale, 1}; }

tl::expected<animation::Animated<Vec3>, Refusal> track3_from_samples(
    const std::vector<document::TransformSample>& samples, SampleValue value, double offset) {
    std::vector<animation::Key<Vec3>> keys;
    keys.reserve(samples.size());
    // The offset comes off each time: a sample at 5 s with an offset of 2 gets its key at 3 s.
    for (const document::TransformSample& s : samples)
        keys.push_back(animation::key_at(s.time - offset, value(s), animation::Interp::Linear));
    return animated_or_invalid<Vec3>(animation::track_from_keys_vec3(std::move(keys)));
}

}  // namespace editor::commands
