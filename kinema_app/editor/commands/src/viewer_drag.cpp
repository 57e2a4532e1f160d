/*
 * Moves and ends the drags held in the viewer. viewer_drag_move turns the pointer into a
 * composition point and visits the held drag with DragMove, whose overloads either run a gesture
 * edit on the session or change the view, the tracker or the drag itself. Drags with a last point
 * advance it after a step, so a move applies just the distance since the one before; Pan and
 * Resize measure from the press instead. viewer_drag_end drops the drag and then builds the drawn
 * shape or region, whose moves had only tracked the end point.
 */
#include "editor/commands/viewer_drag.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <variant>

#include "document/gestures/gestures.hpp"
#include "document/gestures/world_transform.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/comp_space_points.hpp"
#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/drawn_shape.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/moved_layers.hpp"
#include "editor/commands/new_key_settings.hpp"
#include "editor/commands/viewer_coords.hpp"
#include "model/ui_rows.hpp"

namespace editor::commands {

namespace {

using animation::Vec2;
using document::Affine2;
using model::UiRow;

// Applied to movement in composition units: 100 units turn the camera by 0.4 radians, about 23
// degrees.
constexpr double kOrbitRadiansPerPixel = 0.004;
constexpr double kRegionAbove = 4.0;  // a region must be wider and higher than this

// One move of the pointer to `q` (composition units), applied to the drag in progress.
struct DragMove {
    Editor& editor;
    EditorHost& host;
    document::DocumentSession* session;  // the current document, or null
    CompPoint q;

    Vec2 from(CompPoint last) const { return {q.x - last.x, q.y - last.y}; }
    // The pointer's movement since `last` in the space `m` maps into the composition; none,
    // with the refusal shown, when `m` cannot be undone (a layer at scale 0).
    std::optional<Vec2> from_in(const Affine2& m, CompPoint last) const {
        // A movement is a difference of two points, so the linear part of the transform is enough.
        // Under a plain scale of 2, a pointer movement of 10 units is 5 in the layer's space.
        const std::optional<Vec2> delta = document::inverse_linear_apply(m, from(last));
        if (!delta) show_gesture_refusal(editor, host, animation::refusal_text(animation::Refusal::Invalid));
        return delta;
    }
    animation::Interp ease() const { return new_key_interp(host.default_ease()); }
    // Reads the session without a test, as world edits through run() do, so an overload must
    // return on a null session before using either.
    double playhead() const { return session->playhead; }
    Affine2 world(std::uint64_t layer) const { return world_at_playhead(editor, layer); }
    Affine2 parent_world(std::uint64_t layer) const { return parent_world_at_playhead(editor, layer); }

    // Runs one gesture edit on the current document and shows what it answered.
    template <class Record>
    void run(document::CommitResult (*gesture)(document::DocumentSession&, std::string_view, const Record&,
                                               document::EditClock::time_point),
             UiRow label, const Record& record) {
        (void)finish_gesture_commit(editor, host, gesture(*session, ui_text(label), record, host.now()));
    }

