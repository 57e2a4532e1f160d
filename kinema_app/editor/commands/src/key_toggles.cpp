/*
 * Turns a press on a keyframe button or a stopwatch into one edit of a property's keys. Both entry
 * points pack the control's address into a ControlTarget and pass their own KeyToggle to
 * toggle_at_playhead, which finds the layer again in the project copy, works out the layer time
 * and runs the toggle on the property. A refusal from the lookup, the property or the toggle is
 * handed on as the result of the edit.
 */
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "animation/key_ops.hpp"
#include "document/editable_layer.hpp"
#include "document/sessions/session_view.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/new_key_settings.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

// The edit of one property's keys at layer time t.
using KeyToggle = std::function<Refusal(animation::KeyOps& ops, animation::Interp code, double t)>;

// Where a control's property lives: the document, composition and layer it was drawn for.
struct ControlTarget {
    std::uint32_t session_number = 0;
    std::uint64_t comp = 0;
    std::uint64_t layer = 0;
    // Borrowed text: what the control's path refers to must stay alive until the edit has run.
    std::string_view path;
    animation::Kind kind = animation::Kind::Number;
    bool prop = false;
};

// Runs `toggle` on the target's property at its document's playhead, in layer time, then
// notes the tour's "animate" step whatever happened, when that document is on screen.
void toggle_at_playhead(Editor& editor, EditorHost& host, model::UiRow label, const ControlTarget& target,
                        const KeyToggle& toggle) {
    const animation::Interp code = new_key_interp(host.default_ease());
    // The callback captures this function's arguments and `code` by reference, so it must run
    // before the function returns.
    run_edit_in(editor, host, target.session_number, ui_text(label),
                [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                    const document::EditableLayer found =
                        document::find_editable_layer(copy.comps, target.comp, target.layer);
                    if (!found.layer) return refuse(found.refusal);
                    // Keys are looked up in layer time: with the playhead at 5 and a layer that
                    // starts at 2, the toggle gets t = 3. The playhead comes from the session
                    // passed to the edit, which need not be the one on screen.
                    const double t = s.playhead - found.layer->start;
                    const Refusal toggled = document::edit_layer_property(
                        *found.layer, target.path, target.kind, target.prop,
                        [&](animation::Param& param, std::optional<animation::Expression>&) {
                            return toggle(*animation::param_key_ops(param), code, t);
                        });
                    if (toggled != Refusal::Done) return refuse(toggled);
                    return document::clone_selection(s.selection);
                });
    // There may be no current session at all, and the edited one may be another, so both are
    // checked.
    const document::DocumentSession* current = current_session(editor);
    if (current && current->session_number == target.session_number)
        document::advance_tour(editor.documents, host, "animate");
}

}  // namespace

void toggle_key_at_playhead(Editor& editor, EditorHost& host, const KeyframeButton& button) {
    const bool spatial = spatial_path(button.path);
    toggle_at_playhead(editor, host, model::UiRow::StepKeyframe,
                       {button.session_number, button.comp, button.layer, button.path, button.kind, button.prop},
                       [&](animation::KeyOps& ops, animation::Interp code, double t) {
                           // Deletion takes a list of times; here it is a view of the single
                           // parameter t, valid for this call.
                           if (button.remove) return ops.delete_keys(std::span<const double>(&t, 1));
                           return ops.add_key(code, spatial, t);
                       });
}

void toggle_property_animation(Editor& editor, EditorHost& host, const Stopwatch& stopwatch) {
    const bool spatial = spatial_path(stopwatch.path);
    toggle_at_playhead(
        editor, host, model::UiRow::StepAnimate,
        {stopwatch.session_number, stopwatch.comp, stopwatch.layer, stopwatch.path, stopwatch.kind, stopwatch.prop},
        [&](animation::KeyOps& ops, animation::Interp code, double t) {
            return ops.toggle_animation(code, spatial, t);
        });
}

}  // namespace editor::commands
