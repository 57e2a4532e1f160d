/*
 * Builds the keyframe button of one layer property. While rendering, it reads the property to
 * learn whether it is animated and whether a key sits at the playhead, and packs the answer with
 * the session, composition, layer and path. A click hands that package to the toggle command
 * through the weak editor handle.
 */
#include "editor/views/key_buttons.hpp"

#include <optional>
#include <string>

#include "animation/animated_ops.hpp"
#include "animation/key.hpp"
#include "document/sessions/documents.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/controller/editor_tips.hpp"
#include "editor/views/key_marker.hpp"
#include "key_at_time.hpp"
#include "timeline_row_frame.hpp"
#include "ui/palette.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

gui::AnyElement render_key_buttons(const Editor& editor, const model::Layer& layer, std::string_view path,
                                   animation::Kind kind, const controller::WeakEditor& weak, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const document::DocumentSession* session = document::current_session(editor.documents);
    // Turns the playhead into layer time: at 5 s, with a layer starting at 2 s, keys are sought at
    // 3 s. Without a session the playhead counts as 0.
    const double t = (session ? session->playhead : 0.0) - layer.start;

    commands::KeyframeButton button{std::string(path),
                                    session ? session->session_number : 0,
                                    session ? session->comp_in_view : 0,
                                    layer.id,
                                    kind,
                                    true,
                                    false};
    bool animated = false;
    // A property that cannot be read leaves both flags false, so it is shown like one without
    // keys.
    if (const std::optional<document::StoredProperty> stored = document::read_layer_property(layer, path, kind)) {
        animated = animation::param_has_keys(stored->first);
        button.remove = has_key_at(stored->first, t);
    }

    // Copied now because the button is moved into the click handler before the marker is chosen.
    // The marker's shape tells whether a key is here, not how that key interpolates.
    const bool key_here = button.remove;
    const std::string id = "kfb-" + std::to_string(layer.id) + "-" + button.path;
    return keeps_press(
        row_control(id, 28, palette, ui::components::tooltip::tip_builder(controller::keyframe_button_tip(animated)))
            .cursor_pointer()
            .on_click([weak, button = std::move(button)](const gui::ClickEvent&, gui::Window&, gui::App& a) {
                controller::update_editor(a, weak, [&button](Editor& e, EditorHost& host) {
                    commands::toggle_key_at_playhead(e, host, button);
                });
            })
            .child(key_marker(key_here ? animation::Interp::Linear : animation::Interp::Bezier,
                              animated ? palette.text : palette.text_muted)));
}

}  // namespace editor::views
