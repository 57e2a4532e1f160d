/*
 * Deletes or eases the selected keyframes as a single edit. Each command supplies a function that
 * works on one property's key operations, and run_selected_keys_edit groups the keys by property
 * and applies it to each group in a project copy. With no session or no selected keys, a toast is
 * shown and nothing is edited.
 */
#include <span>

#include "animation/key_ops.hpp"
#include "document/selected_key_groups.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

using KeyEdit = Refusal (*)(animation::KeyOps& ops, std::span<const double> times);

// Runs `edit` on the selected keys of every property, all or none of them; the selection
// after it keeps its keys unless `drop_keys`.
void run_selected_keys_edit(Editor& editor, EditorHost& host, model::UiRow label, KeyEdit edit, bool drop_keys) {
    const document::DocumentSession* session = current_session(editor);
    if (!session || session->selection.keys.empty()) {
        show_text_toast(host, model::UiRow::SelectKeyframesFirst);
        return;
    }
    run_edit(editor, host, ui_text(label), [&](model::Project& copy, const document::DocumentSession& s) -> Change {
        // The keys are grouped against the copy being edited and the session handed to the
        // callback, not the session pointer tested above.
        const Refusal edited = document::edit_key_groups(
            copy.comps, s.comp_in_view, document::group_selected_keys(copy.comps, s.comp_in_view, s.selection.keys),
            [&](const document::KeyGroup& group, animation::Param& param) {
                return edit(*animation::param_key_ops(param), group.times);
            });
        // Passing the refusal on, instead of a selection, is what keeps a partly changed copy from
        // being accepted.
        if (edited != Refusal::Done) return refuse(edited);
        document::Selection after = document::clone_selection(s.selection);
        // After a deletion the old selection would name times that no longer hold a key.
        if (drop_keys) after.keys.clear();
        return after;
    });
}

}  // namespace

void delete_selected_keys(Editor& editor, EditorHost& host) {
    // The lambda captures nothing, which lets it convert to the plain function pointer KeyEdit; a
    // capture would not compile.
    run_selected_keys_edit(
        editor, host, model::UiRow::StepDeleteKeyframes,
        [](animation::KeyOps& ops, std::span<const double> times) { return ops.delete_keys(times); }, true);
}

void ease_selected_keys(Editor& editor, EditorHost& host, document::KeyEasingAction action) {
    const document::KeyEasingBinding& binding = document::key_easing_binding(action);
    run_selected_keys_edit(editor, host, binding.label, binding.apply, false);
}

}  // namespace editor::commands
