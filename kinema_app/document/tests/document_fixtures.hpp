#pragma once
// Small projects and selections for the history, commit and fit check tests. Layers and
// compositions whose values do not matter come from the evaluation tests' fixtures.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "document/history/selection.hpp"
#include "eval_fixtures.hpp"
#include "model/project.hpp"

namespace document::fixtures {

using render::testing::comp;
using render::testing::solid_layer;

// These layers selected, in this order.
inline Selection layers(std::vector<std::uint64_t> ids) {
    Selection s;
    s.layers = std::move(ids);
    return s;
}

// A project of one composition, its main one.
inline model::Project project_of(model::Composition composition) {
    model::Project p;
    p.main = composition.id;
    p.comps = {std::move(composition)};
    return p;
}

// An embedded PNG file named "logo.png" of `size` bytes, each `fill`.
inline model::Asset embedded_picture(std::uint64_t id, std::size_t size, std::uint8_t fill) {
    model::Asset picture;
    picture.id = id;
    picture.name = "logo.png";
    picture.embedded = model::Embedded{"image/png", std::make_shared<const model::Bytes>(size, fill)};
    return picture;
}

}  // namespace document::fixtures
