/*
 * Moves keys or whole layers in time and commits expression changes, each as a gesture on a copy
 * of the project. A refusal drops the copy, so a drag over many items takes effect completely or
 * not at all.
 */
#include <cmath>
#include <string_view>

#include "animation/key_ops.hpp"
#include "document/editable_layer.hpp"
#include "document/gestures/gestures.hpp"
#include "document/selected_key_groups.hpp"
#include "gesture_frame.hpp"

namespace document {

using animation::Refusal;

CommitResult drag_move_keys_in_time(DocumentSession& session, std::string_view label, const MoveKeysInTime& drag,
                                    EditClock::time_point now) {
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        // Keys are gathered into groups first, so the times of one group shift together in a
        // single call.
        return edit_key_groups(comps, comp, group_selected_keys(comps, comp, drag.keys),
                               [&](const KeyGroup& group, animation::Param& param) {
                                   return animation::param_key_ops(param)->shift_keys(group.times, drag.delta);
                               });
    });
}

CommitResult drag_move_layers_in_time(DocumentSession& session, std::string_view label, const MoveLayersInTime& drag,
                                      EditClock::time_point now) {
    // Tested before run_gesture, so a bad delta costs no project copy.
    if (!std::isfinite(drag.delta)) return refused(Refusal::Invalid);
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        for (const std::uint64_t id : drag.layers) {
            const EditableLayer found = find_editable_layer(comps, comp, id);
            // Layers already moved in this loop go away with the copy.
            if (!found.layer) return found.refusal;
            // All three move together, which keeps the length and the layer time of the contents.
            // With delta 3, a layer from 2 to 6 with start 1 becomes 5 to 9 with start 4.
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
        // Its refusal, such as Invalid for a source that is too long, becomes the gesture's own.
        return set_property_expression(comps, comp, layer, path, kind, change);
    });
}

}  // namespace document
