// The layer inspector's "Time": how a video, sound or composition layer plays its source,
// and the trims at the playhead for every layer.

#include <string>
#include <utility>

#include "editor/actions.hpp"
#include "editor/commands/layer_settings.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "gui/element/div.hpp"
#include "layer_content_sections.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/button.hpp"
#include "ui/components/section.hpp"
#include "ui/components/slider.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using ui::components::button::Button;
using ui::components::button::ButtonSize;
using ui::components::tooltip::Tip;

// The layers whose source plays in time.
bool plays_source(const model::Layer& layer) {
    const model::ContentKind kind = model::content_kind(layer.content);
    return kind == model::ContentKind::Video || kind == model::ContentKind::Audio ||
           kind == model::ContentKind::Precomp;
}

// The layer keeps the stretch as a factor and the slider works in percent: 0.5 shows as 50, and
// the range of 10 to 400 stands for factors from 0.1 to 4.
gui::AnyElement speed_slider(const LayerInspectorFrame& frame) {
    const std::string label = model::ui_string(UiRow::RowSpeed);
    return ui::components::slider::Slider("stretch-" + std::to_string(frame.layer.id), label, frame.layer.stretch * 100,
                                          10, 400)
        .unit("%")
        .step(1)
        .decimals(0)
        .tip(Tip(label).with_description(model::ui_string(UiRow::SpeedAbout)).with_other_name("Time Stretch"))
        .on_change(controller::run_on_editor_with<double>(
            frame.weak, [control = frame.control](Editor& e, EditorHost& host, double percent) {
                // The value goes on in percent, just as the slider shows it: 150 arrives as 150
                // and not as 1.5.
                commands::scrub_layer_speed(e, host, control, percent);
            }));
}

// Takes no frame, because both buttons dispatch an action that carries no layer; whoever handles
// the action decides what is trimmed. The shortcuts are plain strings given beside the actions and
// not derived from them here, so a change of keys has to reach these lines too.
gui::AnyElement trim_buttons() {
    return gui::div()
        .flex()
        .flex_row()
        .gap(6)
        .child(Button("trim-in", model::ui_string(UiRow::MenuStartHere))
                   .size(ButtonSize::Small)
                   .shortcut("alt-[")
                   .on_click(controller::dispatch_editor_action(kinema::TrimIn{})))
        .child(Button("trim-out", model::ui_string(UiRow::MenuEndHere))
                   .size(ButtonSize::Small)
                   .shortcut("alt-]")
                   .on_click(controller::dispatch_editor_action(kinema::TrimOut{})));
}

}  // namespace

gui::AnyElement layer_time_section(const LayerInspectorFrame& frame) {
    const model::Layer& layer = frame.layer;
    const commands::LayerControl control = frame.control;
    ui::components::section::Section section("time", model::ui_string(UiRow::TimeTitle));
    section.hint(model::ui_string(UiRow::TimeAbout));
    // The slider, both switches and the freeze button make sense only for a source with a time of
    // its own. Other layers get just the hint and the trims.
    if (plays_source(layer)) {
        // Used twice below, as the button's label and as the title of its tip, so the two stay the
        // same.
        const std::string hold = model::ui_string(UiRow::MenuHoldThisFrame);
        // The two switches show the layer's state and send the new one together with the control.
        // The remap switch is on as soon as `time_remap` holds a value, whatever that value maps.
        // The freeze button differs: it dispatches an action without naming this layer.
        section.row(speed_slider(frame))
            .row(inspector_switch_row(frame, "reverse", model::ui_string(UiRow::MenuPlayBackwards), layer.reversed,
                                      [control](Editor& e, EditorHost& host, bool on) {
                                          commands::set_play_backwards(e, host, control, on);
                                      }))
            .row(inspector_switch_row(
                frame, "remap", model::ui_string(UiRow::MenuChangeTimeFreely), layer.time_remap.has_value(),
                [control](Editor& e, EditorHost& host, bool on) { commands::set_source_time(e, host, control, on); }))
            .row(Button("freeze", hold)
                     .size(ButtonSize::Small)
                     .tooltip(Tip(hold)
                                  .with_description(model::ui_string(UiRow::HoldThisFrameAbout))
                                  .with_other_name("Freeze Frame"))
                     .on_click(controller::dispatch_editor_action(kinema::FreezeFrame{})));
    }
    // Outside the condition, so every layer gets the trims, as the last row of the section.
    section.row(trim_buttons());
    return section;
}

}  // namespace editor::views
