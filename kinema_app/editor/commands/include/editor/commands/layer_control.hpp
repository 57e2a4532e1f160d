#pragma once
// What an inspector or timeline control carries from its drawing to its use: the layer it
// was drawn for, named by document, composition and layer id (layer ids repeat across
// compositions), and the edit frame on that layer.

#include <cstdint>
#include <string_view>
#include <utility>

#include "document/editable_layer.hpp"
#include "document/history/selection.hpp"
#include "editor/commands/edit_frame.hpp"

namespace editor::commands {

using document::WhenLocked;

struct LayerControl {
    std::uint32_t session_number = 0;
    std::uint64_t comp = 0;
    std::uint64_t layer = 0;
};

// The control's layer in the working copy's compositions: NoComp, NoLayer, then Locked
// unless `locked` allows it.
inline document::EditableLayer control_layer(model::Comps& comps, const LayerControl& control,
                                             WhenLocked locked = WhenLocked::Refuse) {
    return document::find_editable_layer(comps, control.comp, control.layer, locked);
}

// Whether the control's composition is the one its document shows: the live selection
// names layers of that composition only.
inline bool in_view(const document::DocumentSession& session, const LayerControl& control) {
    return session.session_number == control.session_number && session.comp_in_view == control.comp;
}

// The refusal of `changed`, or the session's own selection, kept, when it is Done.
inline Change kept_selection_unless(Refusal changed, const document::DocumentSession& session) {
    if (changed != Refusal::Done) return refuse(changed);
    return document::clone_selection(session.selection);
}

// The edit frame on the control's document, current or not: the control's layer is found
// as `control_layer` does, then `change(layer, session)` answers the Change. Nothing when
// that document was closed.
template <class F>
EditOutcome edit_control_layer(Editor& editor, EditorHost& host, std::string_view label, const LayerControl& control,
                               F&& change, WhenLocked locked = WhenLocked::Refuse) {
    return run_edit_in(editor, host, control.session_number, label,
                       [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                           const document::EditableLayer found = control_layer(copy.comps, control, locked);
                           if (!found.layer) return refuse(found.refusal);
                           return std::forward<F>(change)(*found.layer, session);
                       });
}

// As `edit_control_layer`, with `change(layer)` answering a Refusal; Done keeps the
// session's selection.
template <class F>
EditOutcome change_control_layer(Editor& editor, EditorHost& host, std::string_view label, const LayerControl& control,
                                 F&& change, WhenLocked locked = WhenLocked::Refuse) {
    return edit_control_layer(
        editor, host, label, control,
        [&](model::Layer& layer, const document::DocumentSession& session) -> Change {
            return kept_selection_unless(std::forward<F>(change)(layer), session);
        },
        locked);
}

// The edit frame on the control's document for an edit of its compositions that finds the
// layer itself: `change(comps)` answers a Refusal; Done keeps the session's selection.
template <class F>
EditOutcome change_control_comps(Editor& editor, EditorHost& host, std::string_view label, const LayerControl& control,
                                 F&& change) {
    return run_edit_in(editor, host, control.session_number, label,
                       [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                           return kept_selection_unless(std::forward<F>(change)(copy.comps), session);
                       });
}

// The gesture form, for sliders: only while the control's document is the current one;
// `change(comps)` answers a Refusal, shown as a toast only.
template <class F>
EditOutcome scrub_control_comps(Editor& editor, EditorHost& host, std::string_view label, const LayerControl& control,
                                F&& change) {
    const document::DocumentSession* live = current_session(editor);
    if (!live || live->session_number != control.session_number) return EditOutcome::NoDocument;
    return run_gesture_edit(editor, host, label,
                            [&](model::Project& copy, const document::DocumentSession&) -> GestureChange {
                                const Refusal changed = std::forward<F>(change)(copy.comps);
                                if (changed != Refusal::Done) return refuse(changed);
                                return {};
                            });
}

}  // namespace editor::commands
