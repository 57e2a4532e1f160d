/*
 * Answers what lies under a composition point and which layer a tool should act on. layer_box_at
 * searches the boxes left by the last published frame, and pick_layer_at builds on it to update
 * the selection as well. The tracker boxes and the orbit camera are looked up from the editor's
 * present state, and nothing is returned when that state no longer fits.
 */
#include "editor/commands/viewer_hit_tests.hpp"

#include "editor/commands/follow_settings.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "document/sessions/documents.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/follow_settings.hpp"
#include "model/edit_access.hpp"
#include "platform/contains.hpp"

namespace editor::commands {

namespace {

bool holds(const render::LayerOutline& o, CompPoint p) {
    // Written as negated comparisons so that a not-a-number size is refused along with zero and
    // negative ones.
    if (!(o.width > 0) || !(o.height > 0)) return false;
    const std::optional<document::Affine2> inverse = platform::geometry::invert(placement(o));
    if (!inverse) return false;
    // The point is brought into the outline's own space, where even a turned or skewed box is a
    // plain rectangle. A placement that cannot be inverted holds no point.
    const CompPoint q = platform::geometry::apply(*inverse, p);
    return o.x <= q.x && q.x < o.x + o.width && o.y <= q.y && q.y < o.y + o.height;
}

}  // namespace

std::optional<std::uint64_t> layer_box_at(const Editor& editor, CompPoint p) {
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp || current_view(editor) != editor.layer_boxes_of) return std::nullopt;
    // Searched from the back, so where boxes overlap the later one in the list wins.
    for (auto box = editor.layer_boxes.rbegin(); box != editor.layer_boxes.rend(); ++box) {
        // position_of answers the list's size for an id it does not find; such a box belongs to a
        // layer that has since gone.
        if (model::position_of(comp->layers, box->layer) == comp->layers.size()) continue;
        if (holds(*box, p)) return box->layer;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> pick_layer_at(Editor& editor, EditorHost& host, CompPoint p, bool extend) {
    if (!current_session(editor)) return std::nullopt;
    const std::vector<std::uint64_t> before = document::selected_layer_ids(editor.documents);
    if (const std::optional<std::uint64_t> hit = layer_box_at(editor, p)) {
        // Pressing a layer that is already selected keeps the whole selection, so several layers
        // can be acted on together. Otherwise, with 3 and 5 selected, a hit on 8 gives 3, 5, 8
        // when extending and just 8 when not.
        if (!platform::contains(before, *hit)) {
            document::Selection selection;
            if (extend) selection.layers = before;
            selection.layers.push_back(*hit);
            document::set_selection(editor.documents, host, std::move(selection));
        }
        return hit;
    }
    if (!extend) {
        document::set_selection(editor.documents, host, {});
        return std::nullopt;
    }
    if (before.empty()) return std::nullopt;
    // An extending press on empty space keeps the selection and answers its first layer, so the
    // tool still has a target.
    return before.front();
}

std::vector<platform::geometry::Rect> track_point_boxes(const Editor& editor) {
    if (!editor.tracker) return {};
    const TrackerSetup& setup = *editor.tracker;
    if (current_view(editor) != setup.view ||
        !platform::contains(document::selected_layer_ids(editor.documents), setup.layer))
        return {};
    const std::size_t count = followed_point_count(setup);
    const double half = setup.size / 2;
    std::vector<platform::geometry::Rect> boxes;
    for (std::size_t i = 0; i < count; ++i) {
        const CompPoint c = setup.points[i];
        // Left, top, right and bottom: size 20 around (100, 50) gives 90, 40, 110, 60.
        boxes.push_back({c.x - half, c.y - half, c.x + half, c.y + half});
    }
    return boxes;
}

std::optional<std::uint64_t> orbit_camera_target(const Editor& editor) {
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return std::nullopt;
    // The active camera counts only while its layer exists; failing that, the last camera in the
    // layer list is taken.
    if (comp->active_camera && model::position_of(comp->layers, *comp->active_camera) < comp->layers.size())
        return comp->active_camera;
    // The test comes before the decrement, so index 0 is still visited and an empty list ends at
    // once without wrapping.
    for (std::size_t l = comp->layers.size(); l-- > 0;)
        if (std::holds_alternative<model::Camera>(comp->layers[l].content)) return comp->layers[l].id;
    return std::nullopt;
}

}  // namespace editor::commands
