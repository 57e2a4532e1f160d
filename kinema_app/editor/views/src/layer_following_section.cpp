/*
 * Builds the section that marks points on a video or composition layer and starts following their
 * movement. The marks live in the editor as one tracker set-up, which is replaced by a default
 * when it belongs to another layer or view. The mode buttons and sliders change the stored set-up
 * through commands, and the section reads it back on the next build. While a job runs, its
 * progress and a cancel button take the place of the start buttons.
 */
#include "layer_following_section.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "editor/commands/drawn_boxes.hpp"
#include "editor/commands/follow_jobs.hpp"
#include "editor/commands/follow_settings.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/bar_button.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "platform/saturate.hpp"
#include "ui/components/button.hpp"
#include "ui/components/section.hpp"
#include "ui/components/segmented.hpp"
#include "ui/components/slider.hpp"
#include "ui/text_preset.hpp"
#include "ui/widget_strings.hpp"

namespace editor::views {

namespace {

using commands::FollowAreaField;
using commands::FollowJobKind;
using gui::div;
using model::UiRow;

// The mode byte is the position of its segment in the mode control: 0 for one point, 1 for two
// points, 2 for four corners.
constexpr std::uint8_t kFourCorners = 2;

bool followable(const model::Layer& layer) {
    return std::holds_alternative<model::content::Video>(layer.content) ||
           std::holds_alternative<model::content::Precomp>(layer.content);
}

// One point marked by a square a twelfth of the composition's shorter side (16 to 120 px),
// centred on the layer's last drawn box or else on the composition.
TrackerSetup default_setup(const LayerInspectorFrame& frame) {
    const double width = frame.comp.width;
    const double height = frame.comp.height;
    CompPoint centre{width / 2, height / 2};
    // There is no outline when the layer has not been drawn, and the composition's centre then
    // stands.
    if (const render::LayerOutline* drawn = commands::drawn_outline(frame.editor, frame.layer.id)) {
        const document::LayerBox box = commands::comp_box(*drawn);
        // The middle of the box: corners (100, 200) and (300, 400) give (200, 300).
        centre = {(box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2};
    }
    // For 1920 by 1080 this is 1080 / 12 = 90 px. A shorter side of 120 would give 10 and is
    // raised to 16; one of 2160 would give 180 and is cut to 120.
    const double s = std::round(std::clamp(std::min(width, height) / 12, 16.0, 120.0));
    TrackerSetup setup;
    setup.layer = frame.layer.id;
    setup.size = s;
    // All four points are set even though one is used at first, so the other modes have places to
    // start from. They are the corners of a square with sides of 2 * s, beginning at the centre:
    // for s = 90 and centre (960, 540) they run through (1140, 540) and (1140, 720) to (960, 720).
    setup.points = {centre, CompPoint{centre.x + 2 * s, centre.y}, CompPoint{centre.x + 2 * s, centre.y + 2 * s},
                    CompPoint{centre.x, centre.y + 2 * s}};
    setup.mode = 0;  // one point
    setup.view = {frame.session.session_number, frame.session.comp_in_view};
    return setup;
}

// The set-up the section shows, written into the editor when it is not the shown layer's;
// a mode byte naming no mode marks nothing.
TrackerSetup shown_setup(const LayerInspectorFrame& frame) {
    const std::optional<TrackerSetup>& kept = frame.editor.tracker;
    // A kept set-up is reused if its mode marks at least one point and it was made for this layer
    // in this session and composition. Point positions are in composition pixels, so they would
    // mean nothing in another view.
    if (kept && commands::followed_point_count(*kept) != 0 && kept->layer == frame.layer.id &&
        kept->view == CompView{frame.session.session_number, frame.session.comp_in_view})
        return *kept;
    TrackerSetup setup = default_setup(frame);
    // The controls' commands are given the editor and not this set-up, so it must be stored there
    // before they can change it. Once stored it passes the test above, and later builds leave it
    // alone.
    controller::update_editor(frame.app, frame.weak, [&setup](Editor& e, EditorHost& host) {
        e.tracker = setup;
        host.notify();
    });
    return setup;
}

// The label row serves as the tooltip's title too. A null other name means the tooltip has none to
// show.
ui::components::segmented::Segment segment(UiRow label, UiRow about, const char* other_name) {
    return ui::components::segmented::Segment()
        .label(model::ui_string(label))
        .tip(tip_of({label, about, nullptr, other_name}));
}

// The order of the segments fixes the mode numbers, since the chosen index goes straight to the
// command. Moving a segment means changing the mode constant and the command with it.
gui::AnyElement mode_control(const LayerInspectorFrame& frame, std::uint8_t mode) {
    return ui::components::segmented::SegmentedControl("follow-mode")
        .segment(segment(UiRow::FollowOnePoint, UiRow::FollowOnePointAbout, nullptr))
        .segment(segment(UiRow::FollowTwoPoints, UiRow::FollowTwoPointsAbout, "Track Rotation and Scale"))
        .segment(segment(UiRow::FollowFourCorners, UiRow::FollowFourCornersAbout, "Planar Track, Corner Pin"))
        .selected(mode)
        .compact(true)
        .full_width(true)
        .on_change(controller::run_on_editor_with<std::size_t>(frame.weak, commands::choose_follow_mode));
}

// Position and size share this slider; the field tells the command which of them the value is for.
gui::AnyElement area_slider(const LayerInspectorFrame& frame, const char* id, UiRow label, double value, double min,
                            double max, FollowAreaField field) {
    return ui::components::slider::Slider(id, model::ui_string(label), value, min, max)
        .unit("px")
        .step(1)
        .decimals(0)
        .on_change(controller::run_on_editor_with<double>(frame.weak, [field](Editor& e, EditorHost& host, double v) {
            commands::set_follow_area(e, host, field, v);
        }));
}

gui::AnyElement start_button(const LayerInspectorFrame& frame, const char* id, const TipRows& tip, FollowJobKind kind) {
    return ui::components::button::Button(id, model::ui_string(tip.title))
        .tooltip(tip_of(tip))
        .on_click(controller::run_on_editor(
            frame.weak, [kind](Editor& e, EditorHost& host) { commands::start_follow_job(e, host, kind); }));
}

// The job's progress in whole percent, an exact half to the even neighbour.
std::string percent(float progress) {
    // Made an integer before printing, because to_string on a double would add six decimals. A
    // progress of 0.125 is 12.5 and prints 12, while 0.375 is 37.5 and prints 38.
    return std::to_string(platform::saturate_i64(std::nearbyint(static_cast<double>(progress) * 100.0)));
}

// Shows the running job. The job is a reference into the editor, so the cancel callback copies its
// id and asks to stop that very job.
gui::AnyElement progress_row(const LayerInspectorFrame& frame, const Following& job) {
    return div()
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .child(ui::with_text_style(div(), ui::preset::body)
                   .flex_1()
                   .child(platform::fill_placeholders(model::ui_text(UiRow::FollowingPercent),
                                                      {{"n", percent(job.progress)}})))
        .child(ui::components::button::Button("follow-stop", std::string(ui::common_strings().cancel))
                   .on_click(controller::run_on_editor(frame.weak, [id = job.job](Editor& e, EditorHost& host) {
                       commands::stop_follow_job(e, host, id);
                   })));
}

// Four corners can be used for pinning alone, so that mode has one button. One and two points
// share the other pair, which wraps in a narrow inspector.
gui::AnyElement start_buttons(const LayerInspectorFrame& frame, std::uint8_t mode) {
    if (mode == kFourCorners)
        return start_button(frame, "follow-plane",
                            {UiRow::FollowPinAbove, UiRow::FollowPinAboveAbout, nullptr, "Corner Pin"},
                            FollowJobKind::PinAbove);
    return div()
        .flex()
        .flex_row()
        .flex_wrap()
        .gap(6)
        .child(start_button(frame, "follow-null",
                            {UiRow::FollowAddFollower, UiRow::FollowAddFollowerAbout, nullptr, "Track Dizore"},
                            FollowJobKind::Follower))
        .child(start_button(frame, "follow-steady",
                            {UiRow::FollowSteady, UiRow::FollowSteadyAbout, nullptr, "Stabilize Dizore"},
                            FollowJobKind::Steady));
}

}  // namespace

std::optional<gui::AnyElement> layer_following_section(const LayerInspectorFrame& frame) {
    // Left out unless the frame is in its advanced state, and before any set-up is made, so layers
    // that cannot be followed never replace the kept one.
    if (!frame.advanced || !followable(frame.layer)) return std::nullopt;
    const TrackerSetup setup = shown_setup(frame);
    const double width = frame.comp.width;
    const double height = frame.comp.height;
    ui::components::section::Section section("follow", model::ui_string(UiRow::FollowMovement));
    section.hint(model::ui_string(UiRow::FollowAbout));
    section.row(mode_control(frame, setup.mode));
    // Both position sliders move the first point, whatever the mode, and their ranges keep it
    // within the composition.
    section.row(
        area_slider(frame, "follow-x", UiRow::FollowPointAcross, setup.points[0].x, 0, width, FollowAreaField::X));
    section.row(
        area_slider(frame, "follow-y", UiRow::FollowPointDown, setup.points[0].y, 0, height, FollowAreaField::Y));
    // The range of 8 to 256 px is wider than the default's 16 to 120, so a default size always
    // fits on the slider.
    section.row(area_slider(frame, "follow-size", UiRow::FollowSquareSize, setup.size, 8, 256, FollowAreaField::Size));
    // The editor holds one job at a time, and hiding the start buttons keeps a second from being
    // started here. The test does not look at the layer, so the progress shows on whichever
    // followable layer is inspected.
    if (frame.editor.following) {
        section.row(progress_row(frame, *frame.editor.following));
    } else {
        section.row(start_buttons(frame, setup.mode));
    }
    return section;
}

}  // namespace editor::views
