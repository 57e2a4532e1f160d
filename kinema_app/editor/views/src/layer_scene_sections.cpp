// The layer inspector's sections of cameras and lights.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "animation/kind_functions.hpp"
#include "catalogue_segments.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/animated_slider_row.hpp"
#include "layer_content_sections.hpp"
#include "model/ui_strings.hpp"
#include "ui/color/custom_color.hpp"
#include "ui/components/button.hpp"
#include "ui/components/section.hpp"
#include "ui/components/segmented.hpp"

namespace editor::views {

namespace {

using document::ValueUnit;
using model::UiRow;

// The segments of the light kinds, in the order `set_light_kind` reads them.
constexpr std::array<UiRow, 4> kLightKindLabels{UiRow::LightBulb, UiRow::LightSpotlight, UiRow::LightSun,
                                                UiRow::LightEverywhere};

// A plain number slider of the content at `path`, its id `name` + "-" + the layer id.
gui::AnyElement content_slider(const LayerInspectorFrame& frame, const char* name, UiRow label, const char* path,
                               double min, double max, ValueUnit unit) {
    // The value is found through `path` within the layer, so callers pass no command; a path that
    // does not match the content's field would leave the slider without its value.
    return render_animated_slider_row(frame.editor, std::string(name) + "-" + std::to_string(frame.layer.id),
                                      model::ui_string(label), frame.layer, min, max, path, animation::Kind::Number,
                                      false, unit, 0, frame.weak);
}

// Three orders have to agree: the labels, the segment `light_segment` returns for a kind, and the
// kind `set_light_kind` reads from a segment. Moving a label alone would make a click choose a
// different light than the one named.
gui::AnyElement light_kind_control(const LayerInspectorFrame& frame, model::LightKind kind) {
    return catalogue_segments("light-kind", kLightKindLabels)
        .selected(commands::light_segment(kind))
        .full_width(true)
        .on_change(controller::run_on_editor_with<std::size_t>(
            frame.weak, [light = frame.control](Editor& e, EditorHost& host, std::size_t segment) {
                // Clamped before narrowing, because a bare cast would wrap: 256 would become 0 and
                // pick the first kind. Clamped, it becomes 255, which is none of the four
                // segments.
                commands::set_light_kind(e, host, light,
                                         static_cast<std::uint8_t>(std::min<std::size_t>(segment, 255)));
            }));
}

}  // namespace

gui::AnyElement camera_section(const LayerInspectorFrame& frame, const model::Camera& camera) {
    using ui::components::button::Button;
    // The callbacks capture this copy because they run after the build, when `frame` may no longer
    // exist.
    const commands::LayerControl control = frame.control;
    ui::components::section::Section section("camera", model::ui_string(UiRow::CameraLayer));
    section.hint(model::ui_string(UiRow::CameraAbout))
        .row(content_slider(frame, "zoom", UiRow::RowZoom, "/content/zoom", 100, 10000, ValueUnit::Px))
        .row(inspector_switch_row(
            frame, "cam-aim", model::ui_string(UiRow::AlwaysAimAtAPoint), camera.two_node,
            [control](Editor& e, EditorHost& host, bool on) { commands::set_camera_aim(e, host, control, on); }))
        .row(inspector_switch_row(frame, "cam-dof", model::ui_string(UiRow::BlurOutOfFocus), camera.depth_of_field,
                                  [control](Editor& e, EditorHost& host, bool on) {
                                      // `on` is the state the switch is being set to, so the
                                      // command is told the result and does not have to flip the
                                      // current value.
                                      commands::set_camera_depth_of_field(e, host, control, on);
                                  }));
    // Focus distance and blur amount show only while the blur is on. Leaving the rows out does not
    // touch the camera's values.
    if (camera.depth_of_field) {
        section
            .row(content_slider(frame, "focus", UiRow::RowFocusDistance, "/content/focus_distance", 10, 20000,
                                ValueUnit::Px))
            .row(content_slider(frame, "aperture", UiRow::RowBlurAmount, "/content/aperture", 0, 200, ValueUnit::Px));
    }
    // Added in a statement of its own, after the optional rows, so the button comes last whether
    // or not they are there.
    section.row(Button("cam-active", model::ui_string(UiRow::FilmWithThisCamera))
                    .size(ui::components::button::ButtonSize::Small)
                    .on_click(controller::run_on_editor(frame.weak, [control](Editor& e, EditorHost& host) {
                        commands::film_with_camera(e, host, control);
                    })));
    return section;
}

gui::AnyElement light_section(const LayerInspectorFrame& frame, const model::Light& light) {
    const commands::LayerControl control = frame.control;
    // The swatch shows the colour at time 0, so for an animated colour it shows the value there
    // and does not follow the playhead.
    gui::AnyElement swatch = ui::color::CustomColor(
        "light-colour", commands::swatch_rgb8(animation::animated_value_at_color(light.color, 0.0)),
        controller::run_on_editor_with<gui::Rgb8>(frame.weak, [control](Editor& e, EditorHost& host, gui::Rgb8 c) {
            commands::set_light_colour(e, host, control, c.r, c.g, c.b);
        }));
    ui::components::section::Section section("light", model::ui_string(UiRow::LightLayer));
    // The kind comes first because it decides whether the cone row appears below. Brightness goes
    // past 100 percent, up to three times that.
    section.row(light_kind_control(frame, light.kind))
        .row(inspector_colour_row(frame, model::ui_string(UiRow::PaintColour), std::move(swatch)))
        .row(
            content_slider(frame, "intensity", UiRow::RowBrightness, "/content/intensity", 0, 300, ValueUnit::Percent));
    // Only a spotlight gets the cone row, with an angle from 1 to 180 degrees; for the other kinds
    // the section ends with the brightness.
    if (light.kind == model::LightKind::Spot)
        section.row(content_slider(frame, "cone", UiRow::RowCone, "/content/cone_angle", 1, 180, ValueUnit::Degrees));
    return section;
}

}  // namespace editor::views
