#pragma once
// Layer identifiers to positions in a composition's layer list, the first layer with each
// identifier winning; built once per frame so that parent look-ups do not scan the list.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "model/project.hpp"
#include "model/scene/comp.hpp"

namespace model::scene {

class LayerIndex {
public:
    explicit LayerIndex(const Comp& comp);
    explicit LayerIndex(const Composition& comp);

    std::optional<std::size_t> position_of(std::uint64_t id) const;
    // The layer of `comp` (the composition the index was built from) with that identifier.
    const Layer* find(const Comp& comp, LayerId id) const;

private:
    std::unordered_map<std::uint64_t, std::size_t> positions_;
};

}  // namespace model::scene
