#include "editor/controller/action_routes.hpp"

#include <algorithm>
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

template <class A>
void attach(gui::Div& root, const WeakEditor& editor, ActionHandler handler) {
    root.on_action<A>(
        [editor, handler](const A&, gui::Window&, gui::App& app) { update_editor(app, editor, handler); });
}

template <class A>
ActionRoute route(ActionHandler handler) {
    return {typeid(A), handler, &attach<A>};
}

template <Tool T>
void choose(Editor& e, EditorHost& h) {
    c::choose_tool(e, h, T);
}

template <KeyEasingAction K>
void ease(Editor& e, EditorHost& h) {
    c::ease_selected_keys(e, h, K);
}

template <c::ReorderMode M>
void reorder(Editor& e, EditorHost& h) {
    c::reorder_layers(e, h, M);
}

template <CompSheetMode M>
void comp_sheet(Editor& e, EditorHost& h) {
    c::open_comp_sheet(e, h, M);
}

void reveal_path(Editor& e, EditorHost& h, const char* path) {
    c::toggle_property_reveal(e, h, PropertyReveal{PropertyReveal::Kind::Path, path});
}

void reveal_kind(Editor& e, EditorHost& h, PropertyReveal::Kind kind) {
    c::toggle_property_reveal(e, h, PropertyReveal{kind, {}});
}

using namespace kinema;

