/*
 * Brings the results of background work into the editor and tells the user or the views: effect
 * previews are stored, a saved frame is reported, and a render job is cancelled through the export
 * queue.
 */
#include "editor/commands/background_answers.hpp"

#include <memory>
#include <utility>

#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"

namespace editor::commands {

void store_effect_previews(Editor& editor, EditorHost& host, std::vector<EffectPreview> previews) {
    for (EffectPreview& preview : previews) {
        if (!preview.picture) break;
        // A new picture replaces the one stored under the same effect. Pictures are shared and
        // const, so whoever still holds the old one can go on using it.
        editor.effect_previews.insert_or_assign(
            std::move(preview.effect_id), std::make_shared<const gui::BgraImage>(std::move(*preview.picture)));
    }
    host.notify();
}

void report_saved_frame(Editor&, EditorHost& host, const tl::expected<void, std::string>& outcome) {
    if (outcome) {
        host.show_toast(std::string(model::ui_text(model::UiRow::FrameSaved)));
        return;
    }
    host.show_sticky_toast(
        platform::fill_placeholders(model::ui_text(model::UiRow::FrameNotSaved), {{"reason", outcome.error()}}));
}

void cancel_render_job(Editor& editor, EditorHost& host, std::uint64_t job_id) {
    // The queue may not exist yet, in which case there is no job to cancel.
    if (editor.export_queue) editor.export_queue->cancel_job(job_id);
    host.notify();
}

}  // namespace editor::commands
