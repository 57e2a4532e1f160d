/*
 * Turns a loose selection of keys into groups, one per layer and property path, and applies an
 * edit to each group's parameter. Grouping takes the kind and property of each path from the
 * layer's property rows, and the edit hands them to the layer's form. Forms are opened once per
 * layer, edited group by group, and read back into the layers only after the last edit has
 * succeeded.
 */
#include "document/selected_key_groups.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "document/editable_layer.hpp"
#include "document/property_rows.hpp"
#include "model/edit_access.hpp"

namespace document {

using animation::Refusal;

namespace {

// The property table of one layer, listed on the layer's first key.
struct LayerRows {
    std::uint64_t layer = 0;
    std::vector<PropertyRow> rows;
};

// A layer of the working copy and its form, written on the layer's first group.
struct OpenForm {
    // Points into the compositions being edited, and also serves to find the form again for the
    // layer's later groups.
    model::Layer* layer = nullptr;
    LayerForm form;
};

}  // namespace

std::vector<KeyGroup> group_selected_keys(const model::Comps& comps, std::uint64_t comp,
                                          const std::vector<SelectedKey>& keys) {
    std::vector<KeyGroup> groups;
    const std::size_t c = model::position_of(comps, comp);
    if (c == comps.size()) return groups;
    const model::Layers& layers = comps[c].layers;
    std::vector<LayerRows> tables;
    // Groups keep the order in which their first key appears. Times 0, 1 and 2 on paths a, b and a
    // of one layer give a with 0 and 2, then b with 1. Times are neither sorted nor stripped of
    // duplicates.
    for (const SelectedKey& key : keys) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const KeyGroup& g) { return g.layer == key.layer && g.path == key.path; });
        if (group == groups.end()) {
            auto table =
                std::find_if(tables.begin(), tables.end(), [&](const LayerRows& t) { return t.layer == key.layer; });
            if (table == tables.end()) {
                const std::size_t l = model::position_of(layers, key.layer);
                // A key whose layer or path no longer exists is passed over, and the others are
                // still grouped.
                if (l == layers.size()) continue;
                table = tables.insert(tables.end(), LayerRows{key.layer, list_layer_properties(layers[l])});
            }
            const auto row = std::find_if(table->rows.begin(), table->rows.end(),
                                          [&](const PropertyRow& r) { return r.path == key.path; });
            if (row == table->rows.end()) continue;
            group = groups.insert(groups.end(), KeyGroup{{}, key.layer, key.path, row->kind, row->prop});
        }
        group->times.push_back(key.time);
    }
    return groups;
}

Refusal edit_key_groups(model::Comps& comps, std::uint64_t comp, const std::vector<KeyGroup>& groups,
                        const KeyGroupEdit& edit) {
    std::vector<OpenForm> forms;
    for (const KeyGroup& group : groups) {
        const EditableLayer found = find_editable_layer(comps, comp, group.layer);
        if (!found.layer) return found.refusal;
        // Groups of one layer must share a form: with two, the one read back last could undo the
        // edits of the first.
        auto open = std::find_if(forms.begin(), forms.end(), [&](const OpenForm& f) { return f.layer == found.layer; });
        if (open == forms.end()) {
            std::optional<LayerForm> form = LayerForm::of(*found.layer);
            if (!form) return Refusal::Nothing;
            open = forms.insert(forms.end(), OpenForm{found.layer, std::move(*form)});
        }
        const Refusal edited = open->form.edit(
            group.path, group.kind, group.prop,
            [&](animation::Param& param, std::optional<animation::Expression>&) { return edit(group, param); });
        // Stops before any form is read back, so no edit of an earlier group reaches its layer.
        if (edited != Refusal::Done) return edited;
    }
    for (OpenForm& open : forms) {
        // Layers read back before a refusal stay written, so the caller must not take the
        // compositions as untouched unless the result is Done.
        const Refusal read = std::move(open.form).read_back(*open.layer);
        if (read != Refusal::Done) return read;
    }
    return Refusal::Done;
}

}  // namespace document
