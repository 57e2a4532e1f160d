#pragma once
// The selected keyframes of a document grouped by the property they belong to, and the
// edit of those properties.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "animation/refusal.hpp"
#include "animation/values.hpp"
#include "document/history/selection.hpp"
#include "document/stored_property.hpp"
#include "model/project.hpp"

namespace document {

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
                                          const std::vector<SelectedKey>& keys);

// A change of one group's decoded value.
using KeyGroupEdit = std::function<animation::Refusal(const KeyGroup&, animation::Param&)>;

// Runs `edit` on each group's property in composition `comp`, in order: NoComp, NoLayer
// or Locked when a group's layer cannot be edited, else the edit's answer, the first
// refusal stopping it. Each layer is written once and read back once, after all its
// groups; on a refusal some layers may be changed already, so the caller drops `comps`.
animation::Refusal edit_key_groups(model::Comps& comps, std::uint64_t comp, const std::vector<KeyGroup>& groups,
                                   const KeyGroupEdit& edit);

}  // namespace document
