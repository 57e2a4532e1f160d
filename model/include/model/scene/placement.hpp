#pragma once
// Where a scene layer's pixels land in its composition.

#include <cstddef>
#include <unordered_map>

#include "model/scene/comp.hpp"
#include "model/vector/geometry.hpp"

namespace model::scene {

// translate(position) · rotate(degrees) · scale · translate(−anchor).
vector::Affine placement_matrix(Vec2 anchor, Vec2 position, Vec2 scale, double degrees);

// `placement_matrix` of the transform sampled at layer time.
vector::Affine local_placement(const Transform& transform, double layer_time);

// The position in `comp.layers` of the first layer with each identifier; built once per
// frame so that parent look-ups do not scan the layer list.
class LayerIndex {
public:
    explicit LayerIndex(const Comp& comp);
    const Layer* find(const Comp& comp, LayerId id) const;

private:
    std::unordered_map<std::uint64_t, std::size_t> positions_;
};

// The layer's placement at composition time t, followed by its parents' (each sampled at
// its own layer time, opacity aside). The chain ends at a layer without a parent, at a
// parent missing from `comp`, at an identifier met before, or after 64 parents. `index`
// is `comp`'s.
vector::Affine layer_placement(const Comp& comp, const LayerIndex& index, const Layer& layer, double t);

// The same for a single look-up: builds the index first.
vector::Affine layer_placement(const Comp& comp, const Layer& layer, double t);

}  // namespace model::scene
