/*
 * Gathers selected keys into one group per layer and property, so that an operation gets all the
 * times of a property at once. Grouping takes each property's kind and prop from the layer's rows,
 * and edit_key_group later uses them to reach the property. Keys whose composition, layer or
 * property is not found are left out without an error.
 */
#include "editor/commands/selected_key_groups.hpp"

#include <algorithm>

#include "document/editable_layer.hpp"
#include "editor/commands/property_rows.hpp"
#include "model/edit_access.hpp"

namespace editor::commands {

std::vector<KeyGroup> group_selected_keys(const model::Comps& comps, std::uint64_t comp,
                                          const std::vector<document::SelectedKey>& keys) {
    std::vector<KeyGroup> groups;
    const std::size_t c = model::position_of(comps, comp);
    if (c == comps.size()) return groups;
    const model::Layers& layers = comps[c].layers;
    for (const document::SelectedKey& key : keys) {
        // Groups stay in order of first appearance: keys A at 1, B at 1 and A at 2 give A with
        // times 1, 2, then B with 1.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const KeyGroup& g) { return g.layer == key.layer && g.path == key.path; });
        if (group == groups.end()) {
            const std::size_t l = model::position_of(layers, key.layer);
            if (l == layers.size()) continue;
            const std::vector<document::PropertyRow> rows = list_layer_properties(layers[l]);
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const document::PropertyRow& r) { return r.path == key.path; });
            if (row == rows.end()) continue;
            // Growing the vector can invalidate iterators, so group takes the one insert returns
            // before it is used below.
            group = groups.insert(groups.end(), KeyGroup{{}, key.layer, key.path, row->kind, row->prop});
        }
        group->times.push_back(key.time);
    }
    return groups;
}

animation::Refusal edit_key_group(model::Comps& comps, std::uint64_t comp, const KeyGroup& group,
                                  const PropertyOperation& operation) {
    const document::EditableLayer found = document::find_editable_layer(comps, comp, group.layer);
    // The lookup's own reason is passed on, so the caller can tell why the layer could not be
    // edited.
    if (!found.layer) return found.refusal;
    return edit_layer_property(*found.layer, group.path, group.kind, group.prop, operation);
}

}  // namespace editor::commands
