#pragma once
// A layer's per-time 2D placements written as the compositor's separate transform parts:
// each affine is split into translation, rotation and scale, rotations are kept continuous
// from sample to sample, and each series is baked into an animated value keyed at the
// layer-local times. A placement that shears is split over an invisible carrier layer
// (id + 2^60) and the layer itself, the carrier's child.

#include <span>
#include <vector>

#include "compositor/evaluated_frame.hpp"
#include "platform/geometry/affine.hpp"

namespace render {

using compositor::EvaluatedLayer;
using platform::geometry::Affine;

struct AffineParts {
    double sx = 0, sy = 0;
    double rotation = 0;  // degrees
    double second_rotation = 0;  // degrees; 0 unless sheared
    bool sheared = false;
};

AffineParts decompose_affine(const Affine& m);

// Wraps each angle (degrees) into the turn nearest the one before it.
void make_continuous(std::vector<double>& degrees);

// [layer] or [carrier, layer]; `local_times` and `affines` have one entry per sample.
std::vector<EvaluatedLayer> place_layer(EvaluatedLayer layer, std::span<const double> local_times,
                                        std::span<const Affine> affines);

}  // namespace render
