#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "document/gestures/gestures.hpp"
#include "editable_layer.hpp"
#include "gesture_frame.hpp"

namespace document {

using animation::Refusal;

CommitResult drag_mask_point(DocumentSession& session, std::string_view label, const MaskPointDrag& drag,
                             EditClock::time_point now) {
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        const EditableLayer found = find_editable_layer(comps, comp, drag.layer);
        if (!found.layer) return found.refusal;
        if (drag.mask >= found.layer->masks.size()) return Refusal::Nothing;
        auto& path = found.layer->masks[drag.mask].path;
        const double t = drag.time - found.layer->start;
        animation::Path shape = animation::animated_value_at(path, t);
        if (drag.point >= shape.vertices.size()) return Refusal::Nothing;
        animation::Vec2& point = shape.vertices[drag.point].point;
        point = {point.x + drag.delta.x, point.y + drag.delta.y};
        return animation::set_value_at_path(path, std::move(shape), drag.ease, t);
    });
}

}  // namespace document
