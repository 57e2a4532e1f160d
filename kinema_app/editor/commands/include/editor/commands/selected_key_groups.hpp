#pragma once
// The selected keyframes of a document grouped by the property they belong to.

#include <cstdint>
#include <string>
#include <vector>

#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "document/history/selection.hpp"
#include "editor/commands/layer_property.hpp"
#include "model/project.hpp"

namespace editor::commands {

// The selected keyframes of one property of one layer.
struct KeyGroup {
    std::vector<double> times;  // in selection order, repeats kept
    std::uint64_t layer = 0;
    std::string path;
    animation::Kind kind = animation::Kind::Number;  // the row's kind and prop flag
    bool prop = false;
};

// One group per (layer, path) in the order each first occurs among `keys`; keys whose
// layer is not in composition `comp`, or whose path is not a row of that layer's property
// table, are left out. Empty when there is no such composition.
std::vector<KeyGroup> group_selected_keys(const model::Comps& comps, std::uint64_t comp,
                                          const std::vector<document::SelectedKey>& keys);

// Runs `operation` on the group's property in composition `comp`: NoComp, NoLayer or
// Locked before it when the layer cannot be edited.
animation::Refusal edit_key_group(model::Comps& comps, std::uint64_t comp, const KeyGroup& group,
                                  const PropertyOperation& operation);

}  // namespace editor::commands
