#pragma once
// Where a scene layer's pixels land in its composition.

#include "model/scene/comp.hpp"
#include "model/scene/layer_index.hpp"
#include "model/vector/geometry.hpp"

namespace model::scene {

// `placement_matrix` of the transform sampled at layer time.
vector::Affine local_placement(const Transform& transform, double layer_time);

// The layer's placement at composition time t, followed by its parents' (each sampled at
// its own layer time, opacity aside). The chain ends at a layer without a parent, at a
// parent missing from `comp`, at an identifier met before, or after 64 parents. `index`
// is `comp`'s.
vector::Affine layer_placement(const Comp& comp, const LayerIndex& index, const Layer& layer, double t);

// The same for a single look-up: builds the index first when the layer has a parent.
vector::Affine layer_placement(const Comp& comp, const Layer& layer, double t);

}  // namespace model::scene
