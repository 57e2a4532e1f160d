/*
 * Ties each editor action type to the command that carries it out. One static table holds a row
 * per action: its type, its handler, a function that registers the type and a function that
 * attaches a listener for it. `register_editor_actions` walks the table to register the types, and
 * `register_actions` walks it again to put the listeners on a root element. When an action
 * arrives, its listener finds the editor through the app's global handle and runs the handler on
 * it with the editor's host.
 */
#include "editor/controller/action_routes.hpp"

#include <array>

#include "document/history/property_reveal.hpp"
#include "document/ops/key_easing_actions.hpp"
#include "document/sessions/demo_document.hpp"
#include "editor/actions.hpp"
#include "editor/commands/box_commands.hpp"
#include "editor/commands/cancel.hpp"
#include "editor/commands/clipboard.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/layer_edits.hpp"
#include "editor/commands/layer_order.hpp"
#include "editor/commands/layer_selection.hpp"
#include "editor/commands/layer_timing_commands.hpp"
#include "editor/commands/marker_commands.hpp"
#include "editor/commands/new_layers.hpp"
#include "editor/commands/property_reveal.hpp"
#include "editor/commands/tool_commands.hpp"
#include "editor/commands/transport_commands.hpp"
#include "editor/commands/view_commands.hpp"

