/*
 * Turns document state into the short texts of the title bar: the save state, the undo and redo
 * titles and the progress of a running export. The functions read what they are given and change
 * nothing.
 */
#include "editor/views/title_bar_texts.hpp"

#include <cmath>
#include <string_view>
#include <variant>

#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/clamp.hpp"
#include "platform/placeholders.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// `named` filled with the label of `step`.
std::string naming_step(UiRow named, const document::HistoryStep& step) {
    return platform::fill_placeholders(model::ui_text(named), {{"step", std::string(step.label.text())}});
}

}  // namespace

std::string save_state_text(const document::DocumentSession& session) {
    // Tested first, so files still being added hide the saved or edited state.
    if (session.pending_imports > 0) return model::ui_string(UiRow::AddingFiles);
    // Compares positions in the history, so undoing back to the saved step reads as saved again. A
    // match without a path means the document has not been saved to a file.
    if (session.saved_step == session.history.current) {
        return model::ui_string(session.path ? UiRow::Saved : UiRow::NotSavedYet);
    }
    return model::ui_string(session.kept_safe ? UiRow::EditedKeptSafe : UiRow::Edited);
}

std::string undo_title(const document::History& history) {
    // Undo names the step at `current` and redo the one after it: with steps A, B, C and current
    // 1, undo names B and redo C.
    if (history.current == 0 || history.current >= history.steps.size()) return model::ui_string(UiRow::MenuUndo);
    return naming_step(UiRow::UndoStep, history.steps[history.current]);
}

std::string redo_title(const document::History& history) {
    if (history.current + 1 >= history.steps.size()) return model::ui_string(UiRow::MenuRedo);
    return naming_step(UiRow::RedoStep, history.steps[history.current + 1]);
}

// Out-of-range progress is clamped first. 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and
// so 38.
int export_percent(float progress) {
    // The default rounding mode sends a half to the even neighbour.
    return static_cast<int>(std::nearbyint(platform::clamp01(progress) * 100.0f));
}

std::optional<std::string> render_progress_label(const std::vector<document::ExportJob>& jobs) {
    for (const document::ExportJob& job : jobs) {
        // The first running job in the list provides the label; later ones are not looked at.
        if (!std::holds_alternative<document::JobRunning>(job.state)) continue;
        return platform::fill_placeholders(model::ui_text(UiRow::JobExporting),
                                           {{"n", std::to_string(export_percent(job.progress))}});
    }
    return std::nullopt;
}

}  // namespace editor::views
