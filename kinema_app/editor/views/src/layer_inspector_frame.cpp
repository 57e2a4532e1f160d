#include "layer_inspector_frame.hpp"

#include <utility>

#include "gui-kit/switch.hpp"
#include "gui/element/div.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

using gui::div;

double layer_time(const LayerInspectorFrame& frame) { return frame.session.playhead - frame.layer.start; }

gui::AnyElement inspector_switch_row(const LayerInspectorFrame& frame, const std::string& key, std::string label,
                                     bool on, InspectorSwitchStep step) {
    return div()
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .min_h(32)
        .child(ui::with_text_style(div(), ui::preset::body).flex_1().min_w(0).child(std::move(label)))
        .child(gui_kit::Switch(gui::ElementId("sw-" + key))
                   .checked(on)
                   .on_click([weak = frame.weak, step = std::move(step)](bool checked, gui::Window&, gui::App& app) {
                       controller::update_editor(app, weak,
                                                 [&](Editor& e, EditorHost& host) { step(e, host, checked); });
                   }));
}

gui::AnyElement inspector_colour_row(const LayerInspectorFrame& frame, std::string label, gui::AnyElement swatch) {
    return div()
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .child(ui::with_text_style(div(), ui::preset::body)
                   .text_color(frame.palette.text_secondary)
                   .w(96)
                   .flex_shrink_0()
                   .child(std::move(label)))
        .child(std::move(swatch));
}

}  // namespace editor::views
