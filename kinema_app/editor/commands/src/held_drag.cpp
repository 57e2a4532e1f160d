/*
 * Holds the one canvas drag in progress and the view it began in. A drag that makes edits also has
 * a gesture run, which ends when the drag is dropped: by a new drag, or when drag_in_view finds
 * another view showing.
 */
#include "editor/commands/held_drag.hpp"

#include <utility>
#include <variant>

#include "editor/commands/edit_frame.hpp"

namespace editor::commands {

namespace {

// Scrubbing, panning, drawing and moving the follow handles make no gesture edits.
bool edits(const CanvasDrag& drag) {
    return !std::holds_alternative<drag::Scrub>(drag) && !std::holds_alternative<drag::Pan>(drag) &&
           !std::holds_alternative<drag::DrawShape>(drag) && !std::holds_alternative<drag::DrawRegion>(drag) &&
           !std::holds_alternative<drag::FollowHandle>(drag);
}

}  // namespace

void start_drag(Editor& editor, CanvasDrag drag) {
    drop_drag(editor);
    editor.drag = std::move(drag);
    // Without a view this stores an empty one; drag_in_view falls back the same way, so the two
    // still compare.
    editor.drag_of = current_view(editor).value_or(CompView{});
    editor.drag_refused = false;
}

void drop_drag(Editor& editor) {
    if (!editor.drag) return;
    // Must be read before the reset destroys the drag.
    const bool edited = edits(*editor.drag);
    editor.drag.reset();
    editor.drag_refused = false;
    if (edited) end_gesture_run(editor, editor.drag_of.session);
}

CanvasDrag* drag_in_view(Editor& editor) {
    if (!editor.drag) return nullptr;
    if (current_view(editor).value_or(CompView{}) == editor.drag_of) return &*editor.drag;
    drop_drag(editor);
    return nullptr;
}

}  // namespace editor::commands