    // The press point goes back under the pointer: the pan moves by the view's image of
    // the distance between them, zoomed and turned.
    void operator()(drag::Pan& pan) const {
        const std::optional<canvas::surface::ViewTransform> view = host.viewer_view();
        if (!view) return;
        const canvas::surface::ViewPoint to = canvas::surface::forward_view_point(*view, q.x, q.y);
        const canvas::surface::ViewPoint from = canvas::surface::forward_view_point(*view, pan.press.x, pan.press.y);
        // At zoom 2 without a turn, a pointer 5 units right of the press pans by 10 pixels. That
        // brings the press point back under the pointer, which is why pan.press stays fixed while
        // other drags advance their last point.
        const double dx = to.x - from.x, dy = to.y - from.y;
        if (std::isfinite(dx) && std::isfinite(dy)) host.pan_viewer_by(dx, dy);
    }
    void operator()(drag::MoveLayers& move) {
        if (!session) return;
        run(document::drag_move_layers, UiRow::StepMove,
            document::MoveLayersDrag{collect_moved_layers(editor, move.layers), playhead(), from(move.last), ease()});
        // Set after the run, because from(move.last) above needs the earlier point. It advances
        // whatever the gesture answered, so a refused step is not made up for by a later one.
        move.last = q;
        document::advance_tour(editor.documents, host, "move");
    }
    void operator()(drag::MovePivot& pivot) {
        if (!session) return;
        // The movement is handed over in composition units together with the layer's and its
        // parent's transforms, whereas the mask, pin and path drags convert it first.
        run(document::drag_move_pivot, UiRow::StepMovePivot,
            document::MovePivotDrag{pivot.layer, playhead(), world(pivot.layer), from(pivot.last),
                                    parent_world(pivot.layer), ease()});
        pivot.last = q;
    }
    void operator()(drag::Resize& resize) {
        if (!session) return;
        // The ratio compares distances from the pivot: pressed 100 away and now 150 away gives
        // 1.5. It goes with the scale stored in the drag, which is not updated here, so steps do
        // not build on each other. The floor of 1e-6 avoids dividing by 0 when the press was on
        // the pivot.
        const double reach = std::hypot(resize.press.x - resize.pivot.x, resize.press.y - resize.pivot.y);
        const double ratio = std::hypot(q.x - resize.pivot.x, q.y - resize.pivot.y) / std::max(reach, 1e-6);
        if (!std::isfinite(ratio)) return;
        run(document::drag_resize_layer, UiRow::StepResize,
            document::ResizeDrag{resize.layer, playhead(), {resize.scale.x, resize.scale.y}, ratio, ease()});
    }
    void operator()(drag::Rotate& rotate) {
        if (!session) return;
        // The angle from atan2 jumps between 180 and -180 degrees behind the pivot. Going from 175
        // to -175, the plain difference is -350 degrees, which the remainder turns into 10.
        const double angle = std::atan2(q.y - rotate.pivot.y, q.x - rotate.pivot.x);
        // The turn since the last move, the short way round, so crossing the half turn
        // behind the pivot does not spin the layer a whole turn back.
        const double turn = std::remainder(angle - rotate.last_angle, 2 * std::numbers::pi);
        if (!std::isfinite(turn)) return;
        // The gesture is given the turn in degrees, so a quarter turn arrives as 90 rather than
        // half of pi.
        run(document::drag_rotate_layer, UiRow::StepRotate,
            document::RotateDrag{rotate.layer, playhead(), turn * 180.0 / std::numbers::pi, ease()});
        rotate.last_angle = angle;
    }
    void operator()(drag::OrbitCamera& orbit) {
        if (!session) return;
        const Vec2 d = from(orbit.last);
        run(document::drag_orbit_camera, UiRow::StepOrbitCamera,
            document::OrbitDrag{orbit.camera, playhead(), d.x * kOrbitRadiansPerPixel, d.y * kOrbitRadiansPerPixel,
                                ease()});
        orbit.last = q;
    }
    // Only the end point follows the pointer; nothing is made in the document until
    // viewer_drag_end.
    void operator()(drag::DrawShape& shape) const { shape.end = q; }
    void operator()(drag::DrawRegion& region) const { region.end = q; }
    void operator()(drag::MaskPoint& point) {
        if (!session) return;
        // The mask point follows the placement of the layer's drawn outline; without an outline a
        // default transform is used.
        const render::LayerOutline* outline = drawn_outline(editor, point.layer);
        const std::optional<Vec2> delta = from_in(outline ? placement(*outline) : Affine2{}, point.last);
        // Leaving here keeps point.last where it was, so the distance still counts on a later move
        // that can be converted.
        if (!delta) return;
        run(document::drag_mask_point, UiRow::StepChangeMaskShape,
            document::MaskPointDrag{point.layer, playhead(), point.mask, point.point, *delta, ease()});
        point.last = q;
    }
    void operator()(drag::Pin& pin) {
        if (!session) return;
        // The pin's movement is given in the layer's own space, so the layer's whole world
        // transform is undone.
        const std::optional<Vec2> delta = from_in(world(pin.layer), pin.last);
        if (!delta) return;
        run(document::drag_puppet_pin, UiRow::StepMovePin,
            document::PuppetPinDrag{pin.layer, playhead(), pin.effect, pin.pin, *delta, ease()});
        pin.last = q;
    }
    void operator()(drag::ShapePoint& point) {
        if (!session) return;
        // A path gone from the layer still runs the gesture, which says why nothing moves.
        const std::optional<ShapePathInComp> shape = shape_path_in_comp(editor, point.layer, point.path);
        // The path's own transform is preferred to the layer's, since a path may be placed
        // differently inside its layer.
        const std::optional<Vec2> delta = from_in(shape ? shape->to_comp : world(point.layer), point.last);
        if (!delta) return;
        run(document::drag_shape_point, UiRow::StepMoveShapePoint,
            document::ShapePointDrag{point.path, point.layer, playhead(), point.point, *delta, ease()});
        point.last = q;
    }
    void operator()(drag::PathKeys& keys) {
        if (!session) return;
        // A layer's position is expressed in its parent's space, so the parent's transform is
        // undone here and not the layer's own. The edit goes to the key's time, whatever the
        // playhead shows.
        const std::optional<Vec2> delta = from_in(parent_world(keys.layer), keys.last);
        if (!delta) return;
        run(document::drag_position_key, UiRow::StepMoveKeyframes,
            document::PositionKeyDrag{keys.layer, keys.key_time, *delta, ease()});
        keys.last = q;
    }
    void operator()(drag::FollowHandle& handle) const {
        // An index past the tracker's points moves nothing. The last point advances all the same,
        // so the handle does not jump if it can move again later.
        if (editor.tracker && editor.tracker->mode != 255 && handle.handle < editor.tracker->points.size()) {
            CompPoint& moved = editor.tracker->points[handle.handle];
            moved = moved + (q - handle.last);
        }
        handle.last = q;
    }
    // The timeline moves its own drags.
    template <class Timeline>
    void operator()(Timeline&) const {}
};

void end_region(Editor& editor, const drag::DrawRegion& region) {
    // Sorting the corners lets the region be drawn in any direction: from (300, 200) to (100, 250)
    // gives x 100, y 200, width 200, height 50.
    const double x0 = std::min(region.start.x, region.end.x), x1 = std::max(region.start.x, region.end.x);
    const double y0 = std::min(region.start.y, region.end.y), y1 = std::max(region.start.y, region.end.y);
    // A click or a thin sliver, 4 units or less either way, removes the region instead of setting
    // one. The drawing mode ends in both cases.
    if (x1 - x0 > kRegionAbove && y1 - y0 > kRegionAbove) {
        editor.region = render::FrameRect{x0, y0, x1 - x0, y1 - y0};
    } else {
        editor.region.reset();
    }
    editor.region_mode = false;
}

}  // namespace

void viewer_drag_move(Editor& editor, EditorHost& host, const gui::MouseMoveEvent& event) {
    // Outside the viewer there is no point, so the readout empties and a held drag waits where it
    // is until the pointer returns.
    const std::optional<CompPoint> q =
        in_viewer(host, event.position) ? viewer_point_to_comp(host, event.position) : std::nullopt;
    std::optional<CompPoint> readout;
    // Rounding down names the composition pixel under the pointer, also left of 0: -0.2 reads as
    // -1. Movement within one pixel then leaves the readout equal and asks for no redraw.
    if (q) readout = CompPoint{std::floor(q->x), std::floor(q->y)};
    if (readout != editor.pointer_position) {
        editor.pointer_position = readout;
        host.notify();
    }
    if (!event.dragging() || !q || !editor.drag || is_timeline_drag(*editor.drag)) return;
    CanvasDrag* held = drag_in_view(editor);
    if (!held) return;
    // Drag types without an overload of their own fall to the template, which does nothing.
    std::visit(DragMove{editor, host, current_session(editor), *q}, *held);
    host.notify();
}

void viewer_drag_end(Editor& editor, EditorHost& host, const gui::MouseUpEvent&) {
    if (!editor.drag || is_timeline_drag(*editor.drag)) return;
    const CanvasDrag* held = drag_in_view(editor);
    std::optional<CanvasDrag> ended;
    // Copied before drop_drag, as the pointer need not stay valid once the editor's drag is gone.
    if (held) ended = *held;
    drop_drag(editor);
    // Drags that edit the session did so on each move, so only a drawn shape or region has work
    // left at the release.
    if (const auto* shape = ended ? std::get_if<drag::DrawShape>(&*ended) : nullptr) {
        make_drawn_shape(editor, host, *shape);
        document::advance_tour(editor.documents, host, "shape");
    } else if (const auto* region = ended ? std::get_if<drag::DrawRegion>(&*ended) : nullptr) {
        end_region(editor, *region);
    }
    host.notify();
}

}  // namespace editor::commands