namespace editor::controller {

namespace {

namespace c = commands;
using document::KeyEasingAction;
using document::PropertyReveal;

// The listener holds only the handler, so it fits in the listener's own storage; it
// reaches the app's editor through its handle.
template <class A>
void attach(gui::Div& root, ActionHandler handler) {
    // The handler is copied into the listener, while the action value itself is ignored: handlers
    // get just the editor and its host, so anything that varies between actions has to be fixed in
    // the table row.
    root.on_action<A>([handler](const A&, gui::Window&, gui::App& app) {
        // The handle is looked up each time an action arrives, not when the listener is attached.
        // Without a global handle, or once the editor or its host is gone, the action does
        // nothing.
        if (const EditorHandle* handle = app.try_global<EditorHandle>()) update_editor(app, handle->editor, handler);
    });
}

// Wraps the registry's template call in a plain function, so that a table row can hold its address
// and register the type later without naming it.
template <class A>
bool add(gui::ActionRegistry& registry) {
    return registry.add<A>();
}

// Fills a whole row from the one type `A`, so the type id, the registration and the listener
// cannot disagree about which action they serve. The order of the values must follow the fields of
// `ActionRoute`.
template <class A>
ActionRoute route(ActionHandler handler) {
    return {typeid(A), handler, &add<A>, &attach<A>};
}

// Carries the tool as a template argument, which gives each tool its own function with the two
// parameters a handler takes and nothing to capture. `choose<Tool::Hand>` is thus a complete
// handler.
template <Tool T>
void choose(Editor& e, EditorHost& h) {
    c::choose_tool(e, h, T);
}

// Same pattern as `choose`: the easing is part of the function's type, so
// `ease<KeyEasingAction::EaseIn>` fits in a row as it stands.
template <KeyEasingAction K>
void ease(Editor& e, EditorHost& h) {
    c::ease_selected_keys(e, h, K);
}

// One command covers the four order actions, from `ToFront` to `ToBack`; the mode alone tells them
// apart.
template <c::ReorderMode M>
void reorder(Editor& e, EditorHost& h) {
    c::reorder_layers(e, h, M);
}

// The three sheet actions differ just in the mode: new project, new composition, or the settings
// of a composition.
template <CompSheetMode M>
void comp_sheet(Editor& e, EditorHost& h) {
    c::open_comp_sheet(e, h, M);
}

// Asks for one property by its path, such as "/transform/scale". The path is spelled out in the
// table rows, so a renamed property has to be changed there too.
void reveal_path(Editor& e, EditorHost& h, const char* path) {
    c::toggle_property_reveal(e, h, PropertyReveal{PropertyReveal::Kind::Path, path});
}

// For reveals that cover a group instead of one property, such as `Animated` and `Masks`; the path
// part stays empty.
void reveal_kind(Editor& e, EditorHost& h, PropertyReveal::Kind kind) {
    c::toggle_property_reveal(e, h, PropertyReveal{kind, {}});
}

using namespace kinema;

// The table is built on the first call and then lives until the program ends, so spans and
// references to it stay valid. Its size is written twice here and must grow with each new row;
// more rows than 106 do not compile. Two actions may share a command, as `Export` and
// `RenderQueue` do, but each needs a row of its own. `ToolRect` is the one shape tool here that
// cycles instead of choosing a fixed tool.
const std::array<ActionRoute, 106>& routes() {
    static const std::array<ActionRoute, 106> table{{
        route<Relink>(&c::find_missing_files),
        route<Redo>([](Editor& e, EditorHost& h) { c::undo_redo(e, h, false); }),
        route<Copy>(&c::copy_to_clipboard),
        route<Paste>(&c::paste_from_clipboard),
        route<Duplicate>(&c::duplicate_layers),
        route<Export>(&c::open_render_sheet),
        route<RenderQueue>(&c::open_render_sheet),
        route<SaveFrame>(&c::save_frame),
        route<Undo>([](Editor& e, EditorHost& h) { c::undo_redo(e, h, true); }),
        route<Delete>(&c::delete_selection),
        route<TrimOut>(&c::trim_out),
        route<MoveInHere>(&c::move_in_here),
        route<MoveOutHere>(&c::move_out_here),
        route<Precompose>(&c::precompose_selection),
        route<SelectAll>(&c::select_all),
        route<Deselect>(&c::deselect_all),
        route<SplitLayer>(&c::split_layers),
        route<TrimIn>(&c::trim_in),
        route<NewText>(&c::new_text),
        route<NewCamera>(&c::new_camera),
        route<NewLight>(&c::new_light),
        route<BringToFront>(&reorder<c::ReorderMode::ToFront>),
        route<NewProject>(&comp_sheet<CompSheetMode::NewProject>),
        route<NewSolid>(&c::new_solid),
        route<NewShape>(&c::new_shape),
        route<NewNull>(&c::new_null),
        route<NewAdjustment>(&c::new_adjustment),
        route<BringForward>(&reorder<c::ReorderMode::Forward>),
        route<SendBackward>(&reorder<c::ReorderMode::Backward>),
        route<TimeRemap>(&c::toggle_time_remap),
        route<TimeReverse>(&c::time_reverse),
        route<FreezeFrame>(&c::freeze_frame),
        route<SendToBack>(&reorder<c::ReorderMode::ToBack>),
        route<CenterAnchor>(&c::center_anchor),
        route<FitToComp>(&c::fit_to_comp),
        route<ResetTransform>(&c::reset_transform),
        route<StretchDialog>(&c::show_stretch_controls),
        route<AddKeyframe>(&c::add_keyframe),
        route<EaseOut>(&ease<KeyEasingAction::EaseOut>),
        route<EaseEven>(&ease<KeyEasingAction::EaseEven>),
        route<EaseJump>(&ease<KeyEasingAction::EaseJump>),
        route<ReverseKeys>(&ease<KeyEasingAction::ReverseKeys>),
        route<DeleteKeys>(&c::delete_selected_keys),
        route<EaseSmooth>(&ease<KeyEasingAction::EaseSmooth>),
        route<EaseIn>(&ease<KeyEasingAction::EaseIn>),
        route<WigglerDialog>(&c::open_wiggler),
        route<PrevKey>([](Editor& e, EditorHost& h) { c::go_to_adjacent_key(e, h, false); }),
        route<RevealRotation>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/rotation"); }),
        route<RevealOpacity>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/opacity"); }),
        route<RevealAnchor>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/anchor"); }),
        route<RevealAnimated>([](Editor& e, EditorHost& h) { reveal_kind(e, h, PropertyReveal::Kind::Animated); }),
        route<NextKey>([](Editor& e, EditorHost& h) { c::go_to_adjacent_key(e, h, true); }),
        route<RevealPosition>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/position"); }),
        route<RevealScale>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/scale"); }),
        route<RevealEffects>(&c::reveal_effects),
        route<AddMarker>(&c::add_marker),
        route<WorkAreaStart>(&c::set_work_area_start),
        route<WorkAreaEnd>(&c::set_work_area_end),
        route<TrimToWorkArea>(&c::trim_to_work_area),
        route<RevealMasks>([](Editor& e, EditorHost& h) { reveal_kind(e, h, PropertyReveal::Kind::Masks); }),
        route<RevealAudio>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/content/level"); }),
        route<GoLayerIn>(&c::go_layer_in),
        route<GoLayerOut>(&c::go_layer_out),
        route<PlayPause>(&c::play_pause),
        route<ToggleLoop>(&c::toggle_loop),
        route<ClearPreview>(&c::clear_preview),
        route<ZoomIn>(&c::zoom_in),
        route<ZoomOut>(&c::zoom_out),
        route<StepBack>([](Editor& e, EditorHost& h) { c::step_frames(e, h, -1); }),
        route<StepForward>([](Editor& e, EditorHost& h) { c::step_frames(e, h, 1); }),
        route<GoStart>(&c::go_start),
        route<GoEnd>(&c::go_end),
        route<ZoomFit>(&c::zoom_fit),
        route<ToggleGraph>(&c::toggle_graph),
        route<ToggleGrid>(&c::toggle_grid),
        route<ToggleSafe>(&c::toggle_safe_areas),
        route<ToggleChecker>(&c::toggle_checkerboard),
        route<Zoom100>(&c::zoom_actual),
        route<TimelineZoomIn>(&c::timeline_zoom_in),
        route<TimelineZoomOut>(&c::timeline_zoom_out),
        route<TimelineFit>(&c::timeline_fit),
        route<Open>(&c::open_files),
        route<Save>([](Editor& e, EditorHost& h) { c::save_current(e, h, false); }),
        route<SaveAs>([](Editor& e, EditorHost& h) { c::save_current(e, h, true); }),
        route<Import>(&c::import_into_project),
        route<ToggleRegion>(&c::toggle_region),
        route<ToolOrbit>(&choose<Tool::Orbit>),
        route<ToolPanBehind>(&choose<Tool::PanBehind>),
        route<ToolPin>(&choose<Tool::Pin>),
        route<NewComp>(&comp_sheet<CompSheetMode::NewComposition>),
        route<ToolSelect>(&choose<Tool::Select>),
        route<ToolHand>(&choose<Tool::Hand>),
        route<ToolZoom>(&choose<Tool::Zoom>),
        route<ToolRotate>(&choose<Tool::Rotate>),
        route<ToolRect>(&c::cycle_shape_tool),
        route<ToolEllipse>(&choose<Tool::Ellipse>),
        route<FullScreen>(&c::toggle_full_screen),
        route<CloseMenu>(&c::close_layer_menu),
        route<Cancel>(&c::cancel),
        route<ToolStar>(&choose<Tool::Star>),
        route<ToolPen>(&choose<Tool::Pen>),
        route<ToolText>(&choose<Tool::Type>),
        route<NewMask>(&c::new_mask),
        route<CompSettings>(&comp_sheet<CompSheetMode::CompositionSettings>),
        route<ShowStart>(&c::show_start),
        route<OpenDemo>([](Editor& e, EditorHost& h) { document::open_demo_project(e.documents, h); }),
    }};
    return table;
}

}  // namespace

// Hands out a view, not a copy; it stays valid because the table is static.
std::span<const ActionRoute> action_routes() { return routes(); }

// Returns false when at least one type could not be added; the types that were added stay
// registered.
bool register_editor_actions(gui::ActionRegistry& registry) {
    // Every registration runs, so one taken name does not hide the others.
    bool all_added = true;
    // The call must stand to the left of `&&`. With results true, false, true all three calls run
    // and the answer is false; with the operands swapped, the third call would be skipped.
    for (const ActionRoute& r : action_routes()) all_added = r.add(registry) && all_added;
    return all_added;
}

// Takes the element by value and gives it back, so the caller must go on with the returned one.
gui::Div register_actions(gui::Div root) {
    const std::span<const ActionRoute> table = action_routes();
    // Makes room for all the listeners at once, since the loop below adds one per row.
    root.reserve_actions(table.size());
    for (const ActionRoute& r : table) r.attach(root, r.handler);
    return root;
}

}  // namespace editor::controller
