/*
 * Gathers what the inspector's sections read during one render and supplies the rows they share.
 * The frame holds references into the editor and the current document, so it serves only while the
 * element tree is being built. Handlers that run later have to copy what they need out of it, such
 * as the weak editor handle or the layer control.
 */
#include "layer_inspector_frame.hpp"

#include <utility>

#include "document/sessions/session_view.hpp"
#include "gui-kit/switch.hpp"
#include "gui/element/div.hpp"
#include "ui/appearance.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

using gui::div;

std::optional<LayerInspectorFrame> layer_inspector_frame(const Editor& editor, const model::Layer& layer,
                                                         const controller::WeakEditor& weak, gui::Window& window,
                                                         gui::App& app) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    const model::Composition* comp = document::comp_in_view(editor.documents);
    // Both are dereferenced below, so a frame exists only when both do.
    if (!session || !comp) return std::nullopt;
    // The values follow the field order of the struct. The layer is not looked up in the
    // composition: the caller has to pass one that belongs to the composition in view, because the
    // control pairs its id with that composition.
    return LayerInspectorFrame{editor,
                               *session,
                               *comp,
                               layer,
                               {session->session_number, session->comp_in_view, layer.id},
                               weak,
                               window,
                               app,
                               ui::current_palette(app),
                               ui::is_advanced_mode(app)};
}

// With the playhead at 5 and a layer start of 2 this gives 3; with the playhead at 1 it gives -1,
// as nothing is clamped.
double layer_time(const LayerInspectorFrame& frame) { return frame.session.playhead - frame.layer.start; }

gui::AnyElement inspector_switch_row(const LayerInspectorFrame& frame, const std::string& key, std::string label,
                                     bool on, InspectorSwitchStep step) {
    return div()
        .id(key)
        .flex()
        .flex_row()
        .gap(8)
        .items_center()
        .min_h(32)
        .child(ui::with_text_style(div(), ui::preset::body).flex_1().min_w(0).child(std::move(label)))
        .child(gui_kit::Switch(gui::ElementId("sw-" + key))
                   .checked(on)
                   .on_click([weak = frame.weak, step = std::move(step)](bool checked, gui::Window&, gui::App& app) {
                       // Runs on a click, after the frame is gone, hence the captured copies of
                       // the handle and the step.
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