const std::array<ActionRoute, 106>& routes() {
    static const std::array<ActionRoute, 106> table{{
        route<NewProject>(&comp_sheet<CompSheetMode::NewProject>),
        route<NewComp>(&comp_sheet<CompSheetMode::NewComposition>),
        route<CompSettings>(&comp_sheet<CompSheetMode::CompositionSettings>),
        route<ShowStart>(&c::show_start),
        route<OpenDemo>([](Editor& e, EditorHost& h) { document::open_demo_project(e.documents, h); }),
        route<Open>(&c::open_files),
        route<Save>([](Editor& e, EditorHost& h) { c::save_current(e, h, false); }),
        route<SaveAs>([](Editor& e, EditorHost& h) { c::save_current(e, h, true); }),
        route<Import>(&c::import_into_project),
        route<Relink>(&c::find_missing_files),
        route<Export>(&c::open_render_sheet),
        route<RenderQueue>(&c::open_render_sheet),
        route<SaveFrame>(&c::save_frame),
        route<Undo>([](Editor& e, EditorHost& h) { c::undo_redo(e, h, true); }),
        route<Redo>([](Editor& e, EditorHost& h) { c::undo_redo(e, h, false); }),
        route<Copy>(&c::copy_to_clipboard),
        route<Paste>(&c::paste_from_clipboard),
        route<Duplicate>(&c::duplicate_layers),
        route<Delete>(&c::delete_selection),
        route<SelectAll>(&c::select_all),
        route<Deselect>(&c::deselect_all),
        route<SplitLayer>(&c::split_layers),
        route<TrimIn>(&c::trim_in),
        route<TrimOut>(&c::trim_out),
        route<MoveInHere>(&c::move_in_here),
        route<MoveOutHere>(&c::move_out_here),
        route<Precompose>(&c::precompose_selection),
        route<NewText>(&c::new_text),
        route<NewShape>(&c::new_shape),
        route<NewSolid>(&c::new_solid),
        route<NewNull>(&c::new_null),
        route<NewAdjustment>(&c::new_adjustment),
        route<NewCamera>(&c::new_camera),
        route<NewLight>(&c::new_light),
        route<BringToFront>(&reorder<c::ReorderMode::ToFront>),
        route<BringForward>(&reorder<c::ReorderMode::Forward>),
        route<SendBackward>(&reorder<c::ReorderMode::Backward>),
        route<SendToBack>(&reorder<c::ReorderMode::ToBack>),
        route<CenterAnchor>(&c::center_anchor),
        route<FitToComp>(&c::fit_to_comp),
        route<ResetTransform>(&c::reset_transform),
        route<TimeRemap>(&c::toggle_time_remap),
        route<TimeReverse>(&c::time_reverse),
        route<FreezeFrame>(&c::freeze_frame),
        route<StretchDialog>(&c::show_stretch_controls),
        route<AddKeyframe>(&c::add_keyframe),
        route<DeleteKeys>(&c::delete_selected_keys),
        route<EaseSmooth>(&ease<KeyEasingAction::EaseSmooth>),
        route<EaseIn>(&ease<KeyEasingAction::EaseIn>),
        route<EaseOut>(&ease<KeyEasingAction::EaseOut>),
        route<EaseEven>(&ease<KeyEasingAction::EaseEven>),
        route<EaseJump>(&ease<KeyEasingAction::EaseJump>),
        route<ReverseKeys>(&ease<KeyEasingAction::ReverseKeys>),
        route<WigglerDialog>(&c::open_wiggler),
        route<PrevKey>([](Editor& e, EditorHost& h) { c::go_to_adjacent_key(e, h, false); }),
        route<NextKey>([](Editor& e, EditorHost& h) { c::go_to_adjacent_key(e, h, true); }),
        route<RevealPosition>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/position"); }),
        route<RevealScale>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/scale"); }),
        route<RevealRotation>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/rotation"); }),
        route<RevealOpacity>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/opacity"); }),
        route<RevealAnchor>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/transform/anchor"); }),
        route<RevealAnimated>([](Editor& e, EditorHost& h) { reveal_kind(e, h, PropertyReveal::Kind::Animated); }),
        route<RevealEffects>(&c::reveal_effects),
        route<RevealMasks>([](Editor& e, EditorHost& h) { reveal_kind(e, h, PropertyReveal::Kind::Masks); }),
        route<RevealAudio>([](Editor& e, EditorHost& h) { reveal_path(e, h, "/content/level"); }),
        route<GoLayerIn>(&c::go_layer_in),
        route<GoLayerOut>(&c::go_layer_out),
        route<AddMarker>(&c::add_marker),
        route<WorkAreaStart>(&c::set_work_area_start),
        route<WorkAreaEnd>(&c::set_work_area_end),
        route<TrimToWorkArea>(&c::trim_to_work_area),
        route<PlayPause>(&c::play_pause),
        route<StepBack>([](Editor& e, EditorHost& h) { c::step_frames(e, h, -1); }),
        route<StepForward>([](Editor& e, EditorHost& h) { c::step_frames(e, h, 1); }),
        route<GoStart>(&c::go_start),
        route<GoEnd>(&c::go_end),
        route<ToggleLoop>(&c::toggle_loop),
        route<ClearPreview>(&c::clear_preview),
        route<ZoomIn>(&c::zoom_in),
        route<ZoomOut>(&c::zoom_out),
        route<ZoomFit>(&c::zoom_fit),
        route<Zoom100>(&c::zoom_actual),
        route<TimelineZoomIn>(&c::timeline_zoom_in),
        route<TimelineZoomOut>(&c::timeline_zoom_out),
        route<TimelineFit>(&c::timeline_fit),
        route<ToggleGraph>(&c::toggle_graph),
        route<ToggleGrid>(&c::toggle_grid),
        route<ToggleSafe>(&c::toggle_safe_areas),
        route<ToggleChecker>(&c::toggle_checkerboard),
        route<ToggleRegion>(&c::toggle_region),
        route<ToolSelect>(&choose<Tool::Select>),
        route<ToolHand>(&choose<Tool::Hand>),
        route<ToolZoom>(&choose<Tool::Zoom>),
        route<ToolRotate>(&choose<Tool::Rotate>),
        route<ToolOrbit>(&choose<Tool::Orbit>),
        route<ToolPanBehind>(&choose<Tool::PanBehind>),
        route<ToolPin>(&choose<Tool::Pin>),
        route<ToolRect>(&c::cycle_shape_tool),
        route<ToolEllipse>(&choose<Tool::Ellipse>),
        route<ToolStar>(&choose<Tool::Star>),
        route<ToolPen>(&choose<Tool::Pen>),
        route<ToolText>(&choose<Tool::Type>),
        route<NewMask>(&c::new_mask),
        route<FullScreen>(&c::toggle_full_screen),
        route<CloseMenu>(&c::close_layer_menu),
        route<Cancel>(&c::cancel),
    }};
    return table;
}

}  // namespace

std::span<const ActionRoute> action_routes() { return routes(); }

bool route_editor_action(const gui::Action& action, Editor& editor, EditorHost& host) {
    const std::span<const ActionRoute> table = action_routes();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const ActionRoute& r) { return r.type == action.type(); });
    if (found == table.end()) return false;
    found->handler(editor, host);
    return true;
}

gui::Div register_actions(gui::Div root, WeakEditor editor) {
    for (const ActionRoute& r : action_routes()) r.attach(root, editor, r.handler);
    return root;
}

}  // namespace editor::controller
