#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "animation/key_ops.hpp"

#include "document/gestures/gestures.hpp"
#include "document/editable_layer.hpp"
#include "gesture_frame.hpp"
#include "document/stored_property.hpp"

namespace document {

using animation::Refusal;

namespace {

// The selected times of one property of one layer.
struct KeyGroup {
    std::uint64_t layer = 0;
    std::string_view path;
    animation::Kind kind = animation::Kind::Number;
    std::vector<double> times;
};

// Groups in the order their first key comes; keys whose layer is gone from `layers`, or
// whose path names no property of their kind on it, are left out.
std::vector<KeyGroup> grouped(const model::Layers& layers, const std::vector<MovedKey>& keys) {
    std::vector<KeyGroup> groups;
    for (const MovedKey& k : keys) {
        auto at = std::find_if(groups.begin(), groups.end(),
                               [&](const KeyGroup& g) { return g.layer == k.key.layer && g.path == k.key.path; });
        if (at == groups.end()) at = groups.insert(groups.end(), KeyGroup{k.key.layer, k.key.path, k.kind, {}});
        at->times.push_back(k.key.time);
    }
    std::erase_if(groups, [&](const KeyGroup& g) {
        const std::size_t l = model::position_of(layers, g.layer);
        return l == layers.size() || !has_stored_property(layers[l], g.path, g.kind);
    });
    return groups;
}

}  // namespace

CommitResult drag_move_keys_in_time(DocumentSession& session, std::string_view label, const MoveKeysInTime& drag,
                                    EditClock::time_point now) {
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        const std::vector<KeyGroup> groups = grouped(comps[model::position_of(comps, comp)].layers, drag.keys);
        for (const KeyGroup& group : groups) {
            const EditableLayer found = find_editable_layer(comps, comp, group.layer);
            if (!found.layer) return found.refusal;
            const Refusal shifted =
                edit_stored_property(*found.layer, group.path, group.kind, true,
                                     [&](animation::Param& param, std::optional<animation::Expression>&) {
                                         return animation::param_key_ops(param)->shift_keys(group.times, drag.delta);
                                     });
            if (shifted != Refusal::Done) return shifted;
        }
        return Refusal::Done;
    });
}

CommitResult drag_move_layers_in_time(DocumentSession& session, std::string_view label, const MoveLayersInTime& drag,
                                      EditClock::time_point now) {
    if (!std::isfinite(drag.delta)) return refused(Refusal::Invalid);
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        for (const std::uint64_t id : drag.layers) {
            const EditableLayer found = find_editable_layer(comps, comp, id);
            if (!found.layer) return found.refusal;
            found.layer->in_point += drag.delta;
            found.layer->out_point += drag.delta;
            found.layer->start += drag.delta;
        }
        return Refusal::Done;
    });
}

CommitResult commit_expression_edit(DocumentSession& session, std::string_view label, const ExpressionChange& change,
                                    std::string_view path, std::uint64_t layer, animation::Kind kind,
                                    EditClock::time_point now) {
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        return set_property_expression(comps, comp, layer, path, kind, change);
    });
}

}  // namespace document
