#include <cmath>

#include "document/gestures/gestures.hpp"
#include "editable_layer.hpp"
#include "gesture_frame.hpp"

namespace document {

using animation::Refusal;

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
