#pragma once
// The state of one composition evaluation: the composition, its expression job table, the
// id index of its layers, and the per-(layer, time) caches of world matrices and transform
// samples. Built at the start of one evaluation, dropped at its end; used by one thread.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "expressions/client.hpp"
#include "model/project.hpp"
#include "model/scene/layer_index.hpp"
#include "render/matrix.hpp"

namespace render {

// A layer's eight transform properties at one time, expressions applied, every component
// that is not finite stored as 0, opacity clamped to 0..1.
struct LayerTransformSample {
    Vec3 anchor, position, scale;
    double rotation = 0, x_rotation = 0, y_rotation = 0;
    Vec3 orientation;
    double opacity = 0;
};

struct PositionTimeKey {
    std::uint64_t position = 0;
    std::int64_t time = 0;
    bool operator==(const PositionTimeKey&) const = default;
};

struct PositionTimeHash {
    std::size_t operator()(const PositionTimeKey& k) const {
        std::uint64_t x = k.position * 0x9E3779B97F4A7C15ull ^ std::uint64_t(k.time);
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9ull;
        return std::size_t(x ^ (x >> 32));
    }
};

struct PropertySlot {
    std::uint64_t position = 0;
    std::string property;
    bool operator==(const PropertySlot&) const = default;
};

struct PropertySlotHash {
    std::size_t operator()(const PropertySlot& k) const {
        return std::hash<std::string>()(k.property) ^ std::size_t(k.position * 0x9E3779B97F4A7C15ull);
    }
};

struct CompEvalScope {
    const model::Composition& comp;
    expressions::ExpressionHelperClient& expressions;
    std::uint64_t document = 0;
    // (layer position, property name) → expression job id.
    std::unordered_map<PropertySlot, std::uint64_t, PropertySlotHash> jobs;
    model::scene::LayerIndex positions;  // layer id → position of the first layer with it
    std::unordered_map<PositionTimeKey, Mat4, PositionTimeHash> world_matrices;
    std::unordered_map<PositionTimeKey, LayerTransformSample, PositionTimeHash> transforms;

    CompEvalScope(const model::Composition& c, expressions::ExpressionHelperClient& client, std::uint64_t doc);

    // The position of the first layer whose id is `id`.
    std::optional<std::size_t> position_of(std::uint64_t id) const;
    const model::Layer& layer(std::size_t position) const { return comp.layers[position]; }
};

}  // namespace render
